// section_coordinates.cpp - the coordinate block of the general page
// (section_coordinates.h): mode and columns, the polygon block with its
// buttons and the equivalent section, the bar-group block, the "Info" text
// and the text import.
#include "pages/section_coordinates.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "beton_ec2/querschnitt/edit_125_poly.h"
#include "beton_ec2/querschnitt/keyword_file.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/poly_checks.h"
#include "frame/screen_palette.h"
#include "pages/coord_table.h"
#include "pages/page_activity_cells.h"
#include "pages/section_picture.h"
#include "pages/page_field_ranges.h"
#include "platform/desktop/current_object.h"
#include "platform/gui/colour.h"
#include "platform/gui/message.h"
#include "toolkit/field_validators.h"
#include "toolkit/list_table.h"
#include "toolkit/picture_buttons.h"
#include "toolkit/question_sheet.h"
#include "toolkit/view_area.h"

Section_Coordinates_Buttons SECTION_COORDINATES_BUTTONS = {};

namespace {
bool FIRST_CALL_DONE = false;
int VANT_AVAILABLE = 0;
int LAST_MODE = -1;
Coord_Column_Flags LAST_FLAGS = {-1, -1, -1};

// Drawing context of the block.
struct Block {
    int area;
    int x;
    int right;   // the page's right edge
    int *cell;   // activity of the fields
    int field_dx, unit_dx, symbol_dx;
};

void _Text(const Block &b, int dx, int y, const char *text, int colour, int font)
{
    View_Area_Add_Text(b.area, b.x + dx, y, text, font, colour, 0);
}

void _Button(const Block &b, int dx, int y, int *flag, const char *text)
{
    View_Area_Add_Filled_Rect(b.area, b.x + dx - 22, y - 11, b.x + dx - 2, y + 6, Nearest_RGB_Color(255, 255, 196));
    Add_Action_Button(b.area, b.x + dx, y, flag, text, 0);
}

// A symbol with its index in the small font, 2 px lower.
void _Symbol(const Block &b, int dx, int y, const char *symbol, const char *index)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    _Text(b, dx, y, symbol, p.black, p.normal_text);
    if (index && *index)
        _Text(b, dx + 8, y + 2, index, p.black, p.small_text);
}

// A number field writing the input file's value `row` (page_field_ranges.h).
void _Field(const Block &b, int dx, int y, double *value, const char *format, const char *row)
{
    View_Area_Add_Float_Field(b.area, b.x + dx, y, value, format, SCREEN_PALETTE.normal_text, SCREEN_PALETTE.black,
                              b.cell);
    View_Area_Set_Field_Check(b.area, Clamp_Nonnegative);
    Page_Field_Row(b.area, row);
}

// A row with one or two length fields (cm): label at x + label_dx, symbols at
// symbol_dx and symbol_dx + 150, fields at field_dx and field_dx + 150.
void _Row(const Block &b, int label_dx, int y, const char *label, const char *symbol, const char *i1, double *v1,
          const char *row1, const char *i2 = nullptr, double *v2 = nullptr, const char *row2 = nullptr)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    _Text(b, label_dx, y, label, p.black, p.normal_text);
    _Symbol(b, b.symbol_dx, y, symbol, i1);
    _Field(b, b.field_dx, y, v1, "%6.1f", row1);
    _Text(b, b.unit_dx, y, "cm", p.dim_grey, p.normal_text);
    if (v2) {
        _Symbol(b, b.symbol_dx + 150, y, symbol, i2);
        _Field(b, b.field_dx + 150, y, v2, "%6.1f", row2);
        _Text(b, b.unit_dx + 150, y, "cm", p.dim_grey, p.normal_text);
    }
}

void _Shear_Base(const Block &b, int y, Section_Model &m)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    _Text(b, 0, y, "Grund-Querkraftbewehrung", p.black, p.normal_text);
    // The symbol clear of the text's end, the field (4 pixels right of the
    // column above) clear of the symbol's index.
    _Symbol(b, b.symbol_dx - 10, y, "a", "sbV0");
    _Field(b, b.field_dx + 4, y, &m.base_shear_reinforcement, "%6.2f", "base_shear_reinforcement");
    _Text(b, b.unit_dx + 4, y, "cm²/m", p.dim_grey, p.normal_text);
}

// Frees the open table without storing it and builds it anew at the next show.
void _Drop_Table()
{
    if (COORD_TABLE >= 0)
        List_Table_Free(COORD_TABLE);
    COORD_TABLE = -1;
}

// Stores the open table into the model and frees it.
void _Store_Table(Section_Model &m)
{
    if (COORD_TABLE >= 0)
        Coord_Table_To_Model(COORD_TABLE, &m);
    _Drop_Table();
}

void _Text_Import(Section_Model &m)
{
    Poly_Text_Import_Info();
    FILE *f = Open_Keyword_File(0);
    if (!f)
        return;
    _Store_Table(m);
    Poly_Text_Import_File(f, &m);
    Close_Keyword_File(f, 1);
}

void _Vant_Import(Section_Model &m)
{
    _Store_Table(m);
    if (Poly_Cache_Load(CurOb_Basicname(), VANT_OBJECT_IDS[0], VANT_OBJECT_IDS[1], &m, 1.0) != 0)
        return;
    if (Vant_Import_Section("K7-VELTA") == 1)
        Poly_Cache_Get(&VANT_OBJECT_IDS[0], &VANT_OBJECT_IDS[1], &m, 1.0);
}

// The polygon block's button actions.
void _Polygon_Actions(Section_Model &m)
{
    Section_Coordinates_Buttons &k = SECTION_COORDINATES_BUTTONS;
    if (k.text_import) {
        k.text_import = 0;
        _Text_Import(m);
        k.refresh_request = 1;
    }
    if (k.vant_import) {
        k.vant_import = 0;
        _Vant_Import(m);
        k.refresh_request = 1;
    }
    if (k.delete_all) {
        k.delete_all = 0;
        _Drop_Table();
        m.outline.count = 0;
        m.opening_count = 0;
        m.bar_group_count = 0;
        m.line_group_count = 0;
        m.point_openings.count = 0;
        m.reversed[0] = 0;
        for (int i = 1; i <= OPENING_CAPACITY; ++i)
            m.reversed[i] = 0;
        k.refresh_request = 1;
    }
    if (k.delete_reinforcement) {
        k.delete_reinforcement = 0;
        _Store_Table(m);
        m.bar_group_count = 0;
        m.line_group_count = 0;
        k.refresh_request = 1;
    }
}

void _Polygon_Block(const Block &b, int *y, Section_Model &m)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    Section_Coordinates_Buttons &k = SECTION_COORDINATES_BUTTONS;
    const int Y = *y;
    _Text(b, 0, Y + 5, "Querschnittskoordinaten", p.black, p.bold_text);
    _Button(b, 20, Y + 27, &k.text_import, "Einlesen aus Text-Datei");
    if (VANT_AVAILABLE) {
        _Button(b, 20, Y + 45, &k.vant_import, "Importieren von K7-VANT");
        View_Area_Add_Picture(b.area, "RodO7.bmp", b.x + 113, Y + 33, b.x + 168, Y + 47, -1);
    }
    _Button(b, 290, Y + 27, &k.delete_all, "Alle Koordinaten löschen");
    _Button(b, 290, Y + 45, &k.delete_reinforcement, "Bewehrung löschen");
    _Polygon_Actions(m);

    const int U = Y + 67;
    View_Area_Add_Picture(b.area, "tab_info.bmp", b.x + 290, U - 12, b.x + 460, U + 43, -1);
    _Text(b, 0, U + 5, "Einzel- und Linienbewehrungen dürfen nicht", p.brown, p.small_text);
    _Text(b, 0, U + 17, "der selben Bewehrungsgruppe Grp angehören.", p.brown, p.small_text);
    char line[160];
    std::snprintf(line, sizeof line, "As0, As1%s%s gelten jeweils für die gesamte Gruppe.",
                  COORD_COLUMN_FLAGS.rank ? ", Rang" : "", COORD_COLUMN_FLAGS.crack_diameter ? ", îr" : "");
    _Text(b, 0, U + 29, line, p.brown, p.small_text);
    std::snprintf(line, sizeof line, "Gruppe 0%s: Bewehrung wird ignoriert.", COORD_COLUMN_FLAGS.rank ? ", Rang 0" : "");
    _Text(b, 0, U + 41, line, p.red, p.small_text);

    int table_right = b.x + 552 - (COORD_COLUMN_FLAGS.rank ? 0 : 44) - (COORD_COLUMN_FLAGS.crack_diameter ? 0 : 52);
    // The table's header captions begin 55 px below the top of their band
    // (first row - 105): 8 px lower than the band's own rule puts them
    // keeps them clear of the red line at U + 41.
    int Z = U + 96;
    Coord_Table_Show(b.area, &Z, b.x, table_right, &m);
    const int R = table_right - 100;
    Add_Action_Button(b.area, R + 20, Z + 45, &k.refresh_polygon, "aktualisieren", 0);
    if (k.refresh_polygon) {
        k.refresh_polygon = 0;
        k.refresh_request = 1;
    }
    _Text(b, 0, Z + 45, "Typ B: Betonaußenrand,  Typ A: große Aussparung", p.brown, p.small_text);
    _Text(b, 0, Z + 57, "Typ P: punktförmige Aussparung mit der Fläche Ac", p.brown, p.small_text);
    _Text(b, 0, Z + 69, "Typ E, Typ L: einzelner Bewehrungsstab bzw. linienverteilte Bewehrung der Bewehrungsgruppe Grp",
          p.brown, p.small_text);
    View_Area_Add_Line(b.area, b.x, Z + 91, b.right - 20, Z + 91, p.grey);

    // The equivalent section for the shear design.
    _Text(b, 0, Z + 113, "Ersatzquerschnitt", p.black, p.bold_text);
    _Text(b, 110, Z + 113, "für die Schubbemessung", p.black, p.small_text);
    int r = Z + 135;
    _Row(b, 0, r, "Höhe", "h", nullptr, &m.h, "h");
    r += 22;
    _Row(b, 0, r, "Breite", "b", nullptr, &m.b, "b");
    r += 22;
    View_Area_Add_Check_Box(b.area, b.x + 20, r, "Hohlquerschnitt", p.normal_text, p.black, &m.hollow, b.cell);
    r += 22;
    if (m.hollow) {
        _Row(b, 20, r, "Gurte oben/unten", "h", "o", &m.t_top, "t_top", "u", &m.t_bottom, "t_bottom");
        r += 22;
        _Row(b, 20, r, "Stege links/rechts", "b", "l", &m.t_left, "t_left", "r", &m.t_right, "t_right");
        r += 22;
    }
    _Row(b, 0, r, "Achsabstände oben/unten", "d", "o", &m.d_top, "d_top", "u", &m.d_bottom, "d_bottom");
    r += 22;
    _Row(b, 0, r, "Achsabstände links/rechts", "d", "l", &m.d_left, "d_left", "r", &m.d_right, "d_right");
    r += 22;
    _Shear_Base(b, r, m);
    r += 22;
    // Its own box of a fixed height from the start: the picture is fitted
    // into it, so the page does not grow with the section.
    View_Area_Add_Custom_Box(b.area, b.x, r, b.right - 20, r + EQUIVALENT_PICTURE_HEIGHT, &m, Section_Picture_Callback);
    r += EQUIVALENT_PICTURE_HEIGHT;
    *y = r;
}

void _Info_Drawer(int area, int x, int *y, void *)
{
    Bar_Group_Info(area, x, y, COORD_COLUMN_FLAGS.rank, COORD_COLUMN_FLAGS.crack_diameter, 0);
}

void _Group_Block(const Block &b, int *y, Section_Model &m, int mode)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    Section_Coordinates_Buttons &k = SECTION_COORDINATES_BUTTONS;
    const int Y = *y;
    const Coord_Column_Flags &f = COORD_COLUMN_FLAGS;
    int corrections = (f.rank ? 0 : -44) + (f.crack_diameter ? 0 : -52) + (f.steel_temperature ? 66 : 0);
    int top;
    if (mode == COORD_MODE_GROUPS) {
        _Text(b, 0, Y + 5, "Bewehrungsanordnung", p.black, p.bold_text);
        Add_Action_Button(b.area, b.x + 400, Y + 5, &k.info, "Info", 0);
        if (k.info) {
            k.info = 0;
            Show_Question_Sheet(-1, 470, 185, nullptr, nullptr, _Info_Drawer);
        }
        if (f.rank)
            _Text(b, 0, Y + 19, "Rang 0: Bewehrung wird ignoriert.", p.red, p.normal_text); // below the heading
        top = Y + (f.rank ? 64 : 52);
        Coord_Table_Show(b.area, &top, b.x, b.x + 445 + corrections, &m);
        int r = top + 35;
        _Shear_Base(b, r, m);
        *y = r + 22;
        return;
    }
    View_Area_Add_Picture(b.area, "tab_info.bmp", b.x + 290, Y - 25, b.x + 460, Y + 30, -1);
    _Text(b, 0, Y + 5, "Bewehrungsanordnung", p.black, p.bold_text);
    if (f.rank)
        _Text(b, 0, Y + 19, "Rang 0: Bewehrung wird ignoriert.", p.red, p.normal_text); // below the heading
    top = Y + 75;
    Coord_Table_Show(b.area, &top, b.x, b.x + 487 + corrections, &m);
    const int Z = top;
    int width = Coord_Table_Width(mode, f);
    Add_Action_Button(b.area, b.x + std::max(width, 445) - 80, Z + 45, &k.refresh_free, "aktualisieren", 0);
    _Shear_Base(b, Z + 50, m);
    _Text(b, 0, Z + 82, "mittlere Achsabstände der Längsbewehrung", p.black, p.bold_text);
    _Text(b, 0, Z + 94, "für die Schubbemessung", p.black, p.small_text);
    _Row(b, 0, Z + 116, "Achsabstände oben/unten", "d", "o", &m.d_top, "d_top", "u", &m.d_bottom, "d_bottom");
    _Row(b, 0, Z + 138, "Achsabstände links/rechts", "d", "l", &m.d_left, "d_left", "r", &m.d_right, "d_right");
    *y = Z + 160;
}
} // namespace

void Form_Section_Coordinates(Section_Model *model, int area, int x, int *y, int field_dx, int unit_dx,
                              int symbol_dx, int right, int active)
{
    if (!model || !y)
        return;
    Section_Model &m = *model;
    const int type = m.section_type;
    const bool polygon = type == SECTION_POLYGON;
    if (!polygon && m.uniaxial)
        return;
    if (!FIRST_CALL_DONE) {
        FIRST_CALL_DONE = true;
        VANT_AVAILABLE = Profil_Has_Model_Window();
    }
    Coord_Table_Build_Lists();
    Section_Coordinates_Buttons &k = SECTION_COORDINATES_BUTTONS;

    // Mode and columns.
    Coord_Column_Flags f{};
    const int mode = Coord_Table_Layout(m, &f);
    const bool changed = f.rank != LAST_FLAGS.rank || f.crack_diameter != LAST_FLAGS.crack_diameter ||
                         f.steel_temperature != LAST_FLAGS.steel_temperature;
    int rebuild = 0;
    if (mode == COORD_MODE_POLYGON) {
        rebuild = k.refresh_request || changed || LAST_MODE != COORD_MODE_POLYGON;
        k.refresh_request = 0;
    } else if (mode == COORD_MODE_FREE) {
        rebuild = k.refresh_free || changed || LAST_MODE != COORD_MODE_FREE;
        k.refresh_free = 0;
    } else {
        rebuild = 1;
    }
    // An open table is stored in the mode and with the columns it was
    // opened with, before the new ones take effect.
    if (rebuild && COORD_TABLE >= 0)
        _Store_Table(m);
    COORD_COLUMN_FLAGS = f;
    COORD_TABLE_MODE = mode;
    COORD_TABLE_REBUILD = 0;
    LAST_FLAGS = f;
    LAST_MODE = mode;

    Block b{area, x, right, Append_Page_Field(active), field_dx, unit_dx, symbol_dx};
    if (polygon)
        _Polygon_Block(b, y, m);
    else
        _Group_Block(b, y, m, mode);
}

void Bar_Group_Info(int area, int x, int *y, int rank, int crack_diameter, int grouped)
{
    if (!y)
        return;
    const Screen_Palette &p = SCREEN_PALETTE;
    auto text = [&](const char *t, int step) {
        View_Area_Add_Text(area, x, *y, t, p.normal_text, p.brown, 0);
        *y += step;
    };
    text("x,y: Koordinaten der Bewehrungsstäbe", 18);
    text("Grp: Bewehrungsgruppe, zu der der Bewehrungsstab gehört", 18);
    if (grouped)
        text("Die Stäbe einer Gruppe sind zu einer Bewehrungsmenge zusammengefasst.", 18);
    text("As0: Grundbewehrung bzw. min. Bewehrungsgehalt einer Gruppe (eines Stabs)", 18);
    text("As1: max. Bewehrungsgehalt einer Gruppe (eines Stabs)", 18);
    if (rank) {
        text("Rang: Bei der Biegebemessung wird die Bewehrungsmenge unter", 14);
        text("Berücksichtigung der Rangfolge erhöht. Wird As1 einer Gruppe erreicht,", 14);
        text("erfolgt die weitere Bemessung für die verbleibenden Gruppen mit der", 14);
        text("nächst höheren Rangnummer.", 18);
    }
    if (crack_diameter)
        text("îr: Stabdurchmesser, der beim Rissnachweis berücksichtigt wird.", 18);
    *y += 22 - 18;
}

void Poly_Text_Import_Info()
{
    PrintMessage("Steuerworte #Berandung, #Aussparung,\n#Einzelbewehrungsgruppe, #Linienbewehrungszug:\n"
                 "Es werden Wertepaare (y, z) eingelesen.\n---\nSteuerwort #Punktaussparungen:\n"
                 "Es werden Wertegruppen (y, z, A) eingelesen.");
}

namespace {
// Scratch lists of one import.
struct Import_Lists {
    double outline_y[POLY_OUTLINE_NODES], outline_z[POLY_OUTLINE_NODES];
    int outline_n;
    bool has_outline;
    int outline_reversed;
    double opening_y[POLY_OPENINGS][POLY_GROUP_NODES], opening_z[POLY_OPENINGS][POLY_GROUP_NODES];
    int opening_n[POLY_OPENINGS];
    int opening_reversed[POLY_OPENINGS];
    double bar_y[POLY_GROUPS][POLY_GROUP_NODES], bar_z[POLY_GROUPS][POLY_GROUP_NODES];
    int bar_n[POLY_GROUPS], bars;
    double line_y[POLY_GROUPS][POLY_GROUP_NODES], line_z[POLY_GROUPS][POLY_GROUP_NODES];
    int line_n[POLY_GROUPS], lines;
    double point_y[POLY_POINT_OPENINGS], point_z[POLY_POINT_OPENINGS], point_a[POLY_POINT_OPENINGS];
    int point_n;
};

// A block the reader refused (shown with its line) or could not read.
bool _Fault(const Keyword_Read_Status &s)
{
    return Report_Keyword_Error(&s) != 0 || s.code == KEYWORD_READ_BAD_ARGUMENT;
}

// Reads up to `blocks` blocks of a letter with up to 49 rows each into
// y[k], z[k] (non-empty blocks in file order); false on a faulty block.
bool _Read_Groups(FILE *f, int letter, int blocks, double y[][POLY_GROUP_NODES], double z[][POLY_GROUP_NODES],
                  int *n, int *count)
{
    std::rewind(f);
    *count = 0;
    for (int b = 0; b < blocks; ++b) {
        Keyword_Read_Status s{};
        int rows = 0;
        double ty[POLY_GROUP_NODES], tz[POLY_GROUP_NODES];
        Read_Keyword_Points(f, ty, tz, nullptr, 2, &rows, POLY_GROUP_NODES, letter, &s);
        if (_Fault(s))
            return false;
        if (s.code == KEYWORD_READ_NO_BLOCK)
            break;
        if (rows <= 0)
            continue;
        std::copy(ty, ty + rows, y[*count]);
        std::copy(tz, tz + rows, z[*count]);
        n[*count] = rows;
        ++*count;
    }
    return true;
}

// Reads and checks every block; false when a part fails.
bool _Read_All(FILE *f, Import_Lists &w)
{
    Keyword_Read_Status s{};
    std::rewind(f);
    Read_Keyword_Points(f, w.outline_y, w.outline_z, nullptr, 2, &w.outline_n, POLY_OUTLINE_NODES, 'B', &s);
    if (_Fault(s))
        return false;
    w.has_outline = s.code != KEYWORD_READ_NO_BLOCK;
    if (w.has_outline && Poly_Check_Outline(w.outline_y, w.outline_z, w.outline_n, &w.outline_reversed))
        return false;

    // Openings keep their block place 0..4 for the check and as numbers.
    std::rewind(f);
    for (int b = 0; b < POLY_OPENINGS; ++b) {
        Keyword_Read_Status t{};
        int rows = 0;
        Read_Keyword_Points(f, w.opening_y[b], w.opening_z[b], nullptr, 2, &rows, POLY_GROUP_NODES, 'A', &t);
        if (_Fault(t))
            return false;
        w.opening_n[b] = rows;
        if (t.code == KEYWORD_READ_NO_BLOCK)
            break;
    }
    if (Poly_Check_Openings(w.opening_y, w.opening_z, w.opening_n, w.opening_reversed))
        return false;

    if (!_Read_Groups(f, 'E', POLY_GROUPS, w.bar_y, w.bar_z, w.bar_n, &w.bars) ||
        !_Read_Groups(f, 'L', POLY_GROUPS, w.line_y, w.line_z, w.line_n, &w.lines))
        return false;
    // Group numbers run 0 to 63: at most 63 numbered groups in all.
    if (w.bars + w.lines > POLY_GROUPS - 1)
        return false;
    if (Poly_Check_Point_Groups(w.bar_y, w.bar_z, w.bar_n) || Poly_Check_Line_Groups(w.line_y, w.line_z, w.line_n))
        return false;

    std::rewind(f);
    Keyword_Read_Status p{};
    Read_Keyword_Points(f, w.point_y, w.point_z, w.point_a, 3, &w.point_n, POLY_POINT_OPENINGS, 'P', &p);
    if (_Fault(p))
        return false;
    return Poly_Check_Point_Openings(w.point_y, w.point_z, w.point_n) == 0;
}

void _Fill(Point_List &l, int n, const double *y, const double *z, const double *value)
{
    l.count = n;
    for (int i = 0; i < n; ++i) {
        l.entries[i].number = i + 1;
        l.entries[i].y = y[i];
        l.entries[i].z = z[i];
        l.entries[i].value = value ? value[i] : 0.0;
    }
}

// The groups replace the model's lists; lists beyond the former count take
// the values of a new table row.
void _Replace_Groups(Point_List *lists, int *count, int n, const double y[][POLY_GROUP_NODES],
                     const double z[][POLY_GROUP_NODES], const int *nodes, int first_number)
{
    for (int g = 0; g < n; ++g) {
        Point_List &l = lists[g];
        if (g >= *count) {
            l.as0 = 0.0;
            l.as1 = 10.0;
            l.rank = 1;
        }
        _Fill(l, nodes[g], y[g], z[g], nullptr);
        l.group_number = first_number + g;
    }
    for (int g = n; g < POLY_GROUP_CAPACITY; ++g)
        lists[g].count = 0;
    *count = n;
}
} // namespace

int Poly_Text_Import_File(FILE *file, Section_Model *model)
{
    if (!file || !model)
        return 1;
    Section_Model &m = *model;
    std::vector<Import_Lists> scratch(1);
    Import_Lists &w = scratch[0];
    // The import shows its findings in message boxes and writes no list.
    Poly_Check_Set_Reporting(nullptr, 1);
    if (!_Read_All(file, w)) {
        PrintMessage("Fehler beim Einlesen der Daten.\nBitte überprüfen Sie das Dateiformat.");
        return 1;
    }
    if (w.has_outline) {
        _Fill(m.outline, w.outline_n, w.outline_y, w.outline_z, nullptr);
        m.reversed[0] = w.outline_reversed;
    }
    int openings = 0;
    for (int b = 0; b < POLY_OPENINGS; ++b) {
        if (w.opening_n[b] <= 0)
            continue;
        _Fill(m.openings[openings], w.opening_n[b], w.opening_y[b], w.opening_z[b], nullptr);
        m.openings[openings].group_number = b;
        m.reversed[1 + openings] = w.opening_reversed[b];
        ++openings;
    }
    for (int k = openings; k < OPENING_CAPACITY; ++k) {
        m.openings[k].count = 0;
        m.reversed[1 + k] = 0;
    }
    m.opening_count = openings;
    _Replace_Groups(m.bar_groups, &m.bar_group_count, w.bars, w.bar_y, w.bar_z, w.bar_n, 1);
    _Replace_Groups(m.line_groups, &m.line_group_count, w.lines, w.line_y, w.line_z, w.line_n, w.bars + 1);
    _Fill(m.point_openings, w.point_n, w.point_y, w.point_z, w.point_a);
    m.point_openings.group_number = 0;
    return 0;
}

void Section_Coordinates_Reset()
{
    FIRST_CALL_DONE = false;
    VANT_AVAILABLE = 0;
    LAST_MODE = -1;
    LAST_FLAGS = Coord_Column_Flags{-1, -1, -1};
    SECTION_COORDINATES_BUTTONS = Section_Coordinates_Buttons{};
    _Drop_Table();
}
