// calc_21_driver.cpp - the biaxial check driver: plausibility step, engine
// section, net section, registration, section calculation and the
// messages of its result (see calc_21_driver.h).
#include "stbnch/calc_21_driver.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "didivaze/xziruri_current.h"
#include "didivaze/xziruri_section.h"
#include "frame/position_files.h"
#include "frame/position_path.h"
#include "report/vev_text.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_section.h"

namespace {

// How the displaced concrete at the bars is deducted: 2 by reference laws
// of the steel groups (the program's choice), 1 by added negative groups.
constexpr int GROUP_MODE = 2;

// Path of a temporary section file for the engine's registration. Nothing
// sets it: it stays empty, and an empty path is never removed.
std::string TEMPORARY_SECTION_PATH;

const char ABORT_TEXT[] = " !!! Programmabbruch !!!\n";
const char BUILD_ERROR[] = " Fehler beim Querschnitterstellen !\n";
const char GENERAL_ERROR[] = " Allgemeiner Fehler !\n";

void Say(FILE *stream, const char *text)
{
    if (stream)
        Vev_Printf(stream, "%s", text);
}

void Remove_Temporary_Section()
{
    if (!TEMPORARY_SECTION_PATH.empty())
        std::remove(TEMPORARY_SECTION_PATH.c_str());
}

// The plausibility step switched the material set for the strain state
// (and a given strain plane); the design values go back.
void Restore_Materials(Calc21_Block *b)
{
    if ((b->calc_kind == 2 || b->calc_kind == 3) && b->materials.new_codes)
        Stbmat_Restore(&b->materials);
}

// A section that cannot be built: the auxiliary lists go (closed first),
// the materials back, message, 1.
int Build_Failure(Calc21_Block *b, FILE *stream)
{
    Calc21_Close_Aux_Lists();
    for (const char *ending : {"_MSQ.vev", "_SED.vev", "_TPR.vev"}) {
        const std::string suffix = std::string(Get_File_Id_Suffix()) + ending;
        if (Test_Position_File(suffix.c_str()))
            Remove_Position_File(suffix.c_str());
    }
    Remove_Temporary_Section();
    Restore_Materials(b);
    Say(stream, BUILD_ERROR);
    Say(stream, ABORT_TEXT);
    return 1;
}

// The polygon's section from the block with the design values of the
// materials in its groups; the start areas of its group rows. On failure
// the block's section is released.
bool Polygon_Section(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    if (!b->ziruri)
        return false;
    auto rounded = [](double v) { return std::isfinite(v) ? static_cast<int>(std::lround(v)) : -1; };
    int set = 0;
    if (Msq_Build_Rebar_Groups(handles, b->ziruri, &b->materials, b->outline_group, b->first_opening_group,
                               rounded(b->height), b->first_bar_group, b->group_count, b->point_opening_group,
                               rounded(b->width), &set) != 0 ||
        set >= MSQ_GROUP_LIMIT) {
        b->ziruri->section_flags &= ~ZIRURI_SF_KEEP; // the block owns it
        Ziruri_Free_Section(b->ziruri);
        b->ziruri = nullptr;
        return false;
    }
    return true;
}

// Every group row without an area starts at its unit areas (1 cm2 each).
void Start_Areas(Calc21_Block *b)
{
    for (int k = 0; k < b->group_count && k < CALC21_MAX_GROUPS; ++k)
        if (b->groups[k].area < -1.1920928955078125e-07)
            b->groups[k].area = b->groups[k].area_factor * 0.0001;
}

// The net section (on) or back to the gross section.
void Net_Section(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT], bool on)
{
    if (!b->materials.option_1)
        return;
    if (GROUP_MODE == 2) {
        if (on)
            Msq_Link_Groups(section);
        else
            Msq_Unlink_Groups(section);
    } else if (on) {
        Msq_Prepare_Groups(handles, section, b->group_end);
    } else {
        Msq_Undo_Prepare_Groups(handles, section, b->group_count, b->group_end);
    }
}

void Release(Ziruri_Section *section, bool owned)
{
    if (!owned || !section)
        return;
    section->section_flags &= ~ZIRURI_SF_KEEP;
    Ziruri_Free_Section(section);
}

struct Result_Message {
    int code;
    const char *text;
    int driver_result;
};

const Result_Message RESULT_MESSAGES[] = {
    {1, GENERAL_ERROR, 1},
    {2, BUILD_ERROR, 1},
    {3, " Fehler beim Sicherheitsnachweis !\n", 1},
    {4, " Fehler beim Dehnungszustand !\n", 1},
    {5, " Fehler bei der Berechnung der Spannungsresultierenden !\n", 1},
    {6, " Fehler bei der Bemessung !\n", 1},
};

// The calculation's result as message and return value. A code nobody
// gave a meaning is a failure, never a success without results.
int Map_Result(int code, FILE *stream)
{
    if (code == 0 || code == 7 || code == 8 || code == 9)
        return 0;
    if (code == 10) {
        Say(stream, " Programmabbruch durch den Anwender !\n");
        return -1;
    }
    for (const Result_Message &m : RESULT_MESSAGES)
        if (m.code == code) {
            Say(stream, m.text);
            Say(stream, ABORT_TEXT);
            return m.driver_result;
        }
    Say(stream, GENERAL_ERROR);
    Say(stream, ABORT_TEXT);
    return 1;
}

} // namespace

int Calc21_Check_Driver(Calc21_Block *b, FILE *stream, int flag)
{
    TEMPORARY_SECTION_PATH.clear();
    if (!b)
        return 1;
    if (Calc21_Check_Plausibility(b, stream) != 0) {
        Restore_Materials(b); // the step may have switched the set before it failed
        return 1;
    }
    Ziruri_Group *handles[MSQ_HANDLE_COUNT] = {};
    if (!b->materials.concrete || b->materials.concrete_count != 1)
        return Build_Failure(b, stream);
    Ziruri_Section *section = nullptr;
    bool owned = false;
    if (b->section_kind == 4) {
        if (!Polygon_Section(b, handles))
            return Build_Failure(b, stream);
        section = b->ziruri;
    } else {
        if (!Calc21_Build_Section(b, handles, &section))
            return Build_Failure(b, stream);
        owned = true;
    }
    Start_Areas(b);
    // A rectangle drawn in by the hot design: the forces stay about the
    // whole rectangle's centre, its reduced centroid lies off it by half
    // the difference of the opposite faces' depths.
    const double *a = b->hot_insets;
    CALC21_STATE.reference_shift[0] =
        b->section_kind == 0 ? 0.005 * (a[CALC21_HOT_PLUS_Y] - a[CALC21_HOT_MINUS_Y]) : 0.0;
    CALC21_STATE.reference_shift[1] = b->section_kind == 0 ? 0.005 * (a[CALC21_HOT_Z_H] - a[CALC21_HOT_Z_0]) : 0.0;
    Net_Section(b, section, handles, true);
    if (!Ziruri_Set_Current("ZIRURI-Test", " ", TEMPORARY_SECTION_PATH.c_str(), section,
                            b->design_list.moment_reference, 1)) {
        Net_Section(b, section, handles, false);
        Release(section, owned);
        return Build_Failure(b, stream);
    }
    const int code = Calc21_Calculate_Section(b, section, handles, stream, flag);
    CALC21_STATE.reference_shift[0] = CALC21_STATE.reference_shift[1] = 0.0;
    Net_Section(b, section, handles, false);
    Ziruri_Clear_Current();
    Release(section, owned);
    Remove_Temporary_Section();
    Restore_Materials(b);
    return Map_Result(code, stream);
}
