// section_coordinates_test.cpp - the coordinate block of the general page as
// a user meets it: the text import of a polygon (what replaces what, the
// refusals that leave the polygon as it was, the group numbers and values),
// the writers whose files it reads back, when the table is built anew, what
// the block shows per section, and a polygon entered in the table, drawn,
// kept through a change of the section type and checked.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/keyword_file.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "frame/position_state.h"
#include "frame/screen_palette.h"
#include "pages/coord_table.h"
#include "pages/form_transfer.h"
#include "pages/page1_coord_table.h"
#include "pages/page1_general.h"
#include "pages/page_activity_cells.h"
#include "pages/section_ascii_writers.h"
#include "pages/section_coordinates.h"
#include "pages/section_picture.h"
#include "platform/gui/colour.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/mouse_extra.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/message_boxes.h"
#include "tests/support/point_lists.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_gui.h"
#include "tests/support/stream_text.h"
#include "tests/support/test_pictures.h"
#include "toolkit/list_table.h"
#include "toolkit/view_area.h"

namespace {
const char *const IMPORT_ERROR = "Fehler beim Einlesen der Daten. | Bitte überprüfen Sie das Dateiformat.";

// The page area as the main loop opens it (as in the page-1 tests).
const int AX = 9, AY = 55, FORM_X = 20, FORM_Y = 25, WIDTH = 1239;

class Section_Coordinates : public testing::Test {
  protected:
    Model_Ptr m = New_Model();
    Scratch_Dir dir;
    int area = -1;
    void SetUp() override
    {
        REFRESH_MODE = 0;
        View_Area_Close_All();
        Reset_Scripted_Gui();
        Platform_Set_Keymask(0);
        Init_Screen_Palette();
        Set_Section_Picture_Colours();
        Reset_Model_Globals();
        Section_Coordinates_Reset();
        Define_Prop_Sheet(0, 0, 1279, 1023, 0, 0, "", 20, 1);
        area = View_Area_Create(AX, AY, 1266, 1010, 1, 1);
        unsetenv("ZIRU");
        Model_Set_Defaults(m.get());
        Clear_Polygon_Lists(m.get());
        m->section_type = SECTION_POLYGON;
        Set_Points(m->outline, {{0, 0}, {40, 0}, {40, 60}, {0, 60}});
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
    }
    void TearDown() override
    {
        Section_Coordinates_Reset();
        View_Area_Close_All();
        Platform_Reset_Prop_Sheets();
        Platform_Clear_Events();
        FORM_FILLED = 0;
    }
    // The page drawn as the main loop draws it.
    void Draw()
    {
        FORM_FILLED = 0;
        Model_To_Form(m.get());
        Reset_Page_Field_Table();
        View_Area_Clear(area);
        int y = FORM_Y;
        Form_Page1_General(m.get(), area, FORM_X, &y, 22, 18, WIDTH);
        View_Area_Finish(area);
    }
    // After an event: the page drawn, the form (and the table) stored into
    // the model, the page drawn from the model again.
    void Settle()
    {
        Draw();
        Form_To_Model(m.get());
        Draw();
    }
    int Shows(const std::string &text) const
    {
        int n = 0;
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            n += it->kind == VIEW_ITEM_TEXT && it->text && text == it->text;
        return n;
    }
    int Import(const std::string &text)
    {
        std::string path = dir.File("poly.txt");
        std::ofstream(path, std::ios::binary) << text;
        FILE *f = std::fopen(path.c_str(), "r");
        int r = Poly_Text_Import_File(f, m.get());
        std::fclose(f);
        return r;
    }
    std::vector<Coord_Table_Row *> Rows() const
    {
        std::vector<Coord_Table_Row *> rows;
        for (void *p = List_Table_First_Row(COORD_TABLE); p; p = List_Table_Next_Row(COORD_TABLE))
            rows.push_back(static_cast<Coord_Table_Row *>(p));
        return rows;
    }
    const View_Area_Item *Item(int kind, const void *bound) const
    {
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            if (it->kind == kind && (kind == VIEW_ITEM_FLOAT_FIELD ? (const void *)it->number : it->user1) == bound)
                return it;
        return nullptr;
    }
    // A click on the item's middle, handed on as the main loop does.
    void Click(const View_Area_Item *it)
    {
        ASSERT_NE(it, nullptr);
        Platform_Push_Click(AX + (it->x + it->x2) / 2, AY + (it->y + it->y2) / 2);
        Platform_Event e;
        Platform_Take_Event(&e);
        if (Page1_Coord_Table_Event(m.get()) == 0)
            View_Area_Handle_Event(area);
        Settle();
    }
    void Type(double *value, const char *text)
    {
        const View_Area_Item *it = Item(VIEW_ITEM_FLOAT_FIELD, value);
        ASSERT_NE(it, nullptr);
        Platform_Push_Sheet_Event_At(100, AX + it->x + 2, AY + it->y - 4, PLATFORM_BUTTON_LEFT);
        for (const char *p = text; *p; ++p)
            Platform_Push_Key((unsigned char)*p);
        Platform_Push_Key(13);
        Platform_Event e;
        Platform_Take_Event(&e);
        if (Page1_Coord_Table_Event(m.get()) == 0)
            View_Area_Handle_Event(area);
        Settle();
    }
};

TEST_F(Section_Coordinates, TextImportReplacesWhatTheFileHolds)
{
    m->opening_count = 1;
    Set_Points(m->openings[0], {{5, 5}, {10, 5}, {10, 10}});
    m->bar_group_count = 1;
    Set_Points(m->bar_groups[0], {{3, 3}});
    m->bar_groups[0].group_number = 1;
    m->bar_groups[0].as0 = 3.0;
    m->bar_groups[0].as1 = 7.0;
    m->bar_groups[0].rank = 2;
    m->line_group_count = 1;
    Set_Points(m->line_groups[0], {{3, 50}, {30, 50}});
    Set_Points(m->point_openings, {{20, 30}});

    // Only a boundary: it replaces the outline, everything else goes.
    ASSERT_EQ(Import("#Berandung\n0 0\n50 0\n50 50\n"), 0);
    EXPECT_EQ(Points_Of(m->outline), (Points{{0, 0}, {50, 0}, {50, 50}}));
    EXPECT_EQ(m->reversed[0], 0); // S = 0 + 2500 + 0 > 0
    EXPECT_EQ(m->opening_count + m->bar_group_count + m->line_group_count + m->point_openings.count, 0);

    // No boundary: the outline stays; two single-bar groups numbered 1 and
    // 2 (1 keeps its values, 2 takes a new row's), the run numbered 3.
    m->bar_group_count = 1;
    ASSERT_EQ(Import("#Einzelbewehrungsgruppe\n5 5\n45 5\n#Einzelbewehrungsgruppe 2\n5;45\n"
                     "#Linienbewehrungszug\n5 10\n45 10\n#Punktaussparungen\n25 25 3,5\n"),
              0);
    EXPECT_EQ(m->outline.count, 3);
    ASSERT_EQ(m->bar_group_count, 2);
    EXPECT_EQ(m->bar_groups[0].group_number, 1);
    EXPECT_DOUBLE_EQ(m->bar_groups[0].as0, 3.0);
    EXPECT_EQ(m->bar_groups[0].rank, 2);
    EXPECT_EQ(m->bar_groups[1].group_number, 2);
    EXPECT_EQ(Points_Of(m->bar_groups[1]), (Points{{5, 45}}));
    EXPECT_DOUBLE_EQ(m->bar_groups[1].as0, 0.0);
    EXPECT_DOUBLE_EQ(m->bar_groups[1].as1, 10.0);
    EXPECT_EQ(m->bar_groups[1].rank, 1);
    ASSERT_EQ(m->line_group_count, 1);
    EXPECT_EQ(m->line_groups[0].group_number, 3);
    ASSERT_EQ(m->point_openings.count, 1);
    EXPECT_DOUBLE_EQ(m->point_openings.entries[0].value, 3.5);
    EXPECT_TRUE(Message_Boxes().empty());
}

TEST_F(Section_Coordinates, RefusedImportLeavesThePolygonAsItWas)
{
    m->bar_group_count = 1;
    Set_Points(m->bar_groups[0], {{3, 3}});
    m->bar_groups[0].group_number = 1;
    std::string groups;
    for (int g = 0; g < 64; ++g)
        groups += "#Einzelbewehrungsgruppe\n" + std::to_string(1 + g * 0.5) + " 2\n";
    struct Case {
        const char *what;
        std::string text;
        std::vector<std::string> boxes;
    } cases[] = {
        {"opening with two identical nodes",
         "#Berandung\n0 0\n90 0\n90 90\n#Aussparung\n5 5\n5 5\n10 10\n",
         {"Fehler: Polygon-Aussparung 1: Knoten 1 und 2 identisch", IMPORT_ERROR}},
        // 64 + 1 groups: group numbers would reach 64.
        {"65 groups", "#Berandung\n0 0\n90 0\n90 90\n" + groups + "#Linienbewehrungszug\n1 80\n9 80\n",
         {IMPORT_ERROR}},
        {"crossing boundary", "#Berandung\n0 0\n10 10\n10 0\n0 10\n",
         {"Fehler Polygon-Betonaußenrand: Linien 1-2 und 3-4 schneiden sich", IMPORT_ERROR}},
        {"a word among the numbers", "#Berandung\n0 0\n90 0\n90 x\n",
         {"Zeile 4: 'x' ist keine Zahl", IMPORT_ERROR}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        EXPECT_EQ(Import(c.text), 1);
        EXPECT_EQ(Message_Boxes(), c.boxes);
        EXPECT_EQ(Points_Of(m->outline), (Points{{0, 0}, {40, 0}, {40, 60}, {0, 60}}));
        EXPECT_EQ(m->bar_group_count, 1);
        EXPECT_EQ(m->opening_count, 0);
    }
    // 63 groups in all are taken: the last one numbered 63.
    std::string fits;
    for (int g = 0; g < 62; ++g)
        fits += "#Einzelbewehrungsgruppe\n" + std::to_string(1 + g * 0.5) + " 2\n";
    ASSERT_EQ(Import(fits + "#Linienbewehrungszug\n1 50\n9 50\n"), 0);
    EXPECT_EQ(m->bar_group_count, 62);
    EXPECT_EQ(m->line_groups[0].group_number, 63);
}

TEST_F(Section_Coordinates, WrittenPolygonReadsBackTheSame)
{
    m->opening_count = 1;
    Set_Points(m->openings[0], {{5, 5}, {10, 5}, {10, 10}});
    m->bar_group_count = 1;
    Set_Points(m->bar_groups[0], {{3, 3}, {37, 3}});
    m->line_group_count = 1;
    Set_Points(m->line_groups[0], {{3, 55}, {20, 55}, {37, 55}});
    Set_Points(m->point_openings, {{20, 30}});
    m->point_openings.entries[0].value = 12.5;
    std::string text = Written_Text([&](FILE *f) { Write_Polygon_Section_Ascii(f, m.get()); });
    EXPECT_EQ(text.rfind("#Berandung\n 0.000000 0.000000\n 40.000000 0.000000\n", 0), 0u);
    EXPECT_NE(text.find("#Punktaussparungen\n 20.000000 30.000000 12.500000\n\n"), std::string::npos);

    Model_Ptr copy = New_Model();
    Clear_Polygon_Lists(copy.get());
    std::ofstream(dir.File("back.txt"), std::ios::binary) << text;
    FILE *f = std::fopen(dir.File("back.txt").c_str(), "r");
    ASSERT_EQ(Poly_Text_Import_File(f, copy.get()), 0);
    std::fclose(f);
    EXPECT_EQ(Points_Of(copy->outline), Points_Of(m->outline));
    EXPECT_EQ(Points_Of(copy->openings[0]), Points_Of(m->openings[0]));
    EXPECT_EQ(Points_Of(copy->bar_groups[0]), Points_Of(m->bar_groups[0]));
    EXPECT_EQ(Points_Of(copy->line_groups[0]), Points_Of(m->line_groups[0]));
    EXPECT_DOUBLE_EQ(copy->point_openings.entries[0].value, 12.5);

    // No point openings: no block; no outline: the keyword and an empty line.
    Clear_Polygon_Lists(m.get());
    EXPECT_EQ(Written_Text([&](FILE *g) { Write_Polygon_Section_Ascii(g, m.get()); }), "#Berandung\n\n");
}

TEST_F(Section_Coordinates, RingSheetWritesAtMostFiftySegments)
{
    int cx = 0, cy = 0;
    Keyword_File_Sheet_Centre(&cx, &cy);
    const std::string path = dir.File("ring.txt");
    auto write = [&](double segments) {
        ROUND_SECTION_VALUES.segments = segments;
        Platform_Push_Sheet_Event(ROUND_SHEET_WRITE);
        Platform_Push_Click(cx + KEYWORD_SHEET_FIELD_DX + 4, cy + KEYWORD_SHEET_FIELD_DY - 4);
        for (unsigned char c : path)
            Platform_Push_Key(c);
        Platform_Push_Key(13);
        Platform_Push_Click(cx + KEYWORD_SHEET_OK_DX + 10, cy + KEYWORD_SHEET_BUTTON_DY + 10);
        return Write_Round_Section_Ascii();
    };
    auto boundary_rows = [&]() {
        FILE *f = std::fopen(path.c_str(), "r");
        double y[256], z[256];
        int rows = 0;
        Read_Keyword_Points(f, y, z, nullptr, 2, &rows, 256, 'B');
        std::fclose(f);
        return rows;
    };
    ASSERT_EQ(write(70.0), 1);
    EXPECT_EQ(boundary_rows(), 50);
    EXPECT_DOUBLE_EQ(ROUND_SECTION_VALUES.segments, 70.0); // kept as entered
    EXPECT_EQ(Message_Boxes().back(), "Die Datei wurde erfolgreich geschrieben.");
    ASSERT_EQ(write(0.0), 1);
    EXPECT_EQ(boundary_rows(), 32);

    // Cancel: nothing written, the values stay.
    ROUND_SECTION_VALUES.r_outer = 45.0;
    Platform_Push_Sheet_Event(ROUND_SHEET_CANCEL);
    EXPECT_EQ(Write_Round_Section_Ascii(), 0);
    EXPECT_DOUBLE_EQ(ROUND_SECTION_VALUES.r_outer, 45.0);
}

TEST_F(Section_Coordinates, WhenTheTableIsBuiltAnew)
{
    m->check_bending = 0;
    Draw();
    ASSERT_GE(COORD_TABLE, 0);
    EXPECT_EQ(Shows("Gruppe 0: Bewehrung wird ignoriert."), 1);
    // An edit in the open table reaches the model only when the table is
    // stored: drawing again without a change does not store it ...
    Rows()[1]->y = 44.0;
    Draw();
    EXPECT_DOUBLE_EQ(m->outline.entries[1].y, 40.0);
    // ... switching the rank column on does, once.
    m->check_bending = 1;
    Draw();
    EXPECT_DOUBLE_EQ(m->outline.entries[1].y, 44.0);
    EXPECT_EQ(Shows("Gruppe 0, Rang 0: Bewehrung wird ignoriert."), 1);
    Rows()[1]->y = 48.0;
    Draw();
    EXPECT_DOUBLE_EQ(m->outline.entries[1].y, 44.0);

    // Bar groups of other sections (mode 2): every drawing builds anew.
    m->section_type = SECTION_T_BEAM;
    m->uniaxial = 0;
    m->group_count = 1;
    m->groups[0] = Reinforcement_Group{1, 1, 2, 0.0, 5.0, 1.0, 10.0, 700.0, -1.0, 0.0};
    Draw();
    EXPECT_DOUBLE_EQ(m->outline.entries[1].y, 48.0); // the polygon table stored as a polygon
    EXPECT_EQ(Shows("Bewehrungsanordnung"), 1);
    Rows()[0]->As0 = 2.5;
    Draw();
    EXPECT_DOUBLE_EQ(m->groups[0].as_min, 2.5);
    Keep_Picture("page1-groups");

    // The free bar layout of a rectangle (mode 1): its table is built anew
    // only when asked ("aktualisieren") or when the columns change.
    m->section_type = SECTION_RECTANGLE;
    m->reinforcement_variant = 2;
    Draw();
    EXPECT_EQ(Shows("mittlere Achsabstände der Längsbewehrung"), 1);
    Rows()[0]->As0 = 3.5;
    Draw();
    EXPECT_DOUBLE_EQ(m->groups[0].as_min, 2.5);
    Keep_Picture("page1-free-layout");
    SECTION_COORDINATES_BUTTONS.refresh_free = 1;
    Draw();
    EXPECT_DOUBLE_EQ(m->groups[0].as_min, 3.5);

    // A rectangle in uniaxial design shows nothing of the block.
    Section_Coordinates_Reset();
    m->section_type = SECTION_RECTANGLE;
    m->uniaxial = 1;
    Draw();
    EXPECT_LT(COORD_TABLE, 0);
    EXPECT_EQ(Shows("Bewehrungsanordnung"), 0);
    EXPECT_EQ(Shows("Querschnittskoordinaten"), 0);
}

TEST_F(Section_Coordinates, PolygonEnteredInTheTable)
{
    // The installation's pictures (table heads, hints).
    const char *data = std::getenv("DATA");
    std::string kept_data = data ? data : "";
    setenv("DATA", K7_TEST_SOURCE_DIR "/../../data", 1);
    struct Restore {
        bool had;
        std::string value;
        ~Restore() { had ? (void)setenv("DATA", value.c_str(), 1) : (void)unsetenv("DATA"); }
    } restore{data != nullptr, kept_data};

    // "Polygon" chosen with nothing entered yet.
    Clear_Polygon_Lists(m.get());
    m->check_bending = 1;
    m->h = 60;
    m->b = 40;
    Settle();
    ASSERT_GE(COORD_TABLE, 0);
    ASSERT_EQ(List_Table_Row_Count(COORD_TABLE), 0);
    auto append = [&]() { Click(Item(VIEW_ITEM_HOT_SPOT, List_Table_Append_Marker())); };

    // Four outline nodes, typed in.
    const double outline[4][2] = {{0, 0}, {40, 0}, {40, 60}, {0, 60}};
    for (int i = 0; i < 4; ++i) {
        append();
        ASSERT_EQ(List_Table_Row_Count(COORD_TABLE), i + 1);
        char text[16];
        std::snprintf(text, sizeof text, "%g", outline[i][0]);
        Type(&Rows()[i]->y, text);
        std::snprintf(text, sizeof text, "%g", outline[i][1]);
        Type(&Rows()[i]->z, text);
    }
    ASSERT_EQ(m->outline.count, 4);
    EXPECT_EQ(Points_Of(m->outline), (Points{{0, 0}, {40, 0}, {40, 60}, {0, 60}}));

    // A bar group "E", group 1, of four bars: a new row takes the kind of
    // the last row and group 0, which the table sorts in front of group 1
    // (row 5); kind and group are chosen in the row's lists.
    const double bars[4][2] = {{5, 5}, {35, 5}, {35, 55}, {5, 55}};
    for (int i = 0; i < 4; ++i) {
        append();
        Coord_Table_Row *r = Rows()[4];
        EXPECT_EQ(r->kind, i == 0 ? COORD_OUTLINE : COORD_SINGLE_BAR);
        EXPECT_EQ(r->group, 0);
        r->kind = COORD_SINGLE_BAR;
        r->group = 1;
        r->y = bars[3 - i][0];
        r->z = bars[3 - i][1];
        Settle();
    }
    Type(&Rows()[4]->As0, "4");
    ASSERT_EQ(m->bar_group_count, 1);
    EXPECT_EQ(Points_Of(m->bar_groups[0]), (Points{{5, 5}, {35, 5}, {35, 55}, {5, 55}}));
    EXPECT_DOUBLE_EQ(m->bar_groups[0].as0, 4.0);

    // The picture: blue bar pixels in the section picture, the equivalent
    // section in its own box.
    Keep_Picture("page1-polygon");
    const View_Area_Item *picture = nullptr, *equivalent = nullptr;
    for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next) {
        if (it->kind == VIEW_ITEM_CUSTOM_BOX && it->draw == Page1_Picture_Callback)
            picture = it;
        if (it->kind == VIEW_ITEM_CUSTOM_BOX && it->draw == Section_Picture_Callback)
            equivalent = it;
    }
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(equivalent, nullptr);
    const int32_t blue = int32_t(Platform_Color_RGB(SECTION_PICTURE_COLOURS.bar));
    int bar_pixels = 0;
    for (int y = AY + picture->y; y <= AY + picture->y2; ++y)
        for (int x = AX + picture->x; x <= AX + picture->x2; ++x)
            bar_pixels += Platform_Screen_Pixel(x, y) == blue;
    EXPECT_GT(bar_pixels, 4);

    // To "Rechteck" and back: the polygon is unchanged.
    m->section_type = SECTION_RECTANGLE;
    m->uniaxial = 0;
    Settle();
    m->section_type = SECTION_POLYGON;
    Settle();
    EXPECT_EQ(Points_Of(m->outline), (Points{{0, 0}, {40, 0}, {40, 60}, {0, 60}}));
    ASSERT_EQ(m->bar_group_count, 1);
    EXPECT_EQ(m->bar_groups[0].count, 4);
    EXPECT_EQ(List_Table_Row_Count(COORD_TABLE), 8);

    // A crossing outline: the data check says so in a box and in the list.
    std::swap(Rows()[1]->y, Rows()[2]->y);
    std::swap(Rows()[1]->z, Rows()[2]->z);
    Settle();
    Platform_Log_Clear();
    FILE *list = std::tmpfile();
    EXPECT_NE(Model_Check_Data(m.get(), list, 1), 0);
    EXPECT_NE(Stream_Text_Of(list).find("Polygon-Betonaußenrand: Linien 1-2 und 3-4 schneiden sich"),
              std::string::npos);
    std::fclose(list);
    bool box = false;
    for (const std::string &b : Message_Boxes())
        box |= b == "Fehler Polygon-Betonaußenrand: Linien 1-2 und 3-4 schneiden sich";
    EXPECT_TRUE(box);
}
} // namespace
