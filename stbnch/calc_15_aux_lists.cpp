// calc_15_aux_lists.cpp - the three auxiliary output lists of the uniaxial
// checks: the temperature profiles ("_TPR.vev"), the stress-strain
// diagrams ("_SED.vev") and the section graphic ("_MSQ.vev") of the
// position, empty and open for writing at the start of every run of the
// check driver; a list that is still empty stays open (aux_list_reopen.h).
#include <cstdio>
#include <cstring>

#include "frame/position_path.h"
#include "frame/position_state.h"
#include "stbnch/aux_list_reopen.h"
#include "stbnch/calc_15_driver.h"
#include "stbnch/calc_15_driver_internal.h"
#include "stbnch/calc_15_section.h"

namespace {

struct Aux_List {
    FILE **stream;
    const char *ending;
};

const Aux_List AUX_LISTS[] = {
    {&CALC15_TPR_FILE, "_TPR.vev"},
    {&CALC15_SED_FILE, "_SED.vev"},
    {&CALC15_MSQ_FILE, "_MSQ.vev"},
};
constexpr int AUX_LIST_COUNT = sizeof AUX_LISTS / sizeof AUX_LISTS[0];

Aux_List_Opened OPENED[AUX_LIST_COUNT];

void Close(FILE **stream)
{
    if (*stream)
        std::fclose(*stream);
    *stream = nullptr;
}

} // namespace

void Calc15_Close_Aux_Lists()
{
    for (const Aux_List &list : AUX_LISTS)
        Close(list.stream);
}

void Calc15_Open_Aux_Lists()
{
    // stem + File-Id suffix, formatted again only when either has changed;
    // each list adds its ending.
    static int base_file_id = 0;
    static char base_stem[POSITION_NAME_MAX + 1] = "";
    static char base[POSITION_NAME_MAX + 1] = "";
    static bool have_base = false;
    static bool base_known = false;
    const char *stem = Get_Position_Stem();
    if (!base_known || base_file_id != FILE_ID || std::strcmp(base_stem, stem) != 0) {
        have_base = Build_Position_File_Name(base, Get_File_Id_Suffix(), sizeof base) != nullptr;
        base_file_id = FILE_ID;
        std::snprintf(base_stem, sizeof base_stem, "%s", stem);
        base_known = true;
    }
    const size_t base_length = have_base ? std::strlen(base) : 0;
    for (int i = 0; i < AUX_LIST_COUNT; ++i) {
        const Aux_List &list = AUX_LISTS[i];
        const size_t ending_length = std::strlen(list.ending);
        if (!have_base || base_length + ending_length > POSITION_NAME_MAX) {
            Close(list.stream); // a name longer than the desktop allows is never opened
            continue;
        }
        char name[POSITION_NAME_MAX + 1];
        std::memcpy(name, base, base_length);
        std::memcpy(name + base_length, list.ending, ending_length + 1);
        Aux_List_Reopen(list.stream, &OPENED[i], name);
    }
}
