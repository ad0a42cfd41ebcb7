// float_menu.cpp - the installed float menu and the hand-back of its entries
// (float_menu.h).
#include "platform/gui/float_menu.h"

// Runs the entries of one installed menu. Entry functions take no arguments, so RUNNING_DATA
// carries their data in and the two globals here carry the result back to Float_Menu_Run.
double FLOAT_EXTERN_VALUE = 0.0;
int GET_FLOAT_EXTERN_MODE = 0;

namespace {
Float_Menu *INSTALLED = nullptr;
void *RUNNING_DATA = nullptr;
} // namespace

void Set_Prop_Sheet_Float_Menue(Float_Menu *menu)
{
    // Only the pointer is kept, so the menu must outlive its installation.
    INSTALLED = menu;
}

void ReSet_Prop_Sheet_Float_Menue()
{
    INSTALLED = nullptr;
}

Float_Menu *Float_Menu_Installed()
{
    return INSTALLED;
}

int Float_Menu_Run(int entry, double *field)
{
    // Cleared before the checks, so an earlier entry's result is not reported again.
    GET_FLOAT_EXTERN_MODE = 0;
    Float_Menu *menu = INSTALLED;
    if (!menu || !menu->entries || entry < 0 || entry >= menu->count)
        return 0;
    const Float_Menu_Entry &e = menu->entries[entry];
    if (!e.fct)
        return 0;
    RUNNING_DATA = e.data;
    e.fct();
    RUNNING_DATA = nullptr;
    if (GET_FLOAT_EXTERN_MODE == 1 && field)
        *field = FLOAT_EXTERN_VALUE;
    return GET_FLOAT_EXTERN_MODE;
}

void *Float_Menu_Entry_Data()
{
    return RUNNING_DATA;
}
