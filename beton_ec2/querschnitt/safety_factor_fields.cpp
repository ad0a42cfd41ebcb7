// safety_factor_fields.cpp - the sub-form of the partial safety factors:
// one line per kind of verification (ultimate limit state, serviceability,
// fatigue) with gamma_c and gamma_s, or one line per factor.
#include "beton_ec2/querschnitt/safety_factor_fields.h"

#include "beton_ec2/querschnitt/safety_factors.h"
#include "pages/page_field_ranges.h"
#include "pages/page_activity_cells.h"
#include "frame/screen_palette.h"
#include "toolkit/field_validators.h"
#include "toolkit/view_area.h"

namespace {

const int LINE_STEP = 22;      // pixels between the lines of the sub-form
const int STEEL_BESIDE = 130;  // gamma_s right of gamma_c on a shared line

// One kind of verification: its labels and its two factors.
struct Factor_Row {
    int bit;
    const char *combined_label;
    const char *concrete_label;
    const char *steel_label;
    bool fatigue; // wider subscripts "c,fat" / "s,fat"
    double *gamma_c;
    double *gamma_s;
    const char *gamma_c_row; // the values of the input file they write
    const char *gamma_s_row;
};

struct Style {
    int slot;
    int colour;
    int *activity;
};

// Symbol, subscript, number field and the empty text after it of one factor
// whose field stands at column `fx` on the line at height h.
void Add_Factor(const Style &s, int fx, int h, bool fatigue, bool steel, double *value, const char *row)
{
    int symbol_x = fatigue ? fx - 45 : fx - 30;
    const char *subscript = steel ? (fatigue ? "s,fat" : "s") : (fatigue ? "c,fat" : "c");
    View_Area_Add_Text(s.slot, symbol_x, h, "└", SCREEN_PALETTE.normal_text, s.colour, 0); // gamma
    View_Area_Add_Text(s.slot, symbol_x + 8, h + 2, subscript, SCREEN_PALETTE.small_text,
                       s.colour, 0);
    View_Area_Add_Float_Field(s.slot, fx, h, value, "%6.2f", SCREEN_PALETTE.normal_text, s.colour,
                              s.activity);
    View_Area_Set_Field_Check(s.slot, Clamp_Nonnegative);
    Page_Field_Row(s.slot, row);
    View_Area_Add_Text(s.slot, fx + 65, h, "", SCREEN_PALETTE.normal_text, s.colour, 0);
}

void Add_Label(const Style &s, int x, int h, const char *label)
{
    View_Area_Add_Text(s.slot, x, h, label, SCREEN_PALETTE.normal_text, s.colour, 0);
}

} // namespace

void Add_Safety_Factor_Fields(Safety_Factors *record, int area, int x, int *y, int editable,
                              int offset, int flags, int separate_lines)
{
    if (!record || !y)
        return;
    const int page_activity = editable ? SCREEN_PALETTE.field_active : SCREEN_PALETTE.field_inactive;
    Append_Page_Field(page_activity);
    int *activity = Append_Page_Field(editable && record->standard_values == 0
                                          ? SCREEN_PALETTE.field_active
                                          : SCREEN_PALETTE.field_inactive);
    Style style = {area, *activity == SCREEN_PALETTE.field_active ? SCREEN_PALETTE.black
                                                                  : SCREEN_PALETTE.blue,
                   activity};

    if (flags == 0)
        flags = SAFETY_CONCRETE | SAFETY_STEEL | SAFETY_ULS | SAFETY_SLS | SAFETY_FATIGUE;
    const bool concrete = flags & SAFETY_CONCRETE;
    const bool steel = flags & SAFETY_STEEL;
    const int value_x = x + offset;

    const Factor_Row rows[] = {
        {SAFETY_ULS, "Tragfähigkeit (GZT)", "Tragfähigkeit Beton", "Tragfähigkeit Bewehrung", false,
         &record->gamma_c_uls, &record->gamma_s_uls, "gamma_c_uls", "gamma_s_uls"},
        {SAFETY_SLS, "Gebrauchstauglichkeit (GZG)", "Gebrauchstauglichkeit Beton",
         "Gebrauchstauglichkeit Bewehrung", false, &record->gamma_c_sls, &record->gamma_s_sls, "gamma_c_sls",
         "gamma_s_sls"},
        {SAFETY_FATIGUE, "Ermüdung", "Ermüdung Beton", "Ermüdung Bewehrung", true,
         &record->gamma_c_fat, &record->gamma_s_fat, "gamma_c_fat", "gamma_s_fat"},
    };

    int h = *y;
    bool any = false;
    for (const Factor_Row &row : rows) {
        if (!(flags & row.bit) || !(concrete || steel))
            continue;
        any = true;
        if (concrete && steel && !separate_lines) {
            Add_Label(style, x, h, row.combined_label);
            Add_Factor(style, value_x, h, row.fatigue, false, row.gamma_c, row.gamma_c_row);
            Add_Factor(style, value_x + STEEL_BESIDE, h, row.fatigue, true, row.gamma_s, row.gamma_s_row);
            h += LINE_STEP;
            continue;
        }
        if (concrete) {
            Add_Label(style, x, h, row.concrete_label);
            Add_Factor(style, value_x, h, row.fatigue, false, row.gamma_c, row.gamma_c_row);
            h += LINE_STEP;
        }
        if (steel) {
            Add_Label(style, x, h, row.steel_label);
            Add_Factor(style, value_x, h, row.fatigue, true, row.gamma_s, row.gamma_s_row);
            h += LINE_STEP;
        }
    }
    if (any)
        *y = h;

    Append_Page_Field(page_activity);
}
