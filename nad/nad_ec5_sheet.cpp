// nad_ec5_sheet.cpp - the EN 1995 sheet of the annex editing, its rule
// switches, tile drawer, k_cr check function and copy (see nad_ec5_sheet.h).
//
// Section positions are given from each heading's y; the picture tiles of
// NAD\EC5WidukNads.bmp (all at x 0 of the bitmap, one below the other):
//   tile  width height top   section
//     1    368   130     0   Modifikationsbeiwerte, Table 3.1
//     2    368    95   142   Modifikationsbeiwerte, Table NA.1 index (b)
//     3    368    60   244   Verformungsbeiwerte
//     4    368   105   310   Verformungsgrenzwerte
//     5    368   123   418   Materialsicherheitsbeiwerte
//     6    376   157   540   Rissfaktor
//     7    376   129   700   Gebrauchstauglichkeit
//     8    376   112   832   Materialsicherheitsbeiwerte, fire
//     9    376   109   940   Torsion
// kcr_national and deflection_characteristic hold 1 for the first choice
// and 0 for the second (the store's coding; any value but 1 reads as the
// second choice).
#include "nad/nad_ec5_sheet.h"

#include "nad/nad_app_registry.h"
#include "nad/nad_flags.h"
#include "nad/nad_sheet_grid.h"
#include "platform/gui/dib.h"
#include "toolkit/view_area.h"

// Builds the EN 1995 sheet as a stack of sections running down one area. Nad_Ec5_Sheet refills the
// rule switches, clears the area and lets each shown section add its items at the current y, which
// Section then advances. The items hold addresses of record fields and of the statics below, so
// edits go straight into the caller's record. The k_cr check box hands over only its state, so the
// record and area of the latest build are remembered for it. A build therefore replaces the target
// of that check function.
int NAD_EC5_RULE_SHOWN[NAD_EC5_RULES] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
int NAD_EC5_SHEET_OPEN[NAD_EC5_RULES] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
// Inverse of kcr_national: checked (1) stands for the record's 0. Clause_Table refreshes it before
// adding the box, and Nad_Ec5_Kcr_Changed carries the state back into the record.
int NAD_EC5_KCR_CHECK = 0;

namespace {

struct Tile {
    int width, height, top;
};
// Indexed by tile number minus 1. A tile moved or resized in the bitmap needs its entry changed
// here, and the field offsets laid over it as well.
const Tile TILES[9] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},  {368, 105, 310}, {368, 123, 418},
                       {376, 157, 540}, {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};
// The tile int of each picture box (the drawer's user pointer).
int TILE_OF[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// The items receive this variable's address, so it has to outlive the build. One value serves
// every area that shows such a sheet.
int EDITABLE = 0;
int KCR_ACTIVE = 0; // the set's k_cr values: only while they are used

// The record of the last build and its area, for the k_cr check function.
Nad_Ec5_Params *SHOWN_RECORD = nullptr;
// The -1 is not looked up before the first build, because the null SHOWN_RECORD is tested first.
int SHOWN_AREA = -1;

const int *const R = NAD_EC5_RULE_SHOWN;
const int FONT_NOTE = 0x41006; // the sources above the pictures

// Carries what every item of one build needs. It is filled by position (area, record, black), so
// the member order matters, and p must not be null. The methods are const yet pass on writable
// addresses inside the record.
struct Sheet {
    int area;
    Nad_Ec5_Params *p;
    int black;

    void Field(int x, int y, double *value, const char *format = "%4.2f", int *activity = &EDITABLE) const
    {
        View_Area_Add_Float_Field(area, x, y, value, format, 0, black, activity);
    }
    // The tile number travels as the address of a TILE_OF element, because the drawer runs after
    // this call has returned and needs storage that lasts. The box corners do not scale the
    // picture: the drawer uses only the top left one.
    void Picture(int tile, int x0, int y0, int x1, int y1) const
    {
        View_Area_Add_Custom_Box(area, x0, y0, x1, y1, &TILE_OF[tile - 1], Nad_Ec5_Draw_Tile);
    }
    // Buttons with the same target form one choice, and own is the value a button stands for. The
    // callers pass blank texts, as the wording belongs to the picture beneath.
    void Radio(int x, int y, const char *text, int own, int *target) const
    {
        View_Area_Add_Radio(area, x, y, text, NAD_FONT_NORMAL, black, own, target, &EDITABLE);
    }

    // One section: heading at y, its contents when open; answers the next
    // heading's y.
    template <typename Contents>
    int Section(int y, int position, const char *title, int open_step, Contents contents) const
    {
        // The heading gets the address of the open state, which is read again at each build. A
        // closed section advances y by 25, an open one by open_step, so open_step has to cover the
        // lowest item in contents. From y 45, the material section leads to 70 closed and to 308
        // open.
        Nad_Sheet_Heading(area, y, title, &NAD_EC5_SHEET_OPEN[position]);
        if (!NAD_EC5_SHEET_OPEN[position])
            return y + 25;
        contents(y);
        return y + open_step;
    }

    void Material(int y) const
    {
        // The box reaches y + 153 and the next one starts at y + 148, but the pictures do not
        // collide: tile 5 is 123 high and ends at y + 136. Tile 8 then ends at y + 260, just
        // inside the open step of 263.
        Picture(5, 16, y + 13, 410, y + 153);
        Field(201, y + 49, &p->gamma_m_solid);
        Field(201, y + 71, &p->gamma_m_glulam);
        Field(201, y + 125, &p->gamma_m_accidental);
        Picture(8, 17, y + 148, 410, y + 288);
        Field(201, y + 183, &p->gamma_m_fire);
    }
    void Modification(int y) const
    {
        Nad_Sheet_Text(area, 16, y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", FONT_NOTE);
        Picture(1, 16, y + 35, 410, y + 175);
        // Fits the printed table with five rows 18 apart and three columns 54 apart: kmod[0][0] is
        // at (94, y + 86), kmod[4][2] at (202, y + 158).
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                Field(94 + 54 * j, y + 86 + 18 * i, &p->kmod[i][j]);
        Nad_Sheet_Text(area, 16, y + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", FONT_NOTE);
        Picture(2, 16, y + 195, 410, y + 285);
        // Despite its name, opt_spare_2 is in use: it is the switch for index (b) of Table NA.1.
        View_Area_Add_Check_Box(area, 38, y + 208, "                                   ", NAD_FONT_NORMAL, black,
                                &p->opt_spare_2, &EDITABLE);
    }
    void Creep(int y) const
    {
        Nad_Sheet_Text(area, 16, y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", FONT_NOTE);
        Picture(3, 16, y + 35, 410, y + 175);
        for (int i = 0; i < 3; ++i)
            Field(92 + 54 * i, y + 87, &p->kdef[i]);
    }
    void Deflection_Limits(int y) const
    {
        Nad_Sheet_Text(area, 16, y + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:", FONT_NOTE);
        Picture(4, 16, y + 35, 410, y + 140);
        // One row per limit and two columns per row, so the last pair, w_net_fin_limit, sits at y
        // + 132. The order of the array must match the printed rows.
        double *limits[3] = {p->w_inst_limit, p->w_fin_limit, p->w_net_fin_limit};
        for (int i = 0; i < 3; ++i) {
            Field(106, y + 90 + 21 * i, &limits[i][0], "%3.0f");
            Field(170, y + 90 + 21 * i, &limits[i][1], "%3.0f");
        }
    }
    void Crack_Factor(int y) const
    {
        Picture(6, 16, y + 10, 410, y + 170);
        Radio(114, y + 73, "        ", 1, &p->kcr_national);
        Radio(114, y + 116, "        ", 0, &p->kcr_national);
        // These two fields follow KCR_ACTIVE instead of EDITABLE, since the values count only
        // while the first choice (1) is set.
        Field(187, y + 72, &p->kcr_solid_glulam, "%4.2f", &KCR_ACTIVE);
        Field(187, y + 90, &p->kcr_other, "%4.2f", &KCR_ACTIVE);
    }
    void Torsion(int y) const
    {
        Picture(9, 16, y + 10, 410, y + 170);
        Field(290, y + 90, &p->kshape_factor);
        Field(290, y + 108, &p->kshape_max);
    }
    void Net_Deflection(int y) const
    {
        Picture(7, 16, y + 10, 410, y + 140);
        Radio(160, y + 94, "                  ", 1, &p->deflection_characteristic);
        Radio(160, y + 115, "                  ", 0, &p->deflection_characteristic);
    }
    void Buckling(int y) const
    {
        Nad_Sheet_Text(area, 16, y + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)", FONT_NOTE);
        // The run of blanks in the text leaves room for the field placed at x 76.
        Nad_Sheet_Text(area, 16, y + 45, "Faktor                   (nur für Brettschichtholz)", NAD_FONT_NORMAL);
        Field(76, y + 45, &p->nci_6_3_3_factor);
    }

    // Clause table rows: y is the row's baseline.
    void Row(int y, int height, const char *clause, const char *symbol, const char *explanation) const
    {
        Nad_Ec5_Sheet_Row(area, y, height, clause, symbol, explanation, NAD_FONT_SMALL);
    }
    // The symbol and the field are added after the row, so they lie over its bands.
    void Gamma(int y, double *value, const char *explanation, const char *clause = nullptr) const
    {
        Row(y, 18, clause, nullptr, explanation);
        Nad_Sheet_Symbol(area, 67, y, "└", "M", 75);
        View_Area_Add_Float_Field(area, 136, y, value, "%5.2f", 0, black, &EDITABLE);
    }
    // An option's text in the symbol column (small font) and its check box.
    void Option_Box(int y, const char *text, int *option) const
    {
        Nad_Sheet_Text(area, 67, y, text, NAD_FONT_SMALL);
        View_Area_Add_Check_Box(area, 62, y, "", NAD_FONT_NORMAL, black, option, &EDITABLE);
    }
    // A clause row with the explanation and the option row below it (with
    // a second explanation line, if any).
    void Option(int y, const char *clause, const char *sub_clause, const char *text, const char *explanation,
                const char *sub_explanation, int *option) const
    {
        // Takes 23 + 18 = 41 in height, which is why the options in Clause_Table start at c + 396,
        // c + 437 and c + 478. A caller has to keep that distance itself, as nothing is returned.
        Row(y, 23, clause, nullptr, explanation);
        Row(y + 23, 18, sub_clause, nullptr, sub_explanation);
        Option_Box(y + 23, text, option);
    }

    // Offsets are fixed distances from the heading's y and are not chained from row to row.
    // Inserting a row means shifting every offset after it, in both branches if it stands above c
    // + 360.
    void Clause_Table(int c) const
    {
        Nad_Sheet_Column_Header(area, c + 15);
        Row(c + 75, 23, "2.3.1.2", nullptr, "Zuordnung von Einwirkungen zu");
        Row(c + 98, 23, "(2)P", nullptr, "Klassen der Lasteinwirkungsdauer");
        Option_Box(c + 98, "Tabelle NA.1 anwenden", &p->opt_table_na1);
        Row(c + 121, 23, "2.4.1", nullptr, "Teilsicherheitsbeiwerte");
        Gamma(c + 144, &p->gamma_m_solid, "Vollholz", "Tab. 2.3");
        struct Named {
            double *value;
            const char *name;
        };
        // The order here is the order on the sheet. Eleven rows of 18 from c + 162 put the last at
        // c + 342, so both branches below start at c + 360. A twelfth entry would run into them.
        const Named rows[11] = {{&p->gamma_m_glulam, "Brettschichtholz"},
                                {&p->gamma_m_clt, "Brettsperrholz"},
                                {&p->gamma_m_lvl, "LVL, Sperrholz, OSB"},
                                {&p->gamma_m_particle, "Spanplatten"},
                                {&p->gamma_m_hard_fibre, "Harte Faserplatten"},
                                {&p->gamma_m_medium_fibre, "Mittelharte Faserplatten"},
                                {&p->gamma_m_mdf, "MDF-Faserplatten"},
                                {&p->gamma_m_soft_fibre, "Weiche Faserplatten"},
                                {&p->gamma_m_connections, "Verbindungen"},
                                {&p->gamma_m_punched_plates, "Nagelplatten"},
                                {&p->gamma_m_accidental, "Außergewöhnliche Kombinationen"}};
        for (int k = 0; k < 11; ++k)
            Gamma(c + 162 + 18 * k, rows[k].value, rows[k].name);

        // A set with base number 0 shows its two k_cr values directly. Any other base number
        // brings the further factors and the switches for the German rules, with k_cr reduced to a
        // check box.
        if (p->base_number != 0) {
            // Must be set before the box is added, so that it opens with the record's state:
            // kcr_national 1 gives 0, any other value gives 1.
            NAD_EC5_KCR_CHECK = p->kcr_national == 1 ? 0 : 1;
            Gamma(c + 360, &p->gamma_m_steel_connections, "Stahl in Verbindungen");
            Gamma(c + 378, &p->gamma_m_gypsum, "Gipskarton, etc.");
            Option(c + 396, "3.1.3", nullptr, "Tabelle NA.4 anwenden", "Modifikationsbeiwerte", nullptr,
                   &p->opt_table_na4);
            Option(c + 437, "8.3.2", nullptr, "Tabelle NA.15 anwenden", "fax, fhead für profilierte Nägel", nullptr,
                   &p->opt_table_na15);
            Option(c + 478, "8.3.1.2", "(2)P", "NA.11 anwenden", "Holz-Holz-Nagelverbindungen",
                   "Einschlagtiefen > 4 d", &p->opt_na11);
            Row(c + 524, 23, "6.1.7", nullptr, "GZT: Schub");
            Row(c + 547, 18, "(2)", nullptr, nullptr);
            View_Area_Add_Check_Box(area, 62, c + 547, "   cr nach NA-DE anwenden", NAD_FONT_NORMAL, black,
                                    &NAD_EC5_KCR_CHECK, &EDITABLE);
            // Keep this directly behind the check box, as the call names no item. Shows_Kcr_Check
            // later recognises the sheet by this very function pointer.
            View_Area_Set_Field_Check(area, Nad_Ec5_Kcr_Changed);
            // Fills the blanks at the start of the box's label, so that the two texts read as k
            // with a lowered cr.
            Nad_Sheet_Text(area, 67, c + 547, "k");
            Option(c + 565, "8.5.3", "(2)", "Gewindestangen nach NA-DE", "Gewindestangen zulassen", nullptr,
                   &p->opt_threaded_rods);
            Option(c + 606, "6.3.3", "(7)", "Biegedrillknicken nach NA-DE", "Biegedrillknicknachweis", nullptr,
                   &p->opt_national_methods);
            Option(c + 647, "8.2.4", "(1)", "Vereinfachtes Verfahren nach NA-DE", "Verbindungsmittel", nullptr,
                   &p->opt_simplified_fasteners);
            Row(c + 688, 23, "9.2.4.2", nullptr, "Wandscheiben Verfahren A");
            struct Wall {
                const char *text, *explanation;
                int *option;
            };
            const Wall walls[4] = {{"NA.20 anwenden", "Abminderung d. Tragfähigkeit", &p->opt_wall_reduction},
                                   {"NA.21 anwenden", "Erhöhung d. Tragfähigkeit", &p->opt_wall_increase},
                                   {"NA.8.1.6 anwenden", "Zugverbindungen", &p->opt_tension_reduction},
                                   {"NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &p->opt_hole_oversize}};
            for (int k = 0; k < 4; ++k) {
                // The four rows lie at c + 711, 734, 757 and 780, the first one 23 below the
                // clause row.
                const int y = c + 711 + 23 * k;
                Row(y, 23, nullptr, nullptr, walls[k].explanation);
                Option_Box(y, walls[k].text, walls[k].option);
            }
        } else {
            Row(c + 360, 23, "6.1.7", nullptr, "GZT: Schub");
            Row(c + 383, 18, "(2)", nullptr, "Voll- und Brettschichtholz");
            Nad_Sheet_Symbol(area, 67, c + 383, "k", "cr", 75);
            // Here the fields depend on EDITABLE alone, so they can be edited whatever
            // kcr_national holds, unlike those in Crack_Factor.
            View_Area_Add_Float_Field(area, 136, c + 383, &p->kcr_solid_glulam, "%5.2f", 0, black, &EDITABLE);
            Row(c + 401, 18, nullptr, nullptr, "Andere");
            Nad_Sheet_Symbol(area, 67, c + 401, "k", "cr", 75);
            View_Area_Add_Float_Field(area, 136, c + 401, &p->kcr_other, "%5.2f", 0, black, &EDITABLE);
        }
    }
};

// 1 when area still shows a sheet built with the k_cr check function.
bool Shows_Kcr_Check(int area)
{
    // The area may be gone or may have been refilled with something else, so its present items are
    // searched instead of relying on the remembered number. A sheet whose clause table is closed
    // has no such item either.
    const View_Area *a = View_Area_Of(area);
    for (const View_Area_Item *it = a ? a->items_head : nullptr; it; it = it->next)
        if (it->check == Nad_Ec5_Kcr_Changed)
            return true;
    return false;
}

} // namespace

void Nad_Ec5_Rule_Flags()
{
    // Starting from all shown lets the branches below only switch positions off, and clears what
    // an earlier call left behind.
    for (int &shown : NAD_EC5_RULE_SHOWN)
        shown = 1;
    const int number = Nad_App_Lookup();
    if (Nad_App_Has_Flags() == 1) {
        // Reduces whatever the flag lookup answers to 0 or 1.
        for (int p = 0; p < NAD_EC5_RULES; ++p)
            NAD_EC5_RULE_SHOWN[p] = Nad_Rule_Shown(5, p) != 0;
        return;
    }
    if (NAD_SHOW_ALL_RULES)
        return;
    switch (number) {
    case 220: NAD_EC5_RULE_SHOWN[7] = NAD_EC5_RULE_SHOWN[8] = 0; break;
    case 242: NAD_EC5_RULE_SHOWN[7] = 0; break;
    // These programs get the clause table alone, so the title line, which hangs on position 0,
    // disappears too.
    case 73:
    case 74:
    case 75:
    case 76:
        for (int p = 0; p < NAD_EC5_RULES; ++p)
            NAD_EC5_RULE_SHOWN[p] = p == 7;
        break;
    default: break;
    }
}

int Nad_Ec5_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                      const char *explanation, int font)
{
    return Nad_Sheet_Row(area, y, height, clause, symbol, explanation, font, 10, true);
}

void Nad_Ec5_Draw_Tile(int x0, int y0, int, int, void *tile)
{
    if (!tile)
        return;
    const int n = *static_cast<const int *>(tile);
    if (n < 1 || n > 9)
        return;
    const Tile &t = TILES[n - 1];
    char path[4096];
    Nad_Picture_Path("EC5WidukNads.bmp", path, sizeof path);
    // Source and target have the same size, so nothing is stretched. Tile 3 copies bitmap rows 244
    // to 304 onto y0 to y0 + 60.
    pxDrawPartialTransparentDIB(path, 0, t.top, t.width, t.top + t.height, x0, y0, x0 + t.width, y0 + t.height, 201,
                                -1, 255, 251, 240);
}

int Nad_Ec5_Kcr_Changed(double *, int state)
{
    // The record belongs to the caller and may have been released once its sheet is replaced, so
    // it is touched only while the area still carries this check function. After a miss, further
    // calls stop at the null test until the next build.
    if (!SHOWN_RECORD || !Shows_Kcr_Check(SHOWN_AREA)) {
        SHOWN_RECORD = nullptr; // the sheet is gone: its record may be too
        return 0;
    }
    // Inverts back: checked stores 0 (German formulas), unchecked stores 1 (the set's own values).
    SHOWN_RECORD->kcr_national = state != 0 ? 0 : 1;
    return 0;
}

int Nad_Ec5_Sheet(int area, Nad_Ec5_Params *record, int editable)
{
    // Comes first because every section below asks R.
    Nad_Ec5_Rule_Flags();
    // Stored even when null, so that a build without a record also drops the previous one.
    SHOWN_RECORD = record;
    SHOWN_AREA = area;
    EDITABLE = editable != 0 ? 1 : 0;
    View_Area_Clear(area);
    if (!record) {
        View_Area_Finish(area);
        return 0;
    }
    // Taken once per build. A later switch of kcr_national does not change it here until the sheet
    // is built again.
    KCR_ACTIVE = EDITABLE && record->kcr_national == 1;
    const Sheet s{area, record, Nad_Sheet_Colours_Get().black};
    int y = 20;
    if (R[0]) {
        Nad_Sheet_Text(area, 6, 20, "Parameter für alle torm-Stabwerksprogramme", 0x21004);
        y += 25;
    }
    if (R[1])
        y = s.Section(y, 1, "Materialsicherheitsbeiwerte", 263, [&](int h) { s.Material(h); });
    if (R[2])
        y = s.Section(y, 2, "Modifikationsbeiwerte", 310, [&](int h) { s.Modification(h); });
    if (R[3])
        y = s.Section(y, 3, "Verformungsbeiwerte", 120, [&](int h) { s.Creep(h); });
    if (R[4])
        y = s.Section(y, 4, "Verformungsgrenzwerte", 165, [&](int h) { s.Deflection_Limits(h); });
    if (R[5])
        y = s.Section(y, 5, "Tragfähigkeit: Rissfaktor", 185, [&](int h) { s.Crack_Factor(h); });
    // Torsion has position 8 but is placed between 5 and 6: the order on the sheet is that of
    // these statements, not of the rule numbers.
    if (R[8])
        y = s.Section(y, 8, "Tragfähigkeit: Nachweis der Torsionsspannungen", 140, [&](int h) { s.Torsion(h); });
    if (R[6])
        y = s.Section(y, 6, "Gebrauchstauglichkeit: 3. Teilnachweis", 160, [&](int h) { s.Net_Deflection(h); });
    // Position 0 rules both the title line at the top and this section near the end.
    if (R[0])
        y = s.Section(y, 0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", 65,
                      [&](int h) { s.Buckling(h); });
    if (R[7]) {
        const int c = y;
        View_Area_Add_Filled_Rect(area, 4, c + 2, 382, c + 21, Nad_Sheet_Colours_Get().heading);
        // A null activity instead of &EDITABLE keeps the opening of the table independent of
        // whether the values may be edited.
        View_Area_Add_Check_Box(area, 26, c + 15, "EN 1995-1-1 (Eurocode 5, Grundnorm)", NAD_FONT_BOLD, s.black,
                                &NAD_EC5_SHEET_OPEN[7], nullptr);
        if (NAD_EC5_SHEET_OPEN[7])
            s.Clause_Table(c);
    }
    View_Area_Finish(area);
    return 0;
}

void Nad_Ec5_Copy(Nad_Ec5_Params *dst, const Nad_Ec5_Params *src)
{
    if (!dst || !src)
        return;
    // The assignment below overwrites the whole record, so the target's own layout version is
    // saved first and put back afterwards.
    const int layout = dst->layout_version;
    *dst = *src;
    dst->layout_version = layout;
}
