// model_21_globals.cpp - the module globals of the member-21 record.
#include "beton/bemessung/model_21.h"
#include "beton/bemessung/model_21_file.h"

Model21_Section MODEL21_IMPORT;
int MODEL21_FILE_VERSION = 0;
double MODEL21_CRACK_FACTOR = 0.7;
int MODEL21_IMPORT_MARK = 0;
Model21_Section_Judge MODEL21_SECTION_JUDGE = {nullptr, nullptr};
