// standin_family_import.h - the converter of the older family programs'
// exchange file "K7-MRAxx#export.dat" into the model.
//
// Stand-in: not yet complete; the converter is not built. It shows "Die
// Daten können nicht importiert werden!" and changes nothing.
#pragma once

#include <cstdio>

struct Section_Model;

// Reads the older programs' exchange file from `stream` into the model.
// Result: 0 read; the stand-in answers 1 (nothing read).
int Model_Import_Family_Export(FILE *stream, Section_Model *model);
