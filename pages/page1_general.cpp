// page1_general.cpp - register page 1 ("Allgemein"). Left column: design
// code and national annex, steels and concretes with their stress-strain
// laws and previews, creep and shrinkage, safety factors, exposure classes,
// the maximum reinforcement ratio and the data exchange buttons. Right
// column: section type, design mode, dimensions, axis distances, basic
// reinforcement, the coordinate block and the live section picture.
#include "pages/page1_general.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/safety_factor_fields.h"
#include "beton_ec2/querschnitt/used_value_ranges.h"
#include "frame/main_loop.h"
#include "frame/screen_palette.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "pages/form_transfer.h"
#include "pages/material_limits.h"
#include "pages/page_field_ranges.h"
#include "pages/page_activity_cells.h"
#include "pages/page_validators.h"
#include "pages/section_coordinates.h"
#include "pages/section_picture.h"
#include "pages/stress_strain_preview.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "toolkit/field_validators.h"
#include "toolkit/picture_buttons.h"
#include "toolkit/view_area.h"

namespace {
// Form flags kept for the whole run.
int SHOW_STEEL_PREVIEW = 0;
int SHOW_ULS_PREVIEW = 0;
// A stored service law 3 shows the service preview even while this is 0; _Laws then leaves out the
// check box that sets it.
int SHOW_SLS_PREVIEW = 0;
int ULS_LAW_INDEX = 0;   // the fixed ultimate law list, display only
int STEEL_LAW_INDEX = 0; // the fixed steel law list
int SLS_LAW_SHOWN = 0;   // the service law list while a stored law 3 is shown

// Both ends belong to the range: in CONCRETE_TEXTS index 20 is LC12/13 and index 32 is LC80/88,
// followed at 33 by "frei". Inserting a class in front of them shifts these bounds.
const int LIGHTWEIGHT_FIRST = 20, LIGHTWEIGHT_LAST = 32;

// Lists (colours filled in at each drawing: the palette is known then).
const char *const CODE_TEXTS[2] = {"EC 2 Hochbau     ", "EC 2 Betonbrücken"};
// The position of a text is the number stored in steel_index, so the order is fixed:
// Normalise_Input replaces steels by the same numbers (3 B500A, 4 B500B, 5 ComBAR GFK, 6
// Gitterträger). Entry 11 is "frei" here, while 11 in shear_steel means "wie Biegebew."; the two
// lists must not be mixed up.
const char *const STEEL_TEXTS[12] = {" BSt 220/340", " BSt 420",     " BSt 500",   " B500A    ",
                                     " B500B    ",   " ComBAR GFK",  " Gitterträger", " B550A    ",
                                     " B550B    ",   " B600A    ",   " B600B    ", "frei"};
// The position is the stored concrete_class. Three places depend on this order: the grey colour of
// the first five entries, the LIGHTWEIGHT bounds, and FREE_CONCRETE_CLASS, by which _Concrete
// decides on the fields to show.
const char *const CONCRETE_TEXTS[34] = {
    " B15",     " B25",     " B35",     " B45",     " B55",     " C12/15",  " C16/20",
    " C20/25",  " C25/30",  " C30/37",  " C35/45",  " C40/50",  " C45/55",  " C50/60",
    " C55/67",  " C60/75",  " C70/85",  " C80/95",  " C90/105", " C100/115", " LC12/13",
    " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38", " LC40/44", " LC45/50",
    " LC50/55", " LC55/60", " LC60/66", " LC70/77", " LC80/88", "frei"};
const char *const CEMENT_TEXTS[6] = {"32.5 N", "32.5 R", "42.5 N", "42.5 R", "52.5 N", "52.5 R"};
// Runs parallel to CEMENT_TEXTS, one hint for each entry at the same index. A new cement needs an
// entry in both arrays and a wider clamp in _Creep.
const char *const CEMENT_HINTS[6] = {"Klasse S: langsam erhärtend", "Klasse N: normal erhärtend",
                                     "Klasse N: normal erhärtend",  "Klasse R: schnell erhärtend",
                                     "Klasse R: schnell erhärtend", "Klasse R: schnell erhärtend"};
const char *const SITUATION_TEXTS[4] = {"Grundkombination            ", "Erdbeben-Kombination        ",
                                        "außergewöhnliche Kombination", "frei                        "};
const char *const LAW_TEXTS[3] = {"EC 2, 3.1.7", "EC 2, 3.1.5", "║E = Es/Ecm"};
const char *const ATTACK_TEXTS[11] = {"---", "XF1", "XF2", "XF3", "XF4", "XA1",
                                      "XA2", "XA3", "XM1", "XM2", "XM3"};
// The chosen position is written straight to section_type and compared with the SECTION_
// constants, so the order of the texts must follow the values of those constants.
const char *const TYPE_TEXTS[7] = {"Rechteck     ", "Platte       ", "Plattenbalken", "Überzug      ",
                                   "Doppel-T     ", "Kreis        ", "Polygon      "};
const char *const VARIANT_TEXTS[3] = {"1   ", "2   ", "frei"};
// Index 0 means the basic reinforcement is typed as areas, index 1 as bars; the drawing code tests
// base_as_bars == 1.
const char *const GIVEN_TEXTS[2] = {"cm²", "î  "};
// Twelve fixed diameters and "frei" as the last. _Diameter_Count decides whether the list is
// offered with 12 or 13 entries, so "frei" has to stay at the end.
const char *const DIAMETER_TEXTS[13] = {" 6", " 7", " 8", " 9", "10", "12", "14",
                                        "16", "20", "25", "28", "32", "frei"};
const char *const MESH_TEXTS[11] = {"Q188", "Q257", "Q335", "Q424", "Q524", "Q636",
                                    "R188", "R257", "R335", "R424", "R524"};

// Entry arrays; the items keep pointers to them until the next drawing.
View_Area_Choice CODE_LIST[2], STEEL_LIST[12], CONCRETE_LIST[34], STEEL_LAW_LIST[1], LAW_LIST[3], USER_ALPHA_E_LIST[1],
    CEMENT_LIST[6], SITUATION_LIST[4], CORROSION_LIST[12], ATTACK_LIST[11], TYPE_LIST[7],
    VARIANT_LIST[3], GIVEN_LIST[2], DIAMETER_LIST[13], MESH_LIST[11];
// Copies of the active annex's exposure class names, taken at every drawing
// (the annex record may be replaced between drawings).
char CORROSION_NAMES[12][6];

// There is no bounds check: n must not exceed the length of either array. One colour goes to all n
// entries, so single entries are recoloured after this call, not before it.
void _Fill(View_Area_Choice *list, const char *const *texts, int n, int colour)
{
    for (int i = 0; i < n; ++i)
        list[i] = View_Area_Choice{colour, texts[i]};
}

// Has to run before the first list of a drawing is added, since the entry arrays have no colours
// or texts until then. For each list the basic fill comes first and the special colours
// afterwards; in the other order _Fill would overwrite them.
void _Build_Lists(const Section_Model &m)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    _Fill(CODE_LIST, CODE_TEXTS, 2, p.black);
    _Fill(STEEL_LIST, STEEL_TEXTS, 12, p.green);
    for (int i = 0; i < 3; ++i)
        STEEL_LIST[i].colour = p.grey;
    STEEL_LIST[11].colour = p.dark_red;
    // Matches Normalise_Input, which replaces steel 6 by steel 5 in a circle. The entry keeps its
    // place, since removing it would shift the numbers of the steels behind it; only its colour
    // sets it apart.
    if (m.section_type == SECTION_CIRCLE)
        STEEL_LIST[6].colour = p.silver;
    _Fill(CONCRETE_LIST, CONCRETE_TEXTS, 34, p.black);
    for (int i = 0; i < 5; ++i)
        CONCRETE_LIST[i].colour = p.grey;
    for (int i = LIGHTWEIGHT_FIRST; i <= LIGHTWEIGHT_LAST; ++i)
        CONCRETE_LIST[i].colour = p.green;
    CONCRETE_LIST[FREE_CONCRETE_CLASS].colour = p.dark_red;
    STEEL_LAW_LIST[0] = View_Area_Choice{p.black, "EC 2, 3.2.2"};
    USER_ALPHA_E_LIST[0] = View_Area_Choice{p.black, "║E = Eingabe"};
    _Fill(LAW_LIST, LAW_TEXTS, 3, p.black);
    _Fill(CEMENT_LIST, CEMENT_TEXTS, 6, p.black);
    _Fill(SITUATION_LIST, SITUATION_TEXTS, 4, p.black);
    SITUATION_LIST[3].colour = p.dark_red;
    const Nad_Ec2_Params *annex = Nad_Ec2();
    // Without an annex the twelve names become empty strings, so the list keeps its length and a
    // stored class index still points at an entry.
    for (int i = 0; i < 12; ++i) {
        const char *name = annex ? annex->exposure_class[i] : "";
        // At most five characters plus the closing null fill the six bytes of a name; a longer
        // class name is cut off after the fifth character.
        std::snprintf(CORROSION_NAMES[i], sizeof CORROSION_NAMES[i], "%.5s", name);
        CORROSION_LIST[i] = View_Area_Choice{i == 0 ? p.red : p.black, CORROSION_NAMES[i]};
    }
    _Fill(ATTACK_LIST, ATTACK_TEXTS, 11, p.black);
    ATTACK_LIST[0].colour = p.red;
    _Fill(TYPE_LIST, TYPE_TEXTS, 7, p.black);
    _Fill(VARIANT_LIST, VARIANT_TEXTS, 3, p.black);
    VARIANT_LIST[2].colour = p.dark_red;
    _Fill(GIVEN_LIST, GIVEN_TEXTS, 2, p.brown);
    _Fill(DIAMETER_LIST, DIAMETER_TEXTS, 13, p.black);
    DIAMETER_LIST[12].colour = p.red;
    _Fill(MESH_LIST, MESH_TEXTS, 11, p.blue);
    for (int i = 6; i < 11; ++i)
        MESH_LIST[i].colour = p.green;
}

// Drawing context of one column.
struct Column {
    // Positions passed to the drawing helpers are offsets from x and y, so one helper serves both
    // columns. Helpers that take the column by reference may move y or change the cell; those that
    // take it const leave both as they are.
    int area;
    int x;     // the column's left x
    int y;     // running y
    int line;  // row step
    int row;   // short step
    int *cell; // current activity cell
    int colour; // text and field colour of the current cell
    int value_dx = 0; // shift of the value places (symbol, field, unit)
};

// Starts a new activity cell that governs the items added after it, until the next call. Value 1
// goes with fields that can be edited and black text, 0 with values that are only displayed, in
// blue. It must therefore stand before the fields it is meant for, and a block of displayed values
// must be followed by _Cell(c, 1).
void _Cell(Column &c, int value)
{
    c.cell = Append_Page_Field(value);
    c.colour = value ? SCREEN_PALETTE.black : SCREEN_PALETTE.blue;
}

// A negative colour or font means "take the default": the colour of the current cell and the
// normal text font. Units, hints and headings pass their own colour and so don't turn blue in a
// cell of value 0.
void _Text(const Column &c, int dx, int dy, const char *text, int colour = -1, int font = -1)
{
    View_Area_Add_Text(c.area, c.x + dx, c.y + dy, text, font < 0 ? SCREEN_PALETTE.normal_text : font,
                       colour < 0 ? c.colour : colour, 0);
}

void _Bold(const Column &c, int dx, const char *text)
{
    _Text(c, dx, 0, text, SCREEN_PALETTE.black, SCREEN_PALETTE.bold_text);
}

void _Hint(const Column &c, int dx, int dy, const char *text)
{
    _Text(c, dx, dy, text, SCREEN_PALETTE.brown, SCREEN_PALETTE.small_text);
}

// A number field; `row` names the value of the input file it writes
// (page_field_ranges.h), null for one that writes none; `within` narrows
// the row's range by the page's state (Page_Field_Row_Depending).
void _Field(const Column &c, int dx, double *value, const char *format, const char *row,
            View_Area_Check_Fct check = nullptr, int *cell = nullptr, Page_Field_Within within = {})
{
    View_Area_Add_Float_Field(c.area, c.x + dx, c.y, value, format, SCREEN_PALETTE.normal_text, c.colour,
                              cell ? cell : c.cell);
    // The check and the row are given only the area, not the field, so they apply to the field
    // added last. Nothing else may be added to the area between the field and these two calls.
    if (check)
        View_Area_Set_Field_Check(c.area, check);
    if (row)
        Page_Field_Row_Depending(c.area, row, within);
}

// The list writes the chosen position to *index, so index must point to storage that outlives the
// drawing: a model value or one of the file's own variables, not a local.
void _List(const Column &c, int dx, const View_Area_Choice *list, int width, int count, int *index,
           int *cell = nullptr)
{
    View_Area_Add_Choice_List(c.area, c.x + dx, c.y, list, SCREEN_PALETTE.normal_text, width, count, index,
                              cell ? cell : c.cell);
}

// A symbol with its index ("f" "yk"); the index in the small font, lowered.
void _Symbol(const Column &c, int dx, int index_dx, const char *symbol, const char *index)
{
    // index_dx counts from the left edge of the column, not from the symbol. A symbol that is
    // moved needs its index moved by the same amount, as in 245 and 251.
    _Text(c, dx, 0, symbol);
    if (index && *index)
        _Text(c, index_dx, 3, index, -1, SCREEN_PALETTE.small_text);
}

// A row of the left column with a symbol: label, symbol at +245 (index at
// +251, +252 for epsilon), field at +280, unit at +345; modulus rows
// (wide) symbol +213, index +221, field +248.
void _Symbol_Row(Column &c, const char *label, const char *symbol, const char *index, double *value,
                 const char *format, const char *unit, const char *row, View_Area_Check_Fct check,
                 bool wide = false, Page_Field_Within within = {})
{
    if (label)
        _Text(c, 0, 0, label);
    bool eps = symbol && std::strcmp(symbol, "¥") == 0;
    if (wide) {
        _Symbol(c, 213, 221, symbol, index);
        _Field(c, 248, value, format, row, check, nullptr, within);
    } else {
        _Symbol(c, 245, eps ? 252 : 251, symbol, index);
        _Field(c, 280, value, format, row, check, nullptr, within);
    }
    if (unit)
        _Text(c, 345, 0, unit, SCREEN_PALETTE.dim_grey);
    // The row moves the running y itself, so callers put these calls one after the other without a
    // step of their own.
    c.y += c.line;
}

// ---- Left column -----------------------------------------------------------

// The face of steel k in uniaxial design ("unten"/"oben", a hollow circle
// "außen"/"innen"); empty where one steel serves the whole section.
const char *Steel_Face(const Section_Model &m, int k)
{
    // Index 0 is the bottom or outer steel, index 1 the top or inner one. The result is never
    // null, so callers may look at its first character. A solid circle and biaxial design give the
    // empty text, in step with the single steel that _Left_Column counts for them.
    if (m.uniaxial && m.section_type != SECTION_CIRCLE)
        return k == 0 ? "unten" : "oben";
    if (m.uniaxial && m.hollow)
        return k == 0 ? "außen" : "innen";
    return "";
}

// The fields of a free steel hold each other and a given limit of x/d
// (Free_Steel_Page_Range), as the page stands before each edit.
struct Free_Steel_Field {
    // The range is asked for while the page is being edited, after the drawing has returned. The
    // model must therefore stay at this address until the page is drawn again.
    const Section_Model *m;
    int k;          // the steel
    const char *row; // "f_yk", "eps_uk" or "E_s"
};
// Static storage, because the field keeps the address of its entry beyond the drawing; a local
// would be gone by the first edit. First index the steel, second the field: 0 f_yk, 1 eps_uk, 2
// E_s.
Free_Steel_Field FREE_STEEL_FIELDS[2][3];

void _Free_Steel_Range(const void *user, double *low, double *high)
{
    // Works out the range anew from the model at each call, so an edit of one field moves the
    // ranges of the other two. With f_yk = 500 and E_s = 200000 the yield strain is 1000 * 500 /
    // 200000 = 2.5, and eps_uk may not go below it; with f_yk = 600 that bound is 3.0.
    const Free_Steel_Field &f = *static_cast<const Free_Steel_Field *>(user);
    Free_Steel_Page_Range(*f.m, f.k, f.row, low, high);
}

// The range of field `row` of free steel k.
Page_Field_Within _Free_Steel_Within(const Section_Model &m, int k, int field, const char *row)
{
    // Each drawing overwrites the entry of steel k and this field number. Two fields of one steel
    // with the same number would share an entry, and the first would then take the range of the
    // second.
    Free_Steel_Field &f = FREE_STEEL_FIELDS[k][field];
    f = {&m, k, row};
    return {_Free_Steel_Range, &f};
}

// steels is 1 or 2 and must not be more, since the model's steel arrays and FREE_STEEL_FIELDS are
// used here for two. A steel of the list takes one row; the free one adds four rows of values.
void _Steels(Column &c, Section_Model &m, int steels)
{
    for (int k = 0; k < steels; ++k) {
        char label[64];
        const char *face = Steel_Face(m, k);
        bool free = m.steel_index[k] == FREE_STEEL_INDEX;
        std::snprintf(label, sizeof label, "Betonstahl%s%s%s", free ? " (zugfestes Material)" : "", *face ? " " : "",
                      face);
        _Text(c, 0, 0, label);
        _List(c, 230, STEEL_LIST, 10, 12, &m.steel_index[k]);
        c.y += c.line;
        if (!free)
            continue;
        _Symbol_Row(c, "Streckgrenze", "f", "yk", &m.f_yk[k], "%6.1f", "N/mm²", "f_yk", Clamp_Nonnegative, false,
                    _Free_Steel_Within(m, k, 0, "f_yk"));
        // f_tk has no depending range: it is held by its page row and kept from going negative,
        // but not tied to f_yk here.
        _Symbol_Row(c, "Zugfestigkeit", "f", "tk", &m.f_tk[k], "%6.1f", "N/mm²", "f_tk", Clamp_Nonnegative);
        _Symbol_Row(c, "Bruchdehnung", "¥", "su", &m.eps_uk[k], "%6.1f", "ë", "eps_uk", Clamp_Nonnegative, false,
                    _Free_Steel_Within(m, k, 1, "eps_uk"));
        _Symbol_Row(c, "Elastizitätsmodul", "E", "s", &m.E_s[k], "%10.1f", "N/mm²", "E_s", Clamp_Nonnegative, true,
                    _Free_Steel_Within(m, k, 2, "E_s"));
    }
}

// A preview box of the left column at the running y.
void _Preview_Box(Column &c, int right, Section_Model &m, View_Area_Draw_Fct draw)
{
    // The box reaches from 10 above the running y to 50 below it, 60 in all. The callers step on
    // by 60 after it, so two boxes in a row meet without a gap or an overlap.
    View_Area_Add_Custom_Box(c.area, c.x + 224, c.y - 10, right, c.y + 50, &m, draw);
}

// A law row: its two-line label 7 pixels above and below the row, which
// therefore takes this much room above and below.
const int LAW_LABEL_ROOM = 7;

// Moves to the law row and adds its label.
void _Law_Labels(Column &c, const char *second)
{
    // This adds the room above the row only. The caller has to add LAW_LABEL_ROOM again when it
    // leaves the row, otherwise the second label line runs into what follows.
    c.y += LAW_LABEL_ROOM;
    _Text(c, 0, -7, "Spannungsdehnungslinie");
    _Text(c, 0, 7, second);
}

// The range of a free concrete's f_cm: from its f_ck up to what its
// nonlinear service law takes (Used_Value_Range_Of), at the step of 0.01
// that the field shows.
void _Mean_Strength_Range(const void *user, double *low, double *high)
{
    const Section_Model &m = *static_cast<const Section_Model *>(user);
    // The page's own range goes in and is narrowed by what the service law can use. Both ends are
    // then rounded inwards to two decimals, so that a value at the limit as displayed still lies
    // within it: a lower end of 37.504 becomes 37.51.
    const Input_Range range = Used_Value_Range_Of(&m, "f_cm", Page_Field_Range("f_cm"));
    *low = Page_Step_Up(range.min, 2);
    *high = Page_Step_Down(range.max, 2);
}

void _Concrete(Column &c, Section_Model &m)
{
    int cls = m.concrete_class;
    bool light = cls >= LIGHTWEIGHT_FIRST && cls <= LIGHTWEIGHT_LAST;
    bool free = cls == FREE_CONCRETE_CLASS;
    _Text(c, 0, 0, light ? "Beton (Leichtbeton)" : free ? "Beton (nicht zugfestes Material)" : "Beton");
    _List(c, 230, CONCRETE_LIST, 10, 34, &m.concrete_class);
    c.y += c.line;
    // The density is asked for with lightweight and free concretes; a free one gets its strengths
    // and strains below as well, while the listed classes end here.
    if (light || free)
        _Symbol_Row(c, "Trockenrohdichte", "╦", "c", &m.density, "%6.1f", "kg/m·", "density", Clamp_Nonnegative);
    if (!free)
        return;
    _Symbol_Row(c, "charakteristische Druckfestigkeit", "f", "ck", &m.f_ck, "%6.1f", "N/mm²", "f_ck",
                Clamp_Nonnegative);
    // Concrete strains are entered as compression with a negative sign, so they get the check for
    // zero or negative values, unlike the strengths and moduli around them. Swapping the two
    // checks would refuse the usual input.
    _Symbol_Row(c, "Dehnung bei Erreichen der Festigkeit", "¥", "c1", &m.eps_c1, "%6.2f", "ë", "eps_c1",
                Check_Zero_Or_Negative);
    _Symbol_Row(c, nullptr, "¥", "c2", &m.eps_c2, "%6.2f", "ë", "eps_c2", Check_Zero_Or_Negative);
    _Symbol_Row(c, nullptr, "¥", "c3", &m.eps_c3, "%6.2f", "ë", "eps_c3", Check_Zero_Or_Negative);
    _Symbol_Row(c, "Bruchdehnung", "¥", "cu1", &m.eps_cu1, "%6.2f", "ë", "eps_cu1", Check_Zero_Or_Negative);
    _Symbol_Row(c, nullptr, "¥", "cu2", &m.eps_cu2, "%6.2f", "ë", "eps_cu2", Check_Zero_Or_Negative);
    _Symbol_Row(c, nullptr, "¥", "cu3", &m.eps_cu3, "%6.2f", "ë", "eps_cu3", Check_Zero_Or_Negative);
    _Symbol_Row(c, "Exponent der Parabel (EC 2, 3.1.7)", "n", "c2", &m.n_c2, "%6.2f", nullptr, "n_c2",
                Clamp_Nonnegative);
    _Symbol_Row(c, "Zugfestigkeit", "f", "ctm", &m.f_ctm, "%6.2f", "N/mm²", "f_ctm", Clamp_Nonnegative);
    _Symbol_Row(c, "mittlere Druckfestigkeit nach 28 Tagen", "f", "cm", &m.f_cm, "%6.2f", "N/mm²", "f_cm",
                Clamp_Nonnegative, false, {_Mean_Strength_Range, &m});
    _Symbol_Row(c, "Elastizitätsmodul", "E", "cm", &m.E_cm, "%10.1f", "N/mm²", "E_cm", Clamp_Nonnegative, true);
}

// A creep row: symbol at +195 (index +201), field +230, unit +295.
void _Creep_Row(Column &c, const char *label, const char *symbol, const char *index, double *value,
                const char *format, const char *unit, const char *row, int *cell = nullptr, int colour = -1)
{
    _Text(c, 0, 0, label);
    if (symbol)
        _Symbol(c, 195, 201, symbol, index);
    // A special colour applies to the number field alone: label and symbol are already drawn, and
    // the old colour is put back before the next row.
    int keep = c.colour;
    if (colour >= 0)
        c.colour = colour;
    _Field(c, 230, value, format, row, nullptr, cell);
    c.colour = keep;
    if (unit)
        _Text(c, 295, 0, unit, SCREEN_PALETTE.dim_grey);
    c.y += c.line;
}

void _Creep(Column &c, Section_Model &m)
{
    View_Area_Add_Check_Box(c.area, c.x + 20, c.y, "Betonzugspannungen berücksichtigen", SCREEN_PALETTE.normal_text,
                            SCREEN_PALETTE.black, &m.concrete_tension, c.cell);
    _Hint(c, 20, 12, "nur bei Nachweisen im GZG");
    // The hint stands 12 below its check box, so the step is larger by the same 12.
    c.y += c.line + 12;
    View_Area_Add_Check_Box(c.area, c.x + 20, c.y, "Kriechen und Schwinden des Betons", SCREEN_PALETTE.normal_text,
                            SCREEN_PALETTE.black, &m.creep_on, c.cell);
    if (m.creep_on)
        View_Area_Add_Check_Box(c.area, c.x + 270, c.y, "berechnen", SCREEN_PALETTE.normal_text,
                                SCREEN_PALETTE.black, &m.creep_compute, c.cell);
    _Hint(c, 20, 12, "nur bei Nachweisen im GZG");
    c.y += c.line + 12;
    if (!m.creep_on)
        return;
    // When creep is computed, the inputs of the calculation appear here and the two results below
    // are only displayed. Without it this block is left out and the results become the input.
    if (m.creep_compute) {
        _Text(c, 0, 0, "Zement");
        _Text(c, 190, 0, "CEM");
        _List(c, 230, CEMENT_LIST, 5, 6, &m.cement_class);
        // The index comes from the model; the clamp keeps a stored number outside 0 to 5 from
        // reading past the six hints.
        _Hint(c, 300, 0, CEMENT_HINTS[std::clamp(m.cement_class, 0, 5)]);
        c.y += c.line;
        _Creep_Row(c, "relative Luftfeuchte", nullptr, nullptr, &m.humidity, "%6.0f", "%", "humidity");
        // This radio button and the next write to the same value, 1 here and 0 there, so choosing
        // one releases the other.
        View_Area_Add_Radio(c.area, c.x + 20, c.y, "der Trocknung ausgesetzt", SCREEN_PALETTE.normal_text,
                            SCREEN_PALETTE.black, 1, &m.drying_exposed, c.cell);
        bool exposed = m.drying_exposed == 1;
        if (exposed) {
            _Symbol(c, 195, 201, "U", "c");
            _Field(c, 230, &m.perimeter, "%8.1f", "perimeter", Clamp_Nonnegative);
            _Text(c, 295, 0, "cm", SCREEN_PALETTE.dim_grey);
            _Text(c, 330, 0, "Querschnittsumfang", SCREEN_PALETTE.brown);
        }
        // With the perimeter field shown the row needs the full step; a bare radio button gets by
        // with the short one.
        c.y += exposed ? c.line : c.row;
        View_Area_Add_Radio(c.area, c.x + 20, c.y, "wirksame Querschnittsdicke", SCREEN_PALETTE.normal_text,
                            SCREEN_PALETTE.black, 0, &m.drying_exposed, c.cell);
        // Exposed to drying, h0 follows from the perimeter by h0 = 2 A / U_c and is only
        // displayed, in a cell of its own. A 30 by 50 cm rectangle drying on all sides has A =
        // 1500 and U_c = 160, so h0 = 18.75 cm. Otherwise h0 is typed and stays in the current
        // cell.
        int *h0_cell = exposed ? Append_Page_Field(0) : c.cell;
        _Symbol(c, 195, 201, "h", "0");
        View_Area_Add_Float_Field(c.area, c.x + 230, c.y, &m.h0, "%6.1f", SCREEN_PALETTE.normal_text,
                                  exposed ? SCREEN_PALETTE.blue : SCREEN_PALETTE.black, h0_cell);
        View_Area_Set_Field_Check(c.area, Clamp_Nonnegative);
        Page_Field_Row(c.area, "h0");
        _Text(c, 295, 0, "cm", SCREEN_PALETTE.dim_grey);
        // The blanks in this text leave room for the two small "c" drawn next at +352 and +385; a
        // change to the text or its place means moving both.
        _Text(c, 330, 0, "= 2 A  /U ", SCREEN_PALETTE.brown);
        _Text(c, 352, 3, "c", SCREEN_PALETTE.brown, SCREEN_PALETTE.small_text);
        _Text(c, 385, 3, "c", SCREEN_PALETTE.brown, SCREEN_PALETTE.small_text);
        if (exposed)
            _Cell(c, 1);
        c.y += c.line;
        _Creep_Row(c, "Belastungsbeginn", "t", "0", &m.t0, "%6.0f", "d", "t0");
        _Text(c, 0, 0, "effektive Kriechzahl");
        _Symbol(c, 195, 201, "┌", "eff");
        // The typed factor multiplies the creep coefficient named to its right. Normalise_Input
        // cuts values above 1 back to 1 after the edit, so 1.2 comes back as 1.00.
        _Field(c, 230, &m.phi_eff, "%6.2f", "phi_eff", Clamp_Nonnegative);
        _Text(c, 280, 0, "·┌(ý,t  )");
        _Text(c, 320, 3, "0", -1, SCREEN_PALETTE.small_text);
        c.y += c.line;
    }
    // One shared cell for both results: displayed in blue when they are computed, open for typing
    // when they are not.
    int *result = m.creep_compute ? Append_Page_Field(0) : c.cell;
    int colour = m.creep_compute ? SCREEN_PALETTE.blue : SCREEN_PALETTE.black;
    _Creep_Row(c, "Kriechbeiwert", "┌", "eff", &m.phi, "%6.3f", nullptr, "phi", result, colour);
    _Creep_Row(c, "Schwindmaß", nullptr, nullptr, &m.eps_cs, "%6.3f", "ë", "eps_cs", result, colour);
    // The index "cs,ý" is too wide for the usual symbol place, so the row was drawn without a
    // symbol and it is added here 5 further left. The row has already moved y on, hence the
    // temporary column one line higher.
    _Symbol(Column{c.area, c.x, c.y - c.line, c.line, c.row, c.cell, c.colour}, 190, 198, "¥", "cs,ý");
    if (m.creep_compute)
        _Cell(c, 1);
}

void _Laws(Column &c, Section_Model &m, int right, int steels)
{
    // Ultimate limit state.
    _Law_Labels(c, "des Betons im GZT");
    // The ultimate law can't be chosen: its list sits in a cell of value 0. The _Cell(c, 1) after
    // it is what keeps the check box beside it usable.
    _List(c, 230, LAW_LIST, 10, 3, &ULS_LAW_INDEX, Append_Page_Field(0));
    _Cell(c, 1);
    View_Area_Add_Check_Box(c.area, c.x + 380, c.y, "anzeigen", SCREEN_PALETTE.normal_text,
                            SCREEN_PALETTE.brown, &SHOW_ULS_PREVIEW, c.cell);
    c.y += c.line + LAW_LABEL_ROOM;
    bool law3 = m.sls_law == 3;
    // Law 3 has no check box for its preview, so its preview is always shown.
    bool sls_shown = SHOW_SLS_PREVIEW || law3;
    if (SHOW_ULS_PREVIEW) {
        _Text(c, 20, 0, "Parabel-Rechteck", SCREEN_PALETTE.brown);
        // The factor is written only when both previews are visible and the service law is also
        // the parabola-rectangle. The two pictures would then carry the same name, and "║c" tells
        // them apart: the annex value above, 1 below. Lightweight concrete takes alpha_lcc, and
        // without an annex the text shows 1.00.
        if (sls_shown && m.sls_law == 0) {
            const Nad_Ec2_Params *annex = Nad_Ec2();
            double alpha = annex ? (m.lightweight ? annex->alpha_lcc : annex->alpha_cc) : 1.0;
            char text[32];
            std::snprintf(text, sizeof text, "║c = %.2lf", alpha);
            _Text(c, 20, 14, text, SCREEN_PALETTE.brown);
        }
        _Preview_Box(c, right, m, Preview_Callback_2);
        c.y += 60;
    }
    // Service: a stored law 3 (linear with the modular ratio per steel) is
    // not among the list's entries; the list would reset it to 0, so it is
    // shown display only and the model keeps 3. Its greyed entry says that
    // the modular ratios are the ones typed beside it (not E_s / E_cm), and
    // each field is named by the face of its steel as the steel rows above.
    _Law_Labels(c, "des Betons im GZG");
    if (law3) {
        // The list has a single entry, so its index is set back to 0 at each drawing.
        SLS_LAW_SHOWN = 0;
        _List(c, 230, USER_ALPHA_E_LIST, 10, 1, &SLS_LAW_SHOWN, Append_Page_Field(0));
        _Cell(c, 1);
        for (int k = 0; k < steels; ++k) {
            // Works on a copy, so the second steel's field can go one line lower without moving
            // the column. With two steels the step after the loop adds that extra line; with one
            // it adds nothing.
            Column f = c;
            f.y = c.y + k * c.line;
            _Field(f, 350, &m.alpha_e[k], "%6.1f", "alpha_e", Clamp_Nonnegative);
            if (steels == 2)
                _Text(f, 415, 0, Steel_Face(m, k));
        }
        c.y += (steels - 1) * c.line;
    } else {
        _List(c, 230, LAW_LIST, 10, 3, &m.sls_law);
        View_Area_Add_Check_Box(c.area, c.x + 380, c.y, "anzeigen", SCREEN_PALETTE.normal_text,
                                SCREEN_PALETTE.brown, &SHOW_SLS_PREVIEW, c.cell);
    }
    c.y += c.line + LAW_LABEL_ROOM;
    if (sls_shown) {
        static const char *const NAMES[4] = {"Parabel-Rechteck", "wirklichkeitsnah", "bilinear", "linear"};
        // The names follow the numbers 0 to 3 of sls_law, including law 3, which LAW_LIST doesn't
        // offer. The clamp keeps other stored numbers within the array.
        _Text(c, 20, 0, NAMES[std::clamp(m.sls_law, 0, 3)], SCREEN_PALETTE.brown);
        if (m.sls_law == 0 && SHOW_ULS_PREVIEW)
            _Text(c, 20, 14, "║c = 1", SCREEN_PALETTE.brown);
        _Preview_Box(c, right, m, Preview_Callback_1);
        c.y += 60;
    }
}

void _Exposure(Column &c, Section_Model &m)
{
    // The row before has already stepped on by one line; this correction makes the distance 20 in
    // total, whatever the line step is. With a step of 24, y goes back by 4.
    c.y += 20 - c.line;
    View_Area_Add_Check_Box(c.area, c.x + 20, c.y, "Expositionsklasse", SCREEN_PALETTE.bold_text,
                            SCREEN_PALETTE.black, &m.exposure_on, c.cell);
    c.y += c.line;
    if (!m.exposure_on)
        return;
    // Top and bottom get classes of their own in uniaxial design, except for the circle. Index 1
    // is the top and index 0 the bottom, although the top column stands on the left. Where one
    // class serves the whole section it is kept at index 0.
    bool two = m.uniaxial && m.section_type != SECTION_CIRCLE;
    if (two) {
        _Text(c, 230, 0, "oben");
        _Text(c, 330, 0, "unten");
        c.y += c.line;
    }
    _Text(c, 20, 0, "für Bewehrungskorrosion");
    if (two) {
        _List(c, 230, CORROSION_LIST, 4, 12, &m.exposure_corrosion[1]);
        _List(c, 330, CORROSION_LIST, 4, 12, &m.exposure_corrosion[0]);
    } else {
        _List(c, 230, CORROSION_LIST, 4, 12, &m.exposure_corrosion[0]);
    }
    c.y += c.line;
    _Text(c, 20, 0, "für Betonangriff");
    if (two) {
        _List(c, 230, ATTACK_LIST, 4, 11, &m.exposure_attack[1]);
        _List(c, 330, ATTACK_LIST, 4, 11, &m.exposure_attack[0]);
    } else {
        _List(c, 230, ATTACK_LIST, 4, 11, &m.exposure_attack[0]);
    }
    c.y += c.line;
}

void _Exchange(Column &c)
{
    const int yellow = SCREEN_PALETTE.light_yellow;
    c.y += 10;
    View_Area_Add_Filled_Rect(c.area, c.x + 5, c.y - 14, c.x + 140, c.y + 5, yellow);
    View_Area_Add_Filled_Rect(c.area, c.x + 185, c.y - 14, c.x + 320, c.y + 5, yellow);
    // The buttons are given the addresses of request variables; no data is exported or imported
    // while the page is being drawn.
    Add_Action_Button(c.area, c.x + 30, c.y, &EXPORT_REQUEST, "Daten exportieren", 0);
    Add_Action_Button(c.area, c.x + 210, c.y, &IMPORT_REQUEST, "Daten importieren", 0);
    c.y += c.line;
    // Looked up again at each drawing, so the button follows the environment variable and the file
    // as they are at that moment.
    if (!Mura_Importer_Available())
        return;
    View_Area_Add_Filled_Rect(c.area, c.x + 5, c.y - 14, c.x + 220, c.y + 5, yellow);
    Add_Action_Button(c.area, c.x + 30, c.y, &IMPORT_MURA_REQUEST, "Daten aus K7-MURA importieren", 0);
    View_Area_Add_Filled_Rect(c.area, c.x + 93, c.y - 14, c.x + 112, c.y + 5, yellow);
    View_Area_Add_Picture(c.area, "RodO7.bmp", c.x + 93, c.y - 14, c.x + 148, c.y + 5,
                          SCREEN_PALETTE.white);
    c.y += c.line;
}

void _Left_Column(Column &c, Section_Model &m, int width)
{
    const int right = c.x + width / 2 - 10;
    _Bold(c, 0, "Norm");
    _List(c, 230, CODE_LIST, 14, 2, &CODE_INDEX);
    c.y += c.line;
    char annex[96];
    std::snprintf(annex, sizeof annex, "NA: %s", Nad_Current_Name() ? Nad_Current_Name() : "");
    _Text(c, 225, 0, annex, SCREEN_PALETTE.blue);
    c.y += c.line;
    _Bold(c, 0, "Material");
    c.y += c.line;
    // Two steels in uniaxial design, one for biaxial design and for the solid circle, which has no
    // second face. A hollow circle in uniaxial design counts two, outer and inner. Steel_Face
    // follows the same distinction, so two rows also get two names.
    int steels = m.uniaxial && !(m.section_type == SECTION_CIRCLE && !m.hollow) ? 2 : 1;
    _Steels(c, m, steels);
    _Law_Labels(c, "der Bewehrung");
    _List(c, 230, STEEL_LAW_LIST, 10, 1, &STEEL_LAW_INDEX, Append_Page_Field(0));
    _Cell(c, 1);
    View_Area_Add_Check_Box(c.area, c.x + 380, c.y, "anzeigen", SCREEN_PALETTE.normal_text,
                            SCREEN_PALETTE.brown, &SHOW_STEEL_PREVIEW, c.cell);
    c.y += c.line + LAW_LABEL_ROOM;
    if (SHOW_STEEL_PREVIEW) {
        _Text(c, 20, 0, "bilinear", SCREEN_PALETTE.brown);
        _Preview_Box(c, right, m, Preview_Callback_4);
        c.y += 60;
        if (steels == 2 && m.steel_index[0] != m.steel_index[1]) {
            _Preview_Box(c, right, m, Preview_Callback_3);
            c.y += 60;
        }
    }
    _Concrete(c, m);
    _Creep(c, m);
    _Laws(c, m, right, steels);
    c.y += 20 - c.line;
    c.y += c.line;
    _Bold(c, 0, "Materialsicherheitsbeiwerte");
    c.y += c.line;
    _Text(c, 0, 0, "Bemessungssituation");
    _List(c, 230, SITUATION_LIST, 22, 4, &m.situation);
    c.y += c.line;
    // The safety factor rows move y through the pointer and draw without this column's cell, so a
    // new editable cell is started right after them.
    Add_Safety_Factor_Fields(&m.safety, c.area, c.x, &c.y, 1, 230, 0, 0);
    _Cell(c, 1);
    _Exposure(c, m);
    c.y += 5;
    _Text(c, 0, 0, "max. Bewehrungsgrad");
    _Symbol(c, 205, 213, "╦", "s");
    _Field(c, 230, &m.max_reinforcement_ratio, "%6.2f", "max_reinforcement_ratio", Clamp_Nonnegative);
    _Text(c, 295, 0, "%", SCREEN_PALETTE.dim_grey);
    c.y += c.line;
    // The choice depends on the bending design: with that check switched off the box stays visible
    // in blue, but in a cell of value 0.
    int *bending = Append_Page_Field(m.check_bending ? 1 : 0);
    View_Area_Add_Check_Box(c.area, c.x + 20, c.y, "Anfangsbewehrung aus Biegebemessung übernehmen",
                            SCREEN_PALETTE.normal_text,
                            m.check_bending ? SCREEN_PALETTE.black : SCREEN_PALETTE.blue,
                            &m.initial_from_bending, bending);
    _Cell(c, 1);
    c.y += c.line;
    View_Area_Add_Line(c.area, 20, c.y, right, c.y, SCREEN_PALETTE.grey);
    c.y += c.line;
    _Exchange(c);
}

// ---- Right column ----------------------------------------------------------

// The value places of the right column: first (symbol +190, index +196,
// field +220, unit +285) and second (+330, +336, +360, +425).
void _Value(Column &c, int place, const char *symbol, const char *index, double *value, const char *format,
            const char *unit, const char *row, View_Area_Check_Fct check = Clamp_Nonnegative, int *cell = nullptr,
            Page_Field_Within within = {})
{
    // Place 0 is the left value of a row, any other number the right one, 140 further on. value_dx
    // moves symbol, field and unit together: with a shift of 6 the second field stands at 220 +
    // 140 + 6 = 366.
    int d = (place == 0 ? 0 : 140) + c.value_dx;
    if (symbol)
        _Symbol(c, 190 + d, 196 + d, symbol, index);
    _Field(c, 220 + d, value, format, row, check, cell, within);
    if (unit)
        _Text(c, 285 + d, 0, unit, SCREEN_PALETTE.dim_grey);
}

int _Diameter_Count()
{
    // Held between the 12 fixed diameters and the 13 entries the array has, so a wrong count can't
    // make the list read past its end.
    return std::clamp(DIAMETER_CHOICE_COUNT, 12, 13);
}

bool _Free_Diameter(int index)
{
    // A negative DIAMETER_FREE_ENTRY means there is no free diameter; without the first test a
    // stored index of the same negative number would count as free.
    return DIAMETER_FREE_ENTRY >= 0 && index == DIAMETER_FREE_ENTRY;
}

// The row of a free diameter (mm) under a diameter list.
void _Free_Diameter_Row(Column &c, int dx, double *value, const char *row)
{
    _Text(c, dx, 0, "î");
    _Field(c, dx + 20, value, "%4.0f", row, Clamp_Nonnegative);
    _Text(c, dx + 65, 0, "mm", SCREEN_PALETTE.dim_grey);
    c.y += c.line;
}

void _Links(Column &c, Section_Model &m, bool bars)
{
    int type = m.section_type;
    _Text(c, 10, 0, "Querkraftbewehrung");
    // Given as bars, the links are entered by legs, diameter and spacing, and the area a_sb below
    // moves to a cell of value 0. Given as areas, those fields are left out and a_sb itself is
    // typed. The function ends with an editable cell in both cases.
    if (bars) {
        _Cell(c, 1);
        if (type == SECTION_SLAB)
            _Field(c, 175, &LINK_LEGS, "%1.0f", "stirrup_legs", Clamp_Nonnegative);
        _Text(c, 200, 0, "î");
        _List(c, 220, DIAMETER_LIST, 2, _Diameter_Count(), &m.stirrup_diameter);
        _Text(c, 266, 0, "/");
        _Field(c, 285, &m.stirrup_spacing, "%6.1f", "stirrup_spacing", Clamp_Nonnegative);
        _Text(c, 350, 0, type == SECTION_SLAB ? "cm/m" : "cm", SCREEN_PALETTE.dim_grey);
        // The number of legs is one value with two places: in front of the diameter for a slab,
        // behind the spacing for the other types. The circle has no field for it.
        if (type != SECTION_SLAB && type != SECTION_CIRCLE) {
            _Field(c, 380, &LINK_LEGS, "%1.0f", "stirrup_legs", Clamp_Nonnegative);
            _Text(c, 400, 0, "-schnittig"); // right of the field's frame (395 px in)
        }
        c.y += c.line;
        if (_Free_Diameter(m.stirrup_diameter))
            _Free_Diameter_Row(c, 200, &m.stirrup_free_diameter, "stirrup_free_diameter");
        _Cell(c, 0);
    } else {
        c.y += c.line;
    }
    _Value(c, 0, "a", "sb", &m.base_shear_reinforcement, "%6.2f", "cm²/m", "base_shear_reinforcement");
    c.y += c.line;
    _Cell(c, 1);
}

// A dimension of the section as the section type has it: from the
// smallest value the field shows (Used_Value_Range_Of); a section of no
// height or width is no section to design.
struct Dimension_Field {
    const Section_Model *m;
    const char *row;
};
// One entry for each name in the ROWS table of _Dimension, at the same index; a sixth dimension
// needs both enlarged. As with the free steels, the fields keep the addresses after the drawing.
Dimension_Field DIMENSION_FIELDS[5];

void _Dimension_Range(const void *user, double *low, double *high)
{
    const Dimension_Field &f = *static_cast<const Dimension_Field *>(user);
    const Input_Range range = Used_Value_Range_Of(f.m, f.row, Page_Field_Range(f.row));
    *low = Page_Step_Up(range.min, 1);
    *high = Page_Step_Down(range.max, 1);
}

// The range of the dimension field of `row` ("h", "b", "h_top",
// "h_bottom" or "r_outer").
Page_Field_Within _Dimension(const Section_Model &m, const char *row)
{
    static const char *const ROWS[] = {"h", "b", "h_top", "h_bottom", "r_outer"};
    for (size_t i = 0; i < sizeof ROWS / sizeof ROWS[0]; ++i)
        if (std::strcmp(ROWS[i], row) == 0) {
            // Keeps the static text of the table rather than the caller's pointer, since the name
            // is read again at later edits.
            DIMENSION_FIELDS[i] = {&m, ROWS[i]};
            return {_Dimension_Range, &DIMENSION_FIELDS[i]};
        }
    // A name that isn't in the table gets no depending range, so the field falls back to the plain
    // range of its row without any notice.
    return {};
}

void _Given_As(Column &c, Section_Model &m)
{
    View_Area_Add_Check_Box(c.area, c.x + 30, c.y, "Grundbewehrung", SCREEN_PALETTE.bold_text,
                            SCREEN_PALETTE.black, &m.base_on, c.cell);
    // Draws on the running line and leaves the step to the caller. The choice between areas and
    // bars appears only while basic reinforcement is switched on.
    if (m.base_on) {
        // Left of the list's frame and clear of the bold "Grundbewehrung"
        // (which ends 137 px in).
        View_Area_Add_Text(c.area, c.x + 141, c.y, "in", SCREEN_PALETTE.normal_text, SCREEN_PALETTE.brown, 0);
        _List(c, 165, GIVEN_LIST, 2, 2, &m.base_as_bars);
    }
}

void _Circle(Column &c, Section_Model &m)
{
    bool hollow = m.hollow != 0;
    // The value places 10 px right: "Längsbewehrung außen/innen" ends
    // 194 px in, and the circle's rows keep one column.
    c.value_dx = 10;
    _Text(c, 10, 0, hollow ? "Außen-/Innenradius" : "Außenradius");
    _Value(c, 0, "r", "a", &m.r_outer, "%6.1f", "cm", "r_outer", Clamp_Nonnegative, nullptr,
           _Dimension(m, "r_outer"));
    if (hollow)
        _Value(c, 1, "r", "i", &m.r_inner, "%6.1f", "cm", "r_inner");
    c.y += c.line;
    _Text(c, 10, 0, hollow ? "Achsabstand außen/innen" : "Achsabstand außen");
    _Value(c, 0, "d", "a", &m.d_outer, "%6.1f", "cm", "d_outer");
    if (hollow)
        _Value(c, 1, "d", "i", &m.d_inner, "%6.1f", "cm", "d_inner");
    c.y += c.line;
    _Given_As(c, m);
    c.y += c.line;
    if (!m.base_on)
        return;
    bool bars = m.base_as_bars == 1;
    _Text(c, 10, 0, hollow ? "Längsbewehrung außen/innen" : "Längsbewehrung außen");
    // The bar counts of the rings are form values outside the model, while the diameters go into
    // the model at layer 0: face 0 for the outer ring, face 1 for the inner one, the same order as
    // the steels.
    if (bars) {
        // The outer ring right of the label, the inner one at 360.
        _Field(c, 205, &RING_BARS_OUTER, "%4.0f", "bar_count", Clamp_Nonnegative);
        _Text(c, 238, 0, "î");
        _List(c, 258, DIAMETER_LIST, 2, _Diameter_Count(), &m.bar_diameter[0][0]);
        if (hollow) {
            _Field(c, 360, &RING_BARS_INNER, "%4.0f", "bar_count", Clamp_Nonnegative);
            _Text(c, 405, 0, "î");
            _List(c, 425, DIAMETER_LIST, 2, _Diameter_Count(), &m.bar_diameter[1][0]);
        }
        c.y += c.line;
        if (_Free_Diameter(m.bar_diameter[0][0]))
            _Free_Diameter_Row(c, 238, &m.bar_free_diameter[0][0], "bar_free_diameter");
        if (hollow && _Free_Diameter(m.bar_diameter[1][0]))
            _Free_Diameter_Row(c, 360, &m.bar_free_diameter[1][0], "bar_free_diameter");
        // With bars given the ring areas are only displayed. _Links, called next with the same
        // flag, starts its own editable cell for the link fields.
        _Cell(c, 0);
        _Text(c, 10, 0, hollow ? "Längsbewehrung außen/innen" : "Längsbewehrung außen");
    }
    _Value(c, 0, "A", "sa", &m.face_area[0], "%6.2f", "cm²", "face_area");
    if (hollow)
        _Value(c, 1, "A", "si", &m.face_area[1], "%6.2f", "cm²", "face_area");
    c.y += c.line;
    _Links(c, m, bars);
}

// Layer rows of face f (0 bottom, 1 top).
void _Layers(Column &c, Section_Model &m, int f)
{
    bool top = f == 1;
    // A reference, because the count field below writes to it; a copy would lose the edit.
    double &count = top ? TOP_LAYER_COUNT : BOTTOM_LAYER_COUNT;
    double *bars = top ? TOP_LAYER_BARS : BOTTOM_LAYER_BARS;
    _Text(c, 10, 0, top ? "Längsbewehrung oben" : "Längsbewehrung unten");
    // Limits the rows to the layers the model holds, since k indexes its arrays in the loop below.
    // With room for ten layers a typed 12 still gives ten rows.
    int n = std::min(Form_Count(count), BAR_LAYERS);
    // The count in parentheses, right of the label (which ends 154 px in):
    // "(" 4 px before the field's frame (166 to 192 px in), the word after it. Two characters: the model holds ten layers,
    // and "10" must fit.
    _Text(c, 159, 0, "(");
    _Field(c, 173, &count, "%2.0f", nullptr, Clamp_Nonnegative); // layers shown, not stored
    _Text(c, 196, 0, Form_Count(count) == 1 ? "Lage)" : "Lagen)");
    c.y += c.line;
    for (int k = 0; k < n; ++k) {
        _Field(c, 236, &bars[k], "%2.0f", "bar_count", Clamp_Nonnegative);
        _Text(c, 265, 0, "î");
        _List(c, 285, DIAMETER_LIST, 2, _Diameter_Count(), &m.bar_diameter[f][k]);
        _Symbol(c, 340, 348, "d", top ? "o" : "u");
        // The axis distance is typed for the first layer only. Each further layer displays its
        // distance in a cell of value 0, and an editable cell is started again after it, so that
        // the bars and diameter of the next layer can be typed.
        int *cell = k == 0 ? c.cell : Append_Page_Field(0);
        View_Area_Add_Float_Field(c.area, c.x + 365, c.y, &m.bar_distance[f][k], "%6.1f",
                                  SCREEN_PALETTE.normal_text, k == 0 ? SCREEN_PALETTE.black : SCREEN_PALETTE.blue,
                                  cell);
        View_Area_Set_Field_Check(c.area, Clamp_Nonnegative);
        Page_Field_Row(c.area, "bar_distance");
        _Text(c, 430, 0, "cm", SCREEN_PALETTE.dim_grey);
        if (k > 0)
            _Cell(c, 1);
        c.y += c.line;
        if (_Free_Diameter(m.bar_diameter[f][k]))
            _Free_Diameter_Row(c, 265, &m.bar_free_diameter[f][k], "bar_free_diameter");
    }
}

// Top or bottom reinforcement of a uniaxial section given as bars.
void _Face_Bars(Column &c, Section_Model &m, int f)
{
    bool top = f == 1;
    int type = m.section_type;
    // The face is a plate for both faces of a slab, the top of a T-beam and the bottom of an
    // upstand beam. Plates take a mesh or bars at a spacing; the other faces take layers with a
    // number of bars.
    bool slab = type == SECTION_SLAB || type == (top ? SECTION_T_BEAM : SECTION_UPSTAND);
    if (!slab) {
        _Layers(c, m, f);
        return;
    }
    View_Area_Add_Radio(c.area, c.x + 30, c.y, top ? "Lagermatte oben" : "Lagermatte unten",
                        SCREEN_PALETTE.normal_text, SCREEN_PALETTE.black, 1, &m.mesh_on[f], c.cell);
    if (m.mesh_on[f] == 1)
        _List(c, 285, MESH_LIST, 4, 11, &m.mesh_type[f]);
    c.y += c.row;
    View_Area_Add_Radio(c.area, c.x + 30, c.y, top ? "Längsbewehrung oben" : "Längsbewehrung unten",
                        SCREEN_PALETTE.normal_text, SCREEN_PALETTE.black, 0, &m.mesh_on[f], c.cell);
    if (m.mesh_on[f] == 0) {
        _Text(c, 265, 0, "î");
        // Plates use one layer, so the diameter is kept at index 0, the same place _Layers uses
        // for its first layer.
        _List(c, 285, DIAMETER_LIST, 2, _Diameter_Count(), &m.bar_diameter[f][0]);
        // "/" 4 px clear of the list's frame and of the field's.
        _Text(c, 331, 0, "/");
        _Field(c, 346, &m.bar_spacing[f], "%6.1f", "bar_spacing", Clamp_Nonnegative);
        _Text(c, 411, 0, "cm", SCREEN_PALETTE.dim_grey);
    }
    c.y += c.line;
    if (m.mesh_on[f] == 0 && _Free_Diameter(m.bar_diameter[f][0]))
        _Free_Diameter_Row(c, 265, &m.bar_free_diameter[f][0], "bar_free_diameter");
}

// Sets *coordinates to true where the coordinate block has to follow and otherwise leaves it
// alone, so the caller must initialise it. The three early returns end the column for free bar
// positions, for biaxial design and for a section without basic reinforcement.
void _Standard_Section(Column &c, Section_Model &m, bool *coordinates)
{
    int type = m.section_type;
    // The value places 6 px right: "Längsbewehrung oben/unten" ends 188 px
    // in, and a word gap must lie before its symbol.
    c.value_dx = 6;
    const char *label = type == SECTION_RECTANGLE ? "Höhe/Breite" : type == SECTION_SLAB ? "Dicke" : "Gesamthöhe/Stegbreite";
    _Text(c, 10, 0, label);
    _Value(c, 0, "h", nullptr, &m.h, "%6.1f", "cm", "h", Clamp_Nonnegative, nullptr, _Dimension(m, "h"));
    if (type != SECTION_SLAB)
        _Value(c, 1, "b", nullptr, &m.b, "%6.1f", "cm", "b", Clamp_Nonnegative, nullptr, _Dimension(m, "b"));
    c.y += c.line;
    if (type == SECTION_T_BEAM || type == SECTION_I) {
        const char *i = type == SECTION_I ? "o" : "p";
        _Text(c, 10, 0, type == SECTION_I ? "Plattendicke/-breite (oben)" : "Plattendicke/-breite");
        _Value(c, 0, "h", i, &m.h_top, "%6.1f", "cm", "h_top", Clamp_Nonnegative, nullptr,
               _Dimension(m, "h_top"));
        _Value(c, 1, "b", i, &m.b_top, "%6.1f", "cm", "b_top");
        c.y += c.line;
    }
    if (type == SECTION_UPSTAND || type == SECTION_I) {
        const char *i = type == SECTION_I ? "u" : "p";
        _Text(c, 10, 0, type == SECTION_I ? "Fußdicke/-breite (unten)" : "Plattendicke/-breite");
        _Value(c, 0, "h", i, &m.h_bottom, "%6.1f", "cm", "h_bottom", Clamp_Nonnegative, nullptr,
               _Dimension(m, "h_bottom"));
        _Value(c, 1, "b", i, &m.b_bottom, "%6.1f", "cm", "b_bottom");
        c.y += c.line;
    }
    bool uni = m.uniaxial == 1;
    // The arrangement of bars can be chosen for the biaxial rectangle alone. Its third entry,
    // "frei", places the bars by coordinates, so the axis distances that would arrange them are
    // left out.
    if (!uni && type == SECTION_RECTANGLE) {
        _Bold(c, 10, "Bewehrungsvariante");
        _List(c, 220, VARIANT_LIST, 2, 3, &m.reinforcement_variant);
        if (m.reinforcement_variant == 0 || m.reinforcement_variant == 1)
            _Text(c, 285, 0, m.reinforcement_variant == 0 ? "Linienbewehrung" : "Einzelbewehrung",
                  SCREEN_PALETTE.brown);
        c.y += c.line;
        if (m.reinforcement_variant > 1) {
            *coordinates = true;
            return;
        }
    }
    // "Achsabstände oben/unten"; with bars the layers define them where the
    // face has no slab.
    bool bars = uni && m.base_on && m.base_as_bars == 1;
    // The same plate faces as in _Face_Bars. A change to one must be made in the other, or an axis
    // distance is locked on a face whose layers don't supply it.
    bool slab_top = type == SECTION_SLAB || type == SECTION_T_BEAM;
    bool slab_bottom = type == SECTION_SLAB || type == SECTION_UPSTAND;
    _Text(c, 10, 0, "Achsabstände oben/unten");
    // Where layers describe the top face, d_top is displayed in a cell of value 0; on a plate, or
    // with areas given, it is typed. The bottom distance follows the same rule with slab_bottom.
    _Value(c, 0, "d", "o", &m.d_top, "%6.1f", "cm", "d_top", Clamp_Nonnegative,
           bars && !slab_top ? Append_Page_Field(0) : c.cell);
    _Value(c, 1, "d", "u", &m.d_bottom, "%6.1f", "cm", "d_bottom", Clamp_Nonnegative,
           bars && !slab_bottom ? Append_Page_Field(0) : c.cell);
    _Cell(c, 1);
    c.y += c.line;
    if (!uni) {
        _Text(c, 10, 0, "Achsabstände links/rechts");
        _Value(c, 0, "d", "l", &m.d_left, "%6.1f", "cm", "d_left");
        _Value(c, 1, "d", "r", &m.d_right, "%6.1f", "cm", "d_right");
        c.y += c.line;
        *coordinates = true;
        return;
    }
    if (type != SECTION_SLAB) {
        _Text(c, 10, 0, "Achsabstand seitlich");
        _Value(c, 0, "d", "s", &m.d_side, "%6.1f", "cm", "d_side");
        _Hint(c, 330, 0, "nur Brandbemessung");
        c.y += c.line;
    }
    _Given_As(c, m);
    c.y += c.line;
    if (!m.base_on)
        return;
    if (bars) {
        // Right of the layer count "(nn Lagen)" of the row below.
        _Hint(c, 260, -c.line + 12, "Anzahl, Schnittigkeit, Abstand = 0: keine Bewehrung");
        // Top first, as on the page, although the top is face 1 and the bottom face 0.
        _Face_Bars(c, m, 1);
        _Face_Bars(c, m, 0);
        _Cell(c, 0);
    }
    const char *unit = type == SECTION_SLAB ? "cm²/m" : "cm²";
    _Text(c, 10, 0, "Längsbewehrung oben/unten");
    // The label reads top before bottom, so index 1 comes first. With bars given both areas are
    // only displayed, because the cell was set to 0 above.
    _Value(c, 0, "A", "so", &m.face_area[1], "%6.2f", unit, "face_area");
    _Value(c, 1, "A", "su", &m.face_area[0], "%6.2f", unit, "face_area");
    c.y += c.line;
    _Links(c, m, bars);
}

// The section picture in the column from x to right at the running y.
void _Picture(Column &c, Section_Model &m, int left, int right)
{
    View_Area_Add_Line(c.area, left, c.y, right, c.y, SCREEN_PALETTE.grey);
    Fit_Section_Picture(left, c.y + 10, right, c.y + 310, &m);
    // Valid only after Fit_Section_Picture, which places the picture in a space at most 300 high.
    // The box then takes the height found there; if that is 0, no box is added and only the
    // dividing line remains.
    int h = SECTION_PICTURE_FIT.picture_height;
    if (h > 0) {
        View_Area_Add_Custom_Box(c.area, left, c.y + 10, right, c.y + 10 + h, &m, Page1_Picture_Callback);
        c.y += h;
    }
    c.y += c.line;
}
} // namespace

int Mura_Importer_Available()
{
    // An unset or empty variable means there is no importer, as does a path that doesn't fit the
    // buffer. In these cases the button doesn't appear, and no message is given.
    const char *ziru = ORVGetEnv("ZIRU");
    if (!ziru || !*ziru)
        return 0;
    char path[PATH_NAME_MAX + 1], found[PATH_NAME_MAX + 1];
    if (!Path_Join(path, sizeof path, ziru, "K7-MURA\\mura.exe"))
        return 0;
    return Path_Find_Existing(path, found, sizeof found);
}

void Form_Page1_General(Section_Model *model, int area, int x, int *y, int line, int row, int width)
{
    // Without a model or a place to return y nothing is drawn, and no cells are appended.
    if (!model || !y)
        return;
    Section_Model &m = *model;
    // Must come before both columns, because their lists show the arrays filled here.
    _Build_Lists(m);
    const int start = *y;
    Column left{area, x, start, line, row, nullptr, SCREEN_PALETTE.black};
    _Cell(left, 1);
    // Starts in the left column's cell; both columns begin at the same y and run down
    // independently.
    Column right{area, x + width / 2, start, line, row, left.cell, SCREEN_PALETTE.black};
    const int half = x + width / 2;

    // Right column first: the type decides where the picture goes.
    Column &r = right;
    _Bold(r, 10, "Querschnittstyp");
    _List(r, 220, TYPE_LIST, 10, 7, &m.section_type);
    int type = m.section_type;
    if (type == SECTION_CIRCLE)
        View_Area_Add_Check_Box(area, half + 360, r.y, "Hohlquerschnitt", SCREEN_PALETTE.normal_text,
                                SCREEN_PALETTE.black, &m.hollow, r.cell);
    r.y += line;
    // Only these types leave the choice between uniaxial and biaxial design. For the others
    // Normalise_Input sets it: 1 for slab and circle, 0 for the polygon.
    if (type == SECTION_RECTANGLE || type == SECTION_T_BEAM || type == SECTION_UPSTAND || type == SECTION_I) {
        View_Area_Add_Radio(area, half + 30, r.y, "einachsige Bemessung",
                            m.uniaxial == 1 ? SCREEN_PALETTE.bold_text : SCREEN_PALETTE.normal_text,
                            SCREEN_PALETTE.black, 1, &m.uniaxial, r.cell);
        View_Area_Add_Radio(area, half + 230, r.y, "zweiachsige Bemessung",
                            m.uniaxial == 0 ? SCREEN_PALETTE.bold_text : SCREEN_PALETTE.normal_text,
                            SCREEN_PALETTE.black, 0, &m.uniaxial, r.cell);
        r.y += line;
    }
    bool coordinates = type == SECTION_POLYGON;
    if (type == SECTION_CIRCLE)
        _Circle(r, m);
    else if (type != SECTION_POLYGON)
        _Standard_Section(r, m, &coordinates);
    // Reached by the polygon directly and by biaxial sections through the flag set in
    // _Standard_Section. The block moves the right column's y itself.
    if (coordinates)
        Form_Section_Coordinates(&m, area, r.x + 10, &r.y, 210, 275, 180, x + width, 1);
    _Cell(r, 1);

    _Left_Column(left, m, width);
    _Cell(left, 1);

    // The picture: under the exchange buttons for sections given by
    // coordinates (the right column holds the table), else under the inputs.
    bool picture_left = type == SECTION_POLYGON ||
                        (type == SECTION_RECTANGLE && m.uniaxial != 1 && m.reinforcement_variant == 2);
    if (picture_left)
        _Picture(left, m, x, half - 10);
    else
        _Picture(right, m, half + 10, x + width);

    *y = std::max(left.y, right.y);
    // Drawn last, because its lower end is the larger y of the two columns, known only after the
    // picture has been placed.
    View_Area_Add_Line(area, half, start - line, half, *y, SCREEN_PALETTE.grey);
    // Leaves an editable cell as the last one on the page, whatever the final block of the columns
    // had set.
    Append_Page_Field(1);
}
