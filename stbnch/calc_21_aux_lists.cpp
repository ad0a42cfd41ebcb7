// calc_21_aux_lists.cpp - the two auxiliary output lists of the biaxial
// checks, the stress-strain diagrams ("_SED.vev") and the section graphic
// ("_MSQ.vev") of the position: empty and open for writing at the end of
// every plausibility step, closed at the end of the program. They are
// optional output: a list that cannot be opened stays closed and the
// calculation runs without it.
#include <cstdio>
#include <string>

#include "frame/position_path.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_plausibility_internal.h"

namespace {

void Close(FILE **stream)
{
    if (*stream)
        std::fclose(*stream);
    *stream = nullptr;
}

// Closes the list and opens stem + "_NN" + ending anew with "w" (the
// File-Id may have three digits or more).
void Reopen(FILE **stream, const char *ending)
{
    Close(stream);
    const std::string name = std::string(Get_Position_Stem()) + Get_File_Id_Suffix() + ending;
    if (name.size() > POSITION_NAME_MAX)
        return; // a name longer than the desktop allows is never opened
    *stream = std::fopen(name.c_str(), "w");
    if (*stream)
        std::rewind(*stream);
}

} // namespace

void Calc21_Open_Aux_Lists()
{
    Reopen(&CALC21_SED_FILE, "_SED.vev");
    Reopen(&CALC21_MSQ_FILE, "_MSQ.vev");
}

void Calc21_Close_Aux_Lists()
{
    Close(&CALC21_SED_FILE);
    Close(&CALC21_MSQ_FILE);
}
