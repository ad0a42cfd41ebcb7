// calc_15_driver.cpp - the check driver of standard sections: the order of
// its steps, the strip build, the section calculation and the texts of its
// result codes.
#include "stbnch/calc_15_driver.h"

#include <cstring>

#include "engine/strip_section.h"
#include "frame/position_state.h"
#include "platform/gui/message.h"
#include "report/vev_text.h"
#include "stbnch/brand_std_section.h"
#include "stbnch/calc_15_driver_internal.h"
#include "stbnch/calc_15_section.h"

#define CALC15_SOURCE "stbnch/calc_15"

void Calc15_Say(const Calc15_Driver *d, const char *list_text, const char *box_text)
{
    if (list_text && d->stream)
        Vev_Printf(d->stream, "%s", list_text);
    if (box_text && !REFRESH_MODE)
        PrintMessage("%s", box_text);
}

void Calc15_Fail(Calc15_Driver *d, const char *list_text, const char *box_text)
{
    Calc15_Say(d, list_text, box_text);
    d->failed = true;
}

namespace {

// Step 1: the result area and the result rows at their initial values.
void Reset_Results(Calc15_Block *b)
{
    Calc15_Reset_Result_Area(&b->result);
    if (b->results)
        for (int i = 0; i < b->bending_list.count; ++i)
            Calc15_Init_Result_Row(&b->results[i]);
}

bool Row_Empty(const Calc15_Combination_Row &r)
{
    return r.n_1 == 0.0 && r.m_1 == 0.0 && r.n_2 == 0.0 && r.m_2 == 0.0 && r.v == 0.0 && r.t == 0.0;
}

// A refused calculation: the switched factors back, trailing empty design
// rows dropped, result 1.
int Refuse(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    if (d->factors_applied) {
        Stbmat_Restore(&b->materials);
        d->factors_applied = false;
    }
    if (b->bending_list.rows)
        while (b->bending_list.count > 0 && Row_Empty(b->bending_list.rows[b->bending_list.count - 1]))
            --b->bending_list.count;
    return 1;
}

// Text of a result of the section calculation and the driver's result.
struct Section_Result {
    int code;
    const char *text;
    int driver_result;
};

const Section_Result SECTION_RESULTS[] = {
    {1, " Allgemeiner Fehler !\n", 1},
    {2, " Fehler beim Querschnitterstellen !\n", 1},
    {3, " Fehler beim Sicherheitsnachweis !\n", 1},
    {4, " Fehler beim Dehnungszustand !\n", 1},
    {5, " Fehler bei der Berechnung der Spannungsresultierenden !\n", 1},
    {6, " Fehler bei der Bemessung !\n", 1},
    {10, " Programmabbruch durch den Anwender !\n", -1},
};

const char ABORT_TEXT[] = " !!! Programmabbruch !!!\n";

// The strip model of the running calculation. One record serves every
// calculation (the driver never runs inside itself): a block of 4.4 KB
// taken from the heap and given back for every combination made the
// allocator sort its free lists each time.
Strip_Section STRIP_WORK;

// Step 17: the strip model, the section calculation and its result.
int Calculate(Calc15_Driver *d)
{
    Calc15_Block *b = d->block;
    Strip_Section *strip = &STRIP_WORK;
    std::memset(static_cast<void *>(strip), 0, sizeof *strip); // as a fresh zero-filled block
    Strip_Init_Section(strip);
    const int kind = Calc15_Plate_Kind(b->section_kind) ? 0 : b->section_kind;
    const int built = Brand_Build_Std_Section(strip, kind, b->dim_h, b->dim_b, b->dim_hf, b->dim_bf, b->dim_hf2,
                                              b->dim_bf2, b->axis_dist_1, b->axis_dist_2, -1.0, &b->materials);
    int code = 0;
    if (built)
        code = Calc15_Calculate_Section(b, 0, &strip, d->sub_rows, d->positions);
    if (d->factors_applied) {
        Stbmat_Restore(&b->materials);
        d->factors_applied = false;
    }
    if (!built) {
        Calc15_Say(d, " Fehler beim Querschnitterstellen !\n", nullptr);
        Calc15_Say(d, ABORT_TEXT, nullptr);
        return 1;
    }
    for (const Section_Result &r : SECTION_RESULTS) {
        if (r.code != code)
            continue;
        Calc15_Say(d, r.text, nullptr);
        if (r.driver_result == 1)
            Calc15_Say(d, ABORT_TEXT, nullptr);
        return r.driver_result;
    }
    return 0; // 0, 7, 8, 9 and every other value
}

} // namespace

int Calc15_Check_Driver(Calc15_Block *block, FILE *stream)
{
    if (!block)
        return 1;
    Calc15_Driver run{};
    Calc15_Driver *d = &run;
    Calc15_Block *b = block;
    d->block = b;
    d->stream = stream;
    const int kind = b->section_kind;
    d->sub_rows = kind == 5 ? 4 : kind == 6 ? 2 : kind == 7 ? 8 : 1;
    d->positions = Calc15_Plate_Kind(kind) ? 4 : 2;
    const Material_Set &m = b->materials;
    d->new_code = m.new_codes != 0;
    d->oenorm = m.austrian != 0;
    d->eurocode = m.ec2 != 0;
    d->bridge_code = m.ec2_bridge != 0;
    d->din_fb_102 = m.bridge != 0;
    if (m.concrete_count < 1 || !m.concrete || m.steel_count < 2 || !m.steel)
        return 1; // nothing to calculate with: the block was never set up

    Reset_Results(b);
    const int calc_kind = b->calc_kind;
    if (calc_kind == 0 || calc_kind == 4)
        Calc15_Old_Code_Rules(d);
    if (d->new_code)
        Calc15_Material_Values(d);
    Calc15_Design_Mode_Rules(d);
    Calc15_Confined_Column_Rules(d);
    if (Calc15_Plate_Kind(kind) && !Calc15_Plate_Rules(d))
        return Refuse(d);
    Calc15_Reinforcement_Limits(d);
    if (calc_kind == 0 || calc_kind == 4) {
        Calc15_Service_Settings(d);
        if (calc_kind == 0)
            Calc15_Design_Rules(d);
        else if (!d->new_code)
            b->service_flag = 1;
    }
    Calc15_Given_Reinforcement(d);
    if (calc_kind == 3)
        Calc15_Resultant_Plane(d);
    Calc15_Open_Aux_Lists();
    if (d->failed)
        return Refuse(d);
    return Calculate(d);
}
