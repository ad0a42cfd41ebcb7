// calc_21_aux_lists.cpp - the two auxiliary output lists of the biaxial
// checks, the stress-strain diagrams ("_SED.vev") and the section graphic
// ("_MSQ.vev") of the position: empty and open for writing at the end of
// every plausibility step (a list that is still empty stays open,
// aux_list_reopen.h), closed at the end of the program. They are
// optional output: a list that cannot be opened stays closed and the
// calculation runs without it.
#include <cstdio>
#include <string>

#include "frame/position_path.h"
#include "stbnch/aux_list_reopen.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_plausibility_internal.h"

namespace {

void Close(FILE **stream)
{
    if (*stream)
        std::fclose(*stream);
    *stream = nullptr;
}

Aux_List_Opened SED_OPENED, MSQ_OPENED;

// Makes the list stem + "_NN" + ending empty and open for writing (the
// File-Id may have three digits or more).
void Reopen(FILE **stream, Aux_List_Opened *opened, const char *ending)
{
    const std::string name = std::string(Get_Position_Stem()) + Get_File_Id_Suffix() + ending;
    if (name.size() > POSITION_NAME_MAX) {
        Close(stream); // a name longer than the desktop allows is never opened
        return;
    }
    Aux_List_Reopen(stream, opened, name.c_str());
}

} // namespace

void Calc21_Open_Aux_Lists()
{
    Reopen(&CALC21_SED_FILE, &SED_OPENED, "_SED.vev");
    Reopen(&CALC21_MSQ_FILE, &MSQ_OPENED, "_MSQ.vev");
}

void Calc21_Close_Aux_Lists()
{
    Close(&CALC21_SED_FILE);
    Close(&CALC21_MSQ_FILE);
}
