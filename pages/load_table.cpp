// load_table.cpp - the design internal-force tables of pages 2 to 8 and
// their transfer to and from the model (load_table.h).
#include "pages/load_table.h"

#include <algorithm>
#include <cstring>

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/mem_alloc.h"
#include "frame/screen_palette.h"
#include "frame/tool_launch.h"
#include "pages/page_field_ranges.h"
#include "platform/gui/colour.h"
#include "toolkit/list_table.h"
#include "toolkit/picture_buttons.h"
#include "toolkit/view_area.h"

// Shows the internal forces of one check kind as an editable list table and carries the rows back
// into the model. Form_Load_Table_Section draws title, unit choice and buttons, then opens the
// table; opening first stores a table of that kind that is still open, then rebuilds the rows from
// the model. Rows hold values in the displayed unit, the model holds N and N*mm. Unit, column
// switches and place are globals shared by all tables, so they have to be set for a kind before
// its table is created, drawn or read back. A negative handle marks a kind with no open table.
int LOAD_TABLE_HANDLES[LOAD_TABLE_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
// Unit in which the rows were filled. It is kept apart from the model's load_unit, which the
// choice list can change while the rows still hold numbers in the old unit.
int LOAD_TABLE_UNIT = 0;
int LOAD_TABLE_SHEAR_COLUMNS = 0;
int LOAD_TABLE_TORSION_COLUMN = 0;
int LOAD_TABLE_LATERAL_OFF = 0;
int LOAD_TABLE_TAKEN_OVER = 0;
// Where Load_Table_Create_Empty puts the next table; Load_Table_Open sets it just before.
Load_Table_Place LOAD_TABLE_PLACE = {-1, 0, 0, LOAD_TABLE_ROW_HEIGHT};
// -1 means not asked yet; the first section drawn replaces it by 0 or 1, and the answer is then
// kept.
int SELECTION_TOOL_AVAILABLE = -1;
int COMPONENT_IMPORT_REQUEST[LOAD_TABLE_COUNT] = {};
int TEXT_IMPORT_REQUEST[LOAD_TABLE_COUNT] = {};
int CLEAR_TABLE_REQUEST[LOAD_TABLE_COUNT] = {};

namespace {
// Activity of the cells: the cells live as long as the page's items, and a
// table has up to 10000 rows, more than the page's field table holds.
int CELL_ACTIVE = 1;
int CELL_INACTIVE = 0;

// Unit choice (7 characters wide, black).
View_Area_Choice UNIT_CHOICES[3] = {{0, "kN / kNm "}, {0, "kN / kNcm"}, {0, "N / Nm   "}};

// x of the six number cells and of the name field, relative to a row's x.
const int CELL_X[6] = {47, 129, 211, 293, 375, 457};
const int NAME_X = 539;

// Indexed by the check kind. The two null entries are not reached, because _Title answers those
// kinds before it looks here.
const char *const TITLES[8] = {
    "Schnittgrößen im Grenzzustand der Tragfähigkeit (i.A. ständige und veränderliche "
    "Bemessungssituation)",
    "Schnittgrößen im Grenzzustand der Tragfähigkeit (außergewöhnliche Bemessungssituation für den "
    "Brandfall)",
    "Schnittgrößen im Grenzzustand der Gebrauchstauglichkeit (i.A. seltene Einwirkungskombination)",
    "Schnittgrößen im Grenzzustand der Gebrauchstauglichkeit (i.A. quasiständige "
    "Einwirkungskombination)",
    nullptr, // by the tightness options
    nullptr, // by the fatigue method
    "Schnittgrößen für den Sicherheitsnachweis",
    "Schnittgrößen für den Dehnungszustand",
};

const char *_Title(const Section_Model *m, int kind)
{
    if (kind == CHECK_TIGHTNESS) {
        if (m->tight_kind == 1)
            return "Schnittgrößen der Dichtigkeits-Bemessungssituation (i.A. ständige und "
                   "veränderliche Einwirkungen)";
        // Reached only when tight_kind is not 1, so the design situation takes precedence over the
        // kind of proof.
        if (m->tight_proof == 1)
            return "Schnittgrößen im Grenzzustand der Gebrauchstauglichkeit (i.A. häufige "
                   "Einwirkungskombination)";
        return "Schnittgrößen im Grenzzustand der Gebrauchstauglichkeit (i.A. seltene (charakt.) "
               "Einwirkungskombination)";
    }
    if (kind == CHECK_FATIGUE)
        return m->fatigue_method == 1
                   ? "Schnittgrößen im Grenzzustand der Gebrauchstauglichkeit (i.A. häufige "
                     "Einwirkungskombination)"
                   : "Schnittgrößen der Ermüdungs-Bemessungssituation (zyklische und nicht "
                     "zyklische Einwirkungen)";
    return kind >= 0 && kind < 8 ? TITLES[kind] : "";
}
} // namespace

// Fills the name to its full width with blanks and ends it with a zero, so the array needs
// LOAD_TABLE_NAME_WIDTH + 1 characters. A longer text is cut; a null text gives a blank name.
void Load_Table_Set_Name(Load_Table_Row *row, const char *text)
{
    if (!row)
        return;
    size_t n = text ? strnlen(text, LOAD_TABLE_NAME_WIDTH) : 0;
    std::memcpy(row->name, text ? text : "", n);
    std::memset(row->name + n, ' ', LOAD_TABLE_NAME_WIDTH - n);
    row->name[LOAD_TABLE_NAME_WIDTH] = '\0';
}

// Converts from N and N*mm to the given unit; Load_Table_To_Model is the way back and has to use
// the same unit.
void Load_Table_Row_From_Model(const Load_Combination *from, Load_Table_Row *to, int unit)
{
    if (!from || !to)
        return;
    const double f = Load_Force_Factor(unit), mm = Load_Moment_Factor(unit);
    Load_Table_Set_Name(to, from->name);
    to->n = f * from->n;
    to->m_y = mm * from->m_y;
    to->v_z = f * from->v_z;
    to->m_z = mm * from->m_z;
    to->v_y = f * from->v_y;
    to->t = mm * from->t;
}

// Sets which columns can be edited and which are stored. The switches are shared by all kinds, so
// this has to run again for a kind before its table is drawn or stored. A null model turns the
// torsion and lateral switches off.
void Load_Table_Set_Columns(const Section_Model *m, int kind)
{
    LOAD_TABLE_SHEAR_COLUMNS = kind == CHECK_BENDING || kind == CHECK_FATIGUE;
    LOAD_TABLE_TORSION_COLUMN = kind == CHECK_BENDING && m && m->section_type != SECTION_SLAB;
    LOAD_TABLE_LATERAL_OFF = m && m->uniaxial && m->section_type != SECTION_CIRCLE;
}

// Only the safety and strain checks can take their forces from another check, and only while the
// check itself is switched on as well.
int Load_Table_Is_Taken_Over(const Section_Model *m, int kind)
{
    if (!m)
        return 0;
    if (kind == CHECK_SAFETY)
        return m->check_safety && m->safety_take_forces ? 1 : 0;
    if (kind == CHECK_STRAIN)
        return m->check_strain && m->strain_take_forces > 0 ? 1 : 0;
    return 0;
}

void Form_Load_Table_Section(Section_Model *m, int area, int x, int *y, int, int, int, int kind)
{
    if (!m || !y || kind < 0 || kind >= LOAD_TABLE_COUNT)
        return;
    if (SELECTION_TOOL_AVAILABLE < 0)
        SELECTION_TOOL_AVAILABLE = Check_SgWahl_Installed() ? 1 : 0;
    const Screen_Palette &p = SCREEN_PALETTE;
    // The unit choice right of the table's title, moved further right behind
    // a long title (the fire design's); the list's frame starts 7 pixels
    // left of its text, clear of the label.
    const int title_right = View_Area_Text_Width(p.bold_text, _Title(m, kind)) + 1;
    // A title ending at 500 leaves the unit choice at x + 660; one 700 pixels wide gives
    // title_right 701 and moves it to x + 713.
    const int unit_x = x + std::max(660, title_right + 12);
    View_Area_Add_Text(area, unit_x, *y, "Kräfte / Momente in ", p.normal_text, p.black, 0);
    // Bound straight to the model's unit, so the open table's numbers and load_unit can disagree
    // until the table is reopened.
    View_Area_Add_Choice_List(area, unit_x + 137, *y, UNIT_CHOICES, p.normal_text, 7, 3, &m->load_unit,
                              &CELL_ACTIVE);
    View_Area_Add_Text(area, x, *y, _Title(m, kind), p.bold_text, p.black, 0);
    const int white = Nearest_RGB_Color(255, 255, 255);
    if (Load_Table_Is_Taken_Over(m, kind)) {
        // Forces taken over after every edit: neither import nor clear
        // would last beyond the next edit.
        COMPONENT_IMPORT_REQUEST[kind] = TEXT_IMPORT_REQUEST[kind] = CLEAR_TABLE_REQUEST[kind] = 0;
        *y += 20;
    } else if (SELECTION_TOOL_AVAILABLE == 1) {
        *y += 35;
        // "Schnittgrößen aus <picture> Bauteil importieren": the picture
        // between two texts (blanks in one text leave a gap as wide as
        // the font's blanks, narrower than the picture), the button right
        // of the second text.
        View_Area_Add_Text(area, x, *y, "Schnittgrößen aus", p.normal_text, p.black, 0);
        View_Area_Add_Picture(area, "RodO7.bmp", x + 115, *y - 12, x + 170, *y + 2, white);
        View_Area_Add_Text(area, x + 175, *y, "Bauteil importieren", p.normal_text, p.black, 0);
        View_Area_Add_Bitmap_Button(area, x + 300, *y - 17, 51, 33, "SniGrImportButton.bmp", 0, white, 18,
                                    "Schnittgrößenimport aus\nK7-LORB² (2D-Rahmen)\nK7-DAXI² (3D-Stabtragwerk)",
                                    1, &COMPONENT_IMPORT_REQUEST[kind], &CELL_ACTIVE);
        View_Area_Add_Text(area, x + 360, *y, "Schnittgrößen aus Text-Datei einlesen", p.normal_text, p.black, 0);
        View_Area_Add_Bitmap_Button(area, x + 595, *y - 23, 51, 36, "SniGrImportButton.bmp", 76, white, 18,
                                    "Schnittgrößen\naus Text-Datei\neinlesen", 1, &TEXT_IMPORT_REQUEST[kind],
                                    &CELL_ACTIVE);
        View_Area_Add_Text(area, x + 730, *y, "Tabelle löschen", p.normal_text, p.black, 0);
        View_Area_Add_Bitmap_Button(area, x + 830, *y - 23, 51, 36, "SniGrImportButton.bmp", 36, white, 18,
                                    "Tabelle löschen", 1, &CLEAR_TABLE_REQUEST[kind], &CELL_ACTIVE);
        *y += 20;
    } else {
        // The import buttons are not drawn in this branch, so a request left over from an earlier
        // drawing is cleared. The clear request keeps its value because its button is drawn below.
        COMPONENT_IMPORT_REQUEST[kind] = TEXT_IMPORT_REQUEST[kind] = 0;
        *y += 5;
        View_Area_Add_Filled_Rect(area, x + 715, *y, x + 840, *y + 19, p.light_yellow);
        Add_Action_Button(area, x + 740, *y + 14, &CLEAR_TABLE_REQUEST[kind], "Tabelle löschen", 0);
        *y += 19 + 10;
    }
    // Comes last because the table starts at the y that the branch above has moved down: by 20, 55
    // or 34 pixels.
    Load_Table_Open(m, area, x, y, 0, kind);
}

// Needs LOAD_TABLE_PLACE and LOAD_TABLE_TAKEN_OVER set beforehand. It overwrites the kind's handle
// without freeing the table behind it, so the caller has to store and free that one first. On
// failure it returns -1 and leaves the handle as it was.
int Load_Table_Create_Empty(int kind)
{
    const Load_Table_Place &g = LOAD_TABLE_PLACE;
    int t = List_Table_Create(g.area, g.y, g.x + 5, g.x + 925, g.row_height, sizeof(Load_Table_Row),
                              Load_Table_Draw_Row);
    if (t < 0)
        return -1;
    Load_Table_Row blank{};
    // The name is padded here as well, so the template row has the same blank-filled name as rows
    // built from the model.
    Load_Table_Set_Name(&blank, "");
    List_Table_Set_Template_Row(t, &blank);
    List_Table_Set_Row_Button(t, LIST_TABLE_NUMBER, -3, 10);
    // Forces taken over from another check are display only, so their rows get a number but no
    // buttons to delete, duplicate or append.
    if (!LOAD_TABLE_TAKEN_OVER) {
        List_Table_Set_Row_Button(t, LIST_TABLE_DELETE, 0, -2);
        List_Table_Set_Row_Button(t, LIST_TABLE_DUPLICATE, 19, -2);
        List_Table_Set_Row_Button(t, LIST_TABLE_APPEND, 3, -2);
    }
    List_Table_Set_Max_Rows(t, LOAD_TABLE_MAX_ROWS);
    if (kind >= 0 && kind < LOAD_TABLE_COUNT)
        LOAD_TABLE_HANDLES[kind] = t;
    return t;
}

void Load_Table_Open(Section_Model *m, int area, int x, int *y, int, int kind)
{
    if (!m || !y || kind < 0 || kind >= LOAD_TABLE_COUNT)
        return;
    // A table of the kind still open from the last drawing keeps what the
    // user typed: into the model first, in the unit it was opened with.
    if (LOAD_TABLE_HANDLES[kind] >= 0) {
        // Load_Table_To_Model reads the column switches. With those of another kind it could store
        // shear or torsion as 0 here.
        Load_Table_Set_Columns(m, kind);
        // The rows have to be read before the table is freed, and the handle is reset after that
        // so that nothing reaches the freed table.
        Load_Table_To_Model(kind, &m->load_count[kind], &m->loads[kind]);
        List_Table_Free(LOAD_TABLE_HANDLES[kind]);
        LOAD_TABLE_HANDLES[kind] = -1;
    }
    Load_Table_Set_Columns(m, kind);
    // LOAD_TABLE_UNIT is changed only after the old rows were stored. 5 kN typed before a switch
    // to N / Nm goes into the model as 5000 N and comes back as 5000.0.
    const int unit = m->load_unit;
    const int slab = m->section_type == SECTION_SLAB;
    const int white = Nearest_RGB_Color(255, 255, 255);
    View_Area_Add_Picture(area, "EC2_bemlasten0.bmp", x, *y, x + 925, *y + 65, white);
    // A unit outside 0 to 2 has no picture of its own and would index past the arrays.
    if (unit >= 0 && unit <= 2) {
        static const char *const PLAIN[3] = {"EC2_bemlasten0_1.bmp", "EC2_bemlasten0_2.bmp", "EC2_bemlasten0_3.bmp"};
        static const char *const SLAB[3] = {"EC2_bemlasten0_1p.bmp", "EC2_bemlasten0_2p.bmp",
                                            "EC2_bemlasten0_3p.bmp"};
        View_Area_Add_Picture(area, slab ? SLAB[unit] : PLAIN[unit], x, *y, x + 890, *y + 65, white);
    }

    // The table starts 5 pixels below the 65 pixel high heading.
    LOAD_TABLE_PLACE = {area, x, *y + 70, LOAD_TABLE_ROW_HEIGHT};
    LOAD_TABLE_UNIT = unit;
    // Has to be known before the table is created, since it decides on the row buttons, and before
    // drawing, since it locks the cells.
    LOAD_TABLE_TAKEN_OVER = Load_Table_Is_Taken_Over(m, kind);
    // If no table can be created, *y stays at the top of the heading pictures.
    int t = Load_Table_Create_Empty(kind);
    if (t < 0)
        return;
    // A count without records is treated as an empty list.
    const int n = m->loads[kind] ? m->load_count[kind] : 0;
    for (int i = 0; i < n && i < LOAD_TABLE_MAX_ROWS; ++i) {
        Load_Table_Row row{};
        Load_Table_Row_From_Model(&m->loads[kind][i], &row, unit);
        List_Table_Append_Row(t, &row);
    }
    List_Table_Draw(t);
    // Uses the table's own row count and not n, so the picture below follows what the table really
    // holds.
    const int top = *y + 70 + LOAD_TABLE_ROW_HEIGHT * List_Table_Row_Count(t) + 25;
    View_Area_Add_Picture(area, "EC2_bemlasten0_pic.bmp", 560, top, 940, top + 380, white);
    *y = top + 380;
}

// Draws one row by binding the fields to the record itself: typed values land directly in the row,
// still in the displayed unit, and reach the model only through Load_Table_To_Model.
int Load_Table_Draw_Row(int, int area, int x, int y, void *record)
{
    Load_Table_Row *r = static_cast<Load_Table_Row *>(record);
    if (!r)
        return 1;
    const Screen_Palette &p = SCREEN_PALETTE;
    const bool editable = !LOAD_TABLE_TAKEN_OVER;
    // The order is n, m_y, v_z, m_z, v_y, t, as in CELL_X. The arrays of values, row names and
    // factors below have to keep it, otherwise a cell would edit one force under the limits of
    // another.
    const bool active[6] = {editable, editable, editable && LOAD_TABLE_SHEAR_COLUMNS != 0,
                            editable && !LOAD_TABLE_LATERAL_OFF,
                            editable && LOAD_TABLE_SHEAR_COLUMNS && !LOAD_TABLE_LATERAL_OFF,
                            editable && LOAD_TABLE_TORSION_COLUMN != 0};
    double *values[6] = {&r->n, &r->m_y, &r->v_z, &r->m_z, &r->v_y, &r->t};
    // The values of the input file, held in N and N*mm, shown in the unit
    // the table was opened with.
    static const char *const ROWS[6] = {"load_n", "load_m_y", "load_v_z", "load_m_z", "load_v_y", "load_t"};
    const double force = Load_Force_Factor(LOAD_TABLE_UNIT), moment = Load_Moment_Factor(LOAD_TABLE_UNIT);
    const double shown_per_stored[6] = {force, moment, force, moment, force, moment};
    for (int c = 0; c < 6; ++c) {
        View_Area_Add_Float_Field(area, x + CELL_X[c], y + 10, values[c], "%8.1f", p.normal_text,
                                  active[c] ? p.blue : p.silver, active[c] ? &CELL_ACTIVE : &CELL_INACTIVE);
        // Applies to the field added just before. The factor brings the input file's limits into
        // the displayed unit, so a limit in N is compared with a number in kN correctly.
        Page_Field_Row(area, ROWS[c], shown_per_stored[c]);
    }
    // Ends the name inside its array before the text field gets it, whatever the record held
    // there.
    r->name[LOAD_TABLE_NAME_WIDTH] = '\0';
    View_Area_Add_Text_Field(area, x + NAME_X, y + 10, r->name, p.normal_text, editable ? p.blue : p.silver,
                             editable ? &CELL_ACTIVE : &CELL_INACTIVE);
    return 1;
}

// Builds a new record array from the rows and hands it to the caller, who owns it from then on;
// the old array is freed, so pointers into it must not be kept. Returns 0, with count and records
// untouched, when an argument is invalid or no table is open.
int Load_Table_To_Model(int kind, int *count, Load_Combination **records)
{
    if (kind < 0 || kind >= LOAD_TABLE_COUNT || !count || !records)
        return 0;
    const int t = LOAD_TABLE_HANDLES[kind];
    if (!List_Table_Of(t))
        return 0;
    // Table -> model: kN to N, kNm / kNcm / Nm to N*mm (any other unit 1).
    const int u = LOAD_TABLE_UNIT;
    // The unit the rows were filled in counts, not the model's current one: 12.5 kN gives 12500 N,
    // 3 kNm gives 3000000 N*mm and 2 kNcm gives 20000 N*mm.
    const double to_force = u == 0 || u == 1 ? 1000.0 : 1.0;
    const double to_moment = u == 0 ? 1000000.0 : u == 1 ? 10000.0 : u == 2 ? 1000.0 : 1.0;
    int rows = List_Table_Row_Count(t);
    // An empty table still yields one record, with zero forces and a blank name, so the stored
    // count is at least 1.
    const int n = rows < 1 ? 1 : rows;
    Load_Combination *fresh = static_cast<Load_Combination *>(MEM_CALLOC(size_t(n), sizeof(Load_Combination)));
    if (!fresh)
        Stop_Out_Of_Memory();
    for (int i = 0; i < n; ++i) {
        std::memset(fresh[i].name, ' ', LOAD_TABLE_NAME_WIDTH);
        fresh[i].name[LOAD_TABLE_NAME_WIDTH] = '\0';
    }
    int i = 0;
    for (void *rec = List_Table_First_Row(t); rec && i < n; rec = List_Table_Next_Row(t), ++i) {
        const Load_Table_Row *r = static_cast<const Load_Table_Row *>(rec);
        size_t len = strnlen(r->name, LOAD_TABLE_NAME_WIDTH);
        std::memcpy(fresh[i].name, r->name, len);
        fresh[i].name[len] = '\0';
        Load_Combination &c = fresh[i];
        c.n = to_force * r->n;
        c.m_y = to_moment * r->m_y;
        c.m_z = to_moment * r->m_z;
        // Without shear columns both shear forces stay at the 0 from MEM_CALLOC, even if the row
        // still holds numbers from its filling.
        if (LOAD_TABLE_SHEAR_COLUMNS) {
            c.v_y = to_force * r->v_y;
            c.v_z = to_force * r->v_z;
        }
        // Torsion follows the same rule: a value in a locked column is not carried into the model.
        c.t = LOAD_TABLE_TORSION_COLUMN ? to_moment * r->t : 0.0;
    }
    // The old array goes only after the new one is complete, and the pointer is replaced straight
    // after, so the model is not left with freed records.
    MEM_FREE(*records);
    *records = fresh;
    *count = n;
    return 1;
}

// Stores and closes the tables that are open. Since each handle is reset to -1, a second call
// finds nothing to do and cannot convert the rows again.
void Load_Tables_Store_All(Section_Model *m)
{
    if (!m)
        return;
    for (int kind = 0; kind < LOAD_TABLE_COUNT; ++kind) {
        if (LOAD_TABLE_HANDLES[kind] < 0)
            continue;
        // Set anew for each kind in the loop, because the previous pass left the switches of
        // another table.
        Load_Table_Set_Columns(m, kind);
        Load_Table_To_Model(kind, &m->load_count[kind], &m->loads[kind]);
        List_Table_Free(LOAD_TABLE_HANDLES[kind]);
        LOAD_TABLE_HANDLES[kind] = -1;
    }
}
