// standin_family_import.cpp - the converter of the older family programs'
// exchange file.
//
// Stand-in: not yet complete; the converter is not built.
#include "frame/standin_family_import.h"

#include "platform/gui/message.h"

int Model_Import_Family_Export(FILE *, Section_Model *)
{
    PrintMessage("Die Daten können nicht importiert werden!");
    return 1;
}
