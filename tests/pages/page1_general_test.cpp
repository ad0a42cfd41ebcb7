// Register page 1 as a user sees it: the rows that the section type, the
// design mode and the materials bring, edits typed into its fields through
// the event queue, the service law 3 that the law list does not offer, the
// exchange buttons with and without the sibling program, and a saved
// picture of the page for every section type in both design modes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/screen_palette.h"
#include "pages/form_transfer.h"
#include "pages/page1_general.h"
#include "pages/page_activity_cells.h"
#include "pages/section_picture.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/mouse_extra.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/platform_log.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_gui.h"
#include "toolkit/view_area.h"

namespace {
// The page area as the main loop opens it: (9, 55)..(1266, 1010) on the
// screen; the form starts at content (20, 25) with the usable width 1239.
const int AX = 9, AY = 55, FORM_X = 20, FORM_Y = 25, WIDTH = 1239;

class Page1General : public testing::Test {
  protected:
    Model_Ptr m = New_Model();
    Scratch_Dir dir;
    int area = -1;
    std::string old_ziru;
    bool had_ziru = false;
    void SetUp() override
    {
        View_Area_Close_All();
        Reset_Scripted_Gui();
        Platform_Set_Keymask(0);
        SHEET_SHORT_KEYS = {0, 0, 0, 0};
        Init_Screen_Palette();
        Set_Section_Picture_Colours();
        Reset_Model_Globals();
        Define_Prop_Sheet(0, 0, 1279, 1023, 0, 0, "", 20, 1);
        area = View_Area_Create(AX, AY, 1266, 1010, 1, 1);
        if (const char *z = std::getenv("ZIRU")) {
            had_ziru = true;
            old_ziru = z;
        }
        unsetenv("ZIRU");
        Model_Set_Defaults(m.get());
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
    }
    void TearDown() override
    {
        View_Area_Close_All();
        Platform_Reset_Prop_Sheets();
        Platform_Clear_Events();
        if (had_ziru)
            setenv("ZIRU", old_ziru.c_str(), 1);
        else
            unsetenv("ZIRU");
        FORM_FILLED = 0;
    }
    // The page drawn as the main loop does after an edit: the form values
    // from the model, the form, the area shown.
    int Draw()
    {
        FORM_FILLED = 0;
        Model_To_Form(m.get());
        Reset_Page_Field_Table();
        View_Area_Clear(area);
        int y = FORM_Y;
        Form_Page1_General(m.get(), area, FORM_X, &y, 22, 18, WIDTH);
        View_Area_Finish(area);
        return y;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            if ((it->kind == VIEW_ITEM_TEXT || it->kind == VIEW_ITEM_RADIO) && it->text)
                texts.push_back(it->text);
        return texts;
    }
    int Shows(const std::string &text) const
    {
        int n = 0;
        for (const std::string &t : Texts())
            n += t == text;
        return n;
    }
    int Starting(const std::string &text) const
    {
        int n = 0;
        for (const std::string &t : Texts())
            n += t.rfind(text, 0) == 0;
        return n;
    }
    const View_Area_Item *Bound_To(const void *p, int kind) const
    {
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            if (it->kind == kind && (it->kind == VIEW_ITEM_FLOAT_FIELD ? (const void *)it->number
                                                                       : (const void *)it->value) == p)
                return it;
        return nullptr;
    }
    // The text item right after the text `label`.
    std::string Text_After(const std::string &label) const
    {
        bool seen = false;
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next) {
            if (it->kind != VIEW_ITEM_TEXT || !it->text)
                continue;
            if (seen)
                return it->text;
            seen = label == it->text;
        }
        return "";
    }
    // Typed into the number field bound to `value`, then Enter.
    void Type_Into(double *value, const char *text)
    {
        const View_Area_Item *it = Bound_To(value, VIEW_ITEM_FLOAT_FIELD);
        ASSERT_NE(it, nullptr);
        Platform_Push_Sheet_Event_At(100, AX + it->x + 2, AY + it->y - 4, PLATFORM_BUTTON_LEFT);
        for (const char *p = text; *p; ++p)
            Platform_Push_Key((unsigned char)*p);
        Platform_Push_Key(13);
        Platform_Event e;
        Platform_Take_Event(&e);
        View_Area_Handle_Event(area);
    }
};

TEST_F(Page1General, SteelAndConcreteRows)
{
    // Biaxial rectangle: one steel row, bound to the first steel; the second
    // steel keeps its value through the drawing and the transfer.
    m->section_type = SECTION_RECTANGLE;
    m->uniaxial = 0;
    m->steel_index[1] = 7;
    Draw();
    EXPECT_EQ(Starting("Betonstahl"), 1);
    EXPECT_EQ(Bound_To(&m->steel_index[1], VIEW_ITEM_CHOICE_LIST), nullptr);
    Form_To_Model(m.get());
    EXPECT_EQ(m->steel_index[1], 7);

    // Uniaxial: " unten" / " oben"; a hollow circle " außen" / " innen"; a
    // solid circle one row.
    m->uniaxial = 1;
    Draw();
    EXPECT_EQ(Shows("Betonstahl unten"), 1);
    EXPECT_EQ(Shows("Betonstahl oben"), 1);
    m->section_type = SECTION_CIRCLE;
    m->hollow = 1;
    Draw();
    EXPECT_EQ(Shows("Betonstahl außen"), 1);
    EXPECT_EQ(Shows("Betonstahl innen"), 1);
    m->hollow = 0;
    Draw();
    EXPECT_EQ(Starting("Betonstahl"), 1);
    EXPECT_EQ(Shows("Betonstahl"), 1);

    // A free steel: its label and its four rows.
    m->section_type = SECTION_RECTANGLE;
    m->steel_index[0] = FREE_STEEL_INDEX;
    Draw();
    EXPECT_EQ(Shows("Betonstahl (zugfestes Material) unten"), 1);
    EXPECT_NE(Bound_To(&m->E_s[0], VIEW_ITEM_FLOAT_FIELD), nullptr);
    EXPECT_EQ(Bound_To(&m->E_s[1], VIEW_ITEM_FLOAT_FIELD), nullptr);

    // " LC12/13" (20): lightweight with its density; " C100/115" (19): no
    // density row.
    m->concrete_class = 20;
    Draw();
    EXPECT_EQ(Shows("Beton (Leichtbeton)"), 1);
    EXPECT_EQ(Shows("Trockenrohdichte"), 1);
    m->concrete_class = 19;
    Draw();
    EXPECT_EQ(Shows("Beton"), 1);
    EXPECT_EQ(Shows("Trockenrohdichte"), 0);
}

TEST_F(Page1General, TypedStrainsOfAFreeConcrete)
{
    // Shortening only, and never 0 (the data check below refuses it): a
    // strain typed positive or 0 is refused with the range, the value
    // before stays; -4 is taken.
    m->concrete_class = FREE_CONCRETE_CLASS;
    Draw();
    EXPECT_EQ(Shows("Beton (nicht zugfestes Material)"), 1);
    const double before = m->eps_cu2;
    ASSERT_LT(before, 0.0);
    for (const char *typed : {"3.5", "0"}) {
        Platform_Log_Clear();
        Type_Into(&m->eps_cu2, typed);
        EXPECT_EQ(m->eps_cu2, before) << typed;
        EXPECT_TRUE(Log_Has("Der Wert muß zwischen -1000 und -0.01 liegen!")) << typed;
    }
    Type_Into(&m->eps_cu2, "-4");
    EXPECT_EQ(m->eps_cu2, -4.0);
    // The data check refuses a free concrete with a strain 0 before any
    // calculation could divide by it.
    m->eps_c2 = 0.0;
    FILE *out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Model_Check_Data(m.get(), out, 0), 1);
    EXPECT_NE(Stream_Text(out).find("Beton (frei): ¥╬\\c2╬r = 0 ë liegt nicht zwischen -1000 und -0.01 ë, "
                                    "Bemessung nicht möglich"),
              std::string::npos)
        << Stream_Text(out);
    std::fclose(out);
}

// A free steel's yield strain must lie within its strain eps_uk (the fire
// design's gamma_M,fi = 1: 1000 f_yk / E_s per mille), else its design law
// has no end that the design takes. f_yk = 500 N/mm2, eps_uk = 50 per
// mille, E_s = 200000 N/mm2: E_s from 1000 x 500 / 50 = 10000 N/mm2, eps_uk
// from 1000 x 500 / 200000 = 2.5 per mille, f_yk up to 200000 x 50 / 1000 =
// 10000 N/mm2 (the row's end too). The ranges follow the other two values
// also in one chain of edits, before the page is drawn again: eps_uk 2.5
// typed and Tab, then E_s 10000 in the next field is refused (it needs 1000
// x 500 / 2.5 = 200000).
TEST_F(Page1General, AFreeSteelTakesOnlyAYieldStrainWithinItsStrain)
{
    m->section_type = SECTION_RECTANGLE;
    m->uniaxial = 1;
    m->xi_limit = 0.0;
    m->steel_index[0] = FREE_STEEL_INDEX;
    m->f_yk[0] = 500.0, m->f_tk[0] = 540.0, m->eps_uk[0] = 50.0, m->E_s[0] = 200000.0;
    const struct {
        double *value;
        const char *typed, *range;
    } cases[] = {{&m->E_s[0], "0.1", "10000 und 10000000"},
                 {&m->E_s[0], "9999.9", "10000 und 10000000"},
                 {&m->eps_uk[0], "0.1", "2.5 und 1000"},
                 {&m->eps_uk[0], "2.4", "2.5 und 1000"},
                 {&m->f_yk[0], "10000.1", "0.1 und 10000"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        Draw();
        const double before = *c.value;
        Platform_Log_Clear();
        Type_Into(c.value, c.typed);
        EXPECT_EQ(*c.value, before);
        EXPECT_TRUE(Log_Has(std::string("Der Wert muß zwischen ") + c.range + " liegen!"));
    }
    Draw();
    Type_Into(&m->E_s[0], "10000");
    EXPECT_EQ(m->E_s[0], 10000.0);
    m->E_s[0] = 100000.0; // f_yk up to 100000 x 50 / 1000 = 5000
    Draw();
    Platform_Log_Clear();
    Type_Into(&m->f_yk[0], "5000.1");
    EXPECT_EQ(m->f_yk[0], 500.0);
    EXPECT_TRUE(Log_Has("Der Wert muß zwischen 0.1 und 5000 liegen!"));

    m->E_s[0] = 200000.0;
    Draw();
    const View_Area_Item *strain = Bound_To(&m->eps_uk[0], VIEW_ITEM_FLOAT_FIELD);
    ASSERT_NE(strain, nullptr);
    Platform_Log_Clear();
    Platform_Push_Sheet_Event_At(100, AX + strain->x + 2, AY + strain->y - 4, PLATFORM_BUTTON_LEFT);
    for (const char *p = "2.5\t10000\r"; *p; ++p) // Tab moves on to E_s
        Platform_Push_Key((unsigned char)*p);
    Platform_Event e;
    Platform_Take_Event(&e);
    View_Area_Handle_Event(area);
    EXPECT_EQ(m->eps_uk[0], 2.5);
    EXPECT_EQ(m->E_s[0], 200000.0);
    EXPECT_TRUE(Log_Has("Der Wert muß zwischen 200000 und 10000000 liegen!"));
}

TEST_F(Page1General, DryingWithThePerimeterZero)
{
    // U_c = 0 (the field allows it) takes the section's perimeter: for
    // 30 x 50 cm, U = 160 cm and h0 = 2 * 1500 / 160 = 18.75 cm
    // (EN 1992-1-1, 3.1.4 (5)); the creep coefficient stays finite.
    m->section_type = SECTION_RECTANGLE;
    m->uniaxial = 1;
    m->b = 30;
    m->h = 50;
    m->creep_on = 1;
    m->creep_compute = 1;
    m->drying_exposed = 1;
    m->perimeter = 0;
    Draw();
    EXPECT_NE(Bound_To(&m->perimeter, VIEW_ITEM_FLOAT_FIELD), nullptr);
    Form_To_Model(m.get());
    Normalise_Input(m.get());
    EXPECT_DOUBLE_EQ(m->perimeter, 160.0);
    EXPECT_DOUBLE_EQ(m->h0, 18.75);
    EXPECT_TRUE(std::isfinite(m->phi));
    EXPECT_GT(m->phi, 0.0);
}

TEST_F(Page1General, SectionTypesAndLayers)
{
    // "Platte": "Dicke" with h only, areas per metre; no design-mode radios
    // for circle and polygon.
    m->section_type = SECTION_SLAB;
    m->base_on = 1;
    m->base_as_bars = 0;
    Draw();
    EXPECT_EQ(Shows("Dicke"), 1);
    EXPECT_EQ(Bound_To(&m->b, VIEW_ITEM_FLOAT_FIELD), nullptr);
    EXPECT_GE(Shows("cm²/m"), 2);
    EXPECT_EQ(Shows("einachsige Bemessung"), 0);
    m->section_type = SECTION_T_BEAM;
    Draw();
    EXPECT_EQ(Shows("einachsige Bemessung") + Shows("zweiachsige Bemessung"), 2);
    for (int type : {SECTION_CIRCLE, SECTION_POLYGON}) {
        m->section_type = type;
        Draw();
        EXPECT_EQ(Shows("einachsige Bemessung") + Shows("zweiachsige Bemessung"), 0) << type;
    }

    // Layer counts, shown as "(" count "Lagen)": 2 -> "Lagen)" and two
    // rows, 1 -> "Lage)" and one, 0 -> none, 10 typed into the field -> ten
    // rows.
    m->section_type = SECTION_RECTANGLE;
    m->uniaxial = 1;
    m->base_on = 1;
    m->base_as_bars = 1;
    const struct {
        int count;
        const char *label;
    } cases[] = {{2, "Lagen)"}, {1, "Lage)"}, {0, "Lagen)"}};
    for (const auto &c : cases) {
        for (int k = 0; k < BAR_LAYERS; ++k)
            m->bar_count[1][k] = k < c.count ? 2 : 0;
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        Draw();
        EXPECT_EQ(TOP_LAYER_COUNT, c.count);
        EXPECT_EQ(Text_After("Längsbewehrung oben"), "(") << c.count;
        EXPECT_EQ(Text_After("("), c.label) << c.count;
        int rows = 0;
        for (int k = 0; k < BAR_LAYERS; ++k)
            rows += Bound_To(&TOP_LAYER_BARS[k], VIEW_ITEM_FLOAT_FIELD) != nullptr;
        EXPECT_EQ(rows, c.count);
    }
    Type_Into(&TOP_LAYER_COUNT, "10");
    EXPECT_EQ(TOP_LAYER_COUNT, 10.0);
    Form_To_Model(m.get());
    Normalise_Input(m.get());
    FORM_FILLED = 0;
    Draw();
    int rows = 0;
    for (int k = 0; k < BAR_LAYERS; ++k)
        rows += Bound_To(&TOP_LAYER_BARS[k], VIEW_ITEM_FLOAT_FIELD) != nullptr;
    EXPECT_EQ(rows, 10);

    // Biaxial design: the diameter lists have 12 entries and no "frei".
    DIAMETER_CHOICE_COUNT = 12;
    DIAMETER_FREE_ENTRY = -1;
    m->section_type = SECTION_CIRCLE;
    m->bar_diameter[0][0] = 12;
    Draw();
    const View_Area_Item *list = Bound_To(&m->bar_diameter[0][0], VIEW_ITEM_CHOICE_LIST);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->aux2, 12);
    EXPECT_EQ(Bound_To(&m->bar_free_diameter[0][0], VIEW_ITEM_FLOAT_FIELD), nullptr);
}

TEST_F(Page1General, StoredServiceLawThreeSurvives)
{
    // Law 3 is not among the list's three entries: drawing, an edit and
    // saving keep it (the input file is the same as before).
    m->sls_law = 3;
    m->alpha_e[0] = 12.5;
    std::string before = dir.File("before.inp"), after = dir.File("after.inp");
    // The file as the program writes it after its first transfer.
    FORM_FILLED = 0;
    Model_To_Form(m.get());
    Form_To_Model(m.get());
    ASSERT_EQ(Model_Write_Input_File(before.c_str(), m.get()), 0);
    Draw();
    EXPECT_EQ(m->sls_law, 3);
    EXPECT_EQ(Bound_To(&m->sls_law, VIEW_ITEM_CHOICE_LIST), nullptr);
    EXPECT_NE(Bound_To(&m->alpha_e[0], VIEW_ITEM_FLOAT_FIELD), nullptr);
    Type_Into(&m->alpha_e[0], "12.5");
    Form_To_Model(m.get());
    Draw();
    Form_To_Model(m.get());
    EXPECT_EQ(m->sls_law, 3);
    ASSERT_EQ(Model_Write_Input_File(after.c_str(), m.get()), 0);
    EXPECT_EQ(Read_File(before), Read_File(after));
}

// With law 3 the greyed list beside the modular ratios says that the typed
// values are used (not E_s / E_cm), and each field is named by the face of
// its steel, right of the field; one steel for the whole section needs no
// name.
TEST_F(Page1General, ServiceLawThreeNamesTheTypedRatiosByFace)
{
    const struct Case {
        int type, uniaxial, hollow;
        const char *faces[2];
    } cases[] = {{SECTION_RECTANGLE, 1, 0, {"unten", "oben"}},
                 {SECTION_CIRCLE, 1, 1, {"außen", "innen"}},
                 {SECTION_RECTANGLE, 0, 0, {"", nullptr}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.faces[0]);
        m->section_type = c.type;
        m->uniaxial = c.uniaxial;
        m->hollow = c.hollow;
        m->sls_law = 3;
        m->alpha_e[0] = 12.5;
        m->alpha_e[1] = 11.0;
        Draw();
        const View_Area_Item *field0 = Bound_To(&m->alpha_e[0], VIEW_ITEM_FLOAT_FIELD);
        ASSERT_NE(field0, nullptr);
        const View_Area_Item *list = nullptr;
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            if (it->kind == VIEW_ITEM_CHOICE_LIST && it->y == field0->y)
                list = it;
        ASSERT_NE(list, nullptr);
        const auto *entries = static_cast<const View_Area_Choice *>(list->user1);
        EXPECT_STREQ(entries[*list->value].text, "║E = Eingabe");
        EXPECT_FALSE(View_Area_Item_Active(list));
        for (int k = 0; k < 2; ++k) {
            const View_Area_Item *field = Bound_To(&m->alpha_e[k], VIEW_ITEM_FLOAT_FIELD);
            if (!c.faces[k]) {
                EXPECT_EQ(field, nullptr);
                continue;
            }
            ASSERT_NE(field, nullptr);
            std::string name;
            for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
                if (it->kind == VIEW_ITEM_TEXT && it->y == field->y && it->x > field->x && it->text)
                    name += it->text;
            EXPECT_EQ(name, c.faces[k]) << "steel " << k;
        }
    }
}

TEST_F(Page1General, ExchangeButtonsWithAndWithoutTheSiblingProgram)
{
    int without = Draw();
    EXPECT_EQ(Mura_Importer_Available(), 0);
    EXPECT_EQ(Starting("Daten aus K7-MURA"), 0);
    std::filesystem::create_directories(dir.File("ZIRU/K7-MURA"));
    Write_File(dir.File("ZIRU/K7-MURA/mura.exe"), "stub");
    setenv("ZIRU", dir.File("ZIRU").c_str(), 1);
    EXPECT_EQ(Mura_Importer_Available(), 1);
    int with = Draw();
    bool picture = false;
    for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
        picture |= it->kind == VIEW_ITEM_PICTURE && it->text && std::string(it->text) == "RodO7.bmp";
    EXPECT_TRUE(picture);
    EXPECT_GE(with, without);
}

TEST_F(Page1General, EveryTypeInBothModesDrawsItsPicture)
{
    for (int type = SECTION_RECTANGLE; type <= SECTION_POLYGON; ++type)
        for (int uniaxial = 0; uniaxial <= 1; ++uniaxial) {
            Model_Set_Defaults(m.get());
            m->section_type = type;
            m->uniaxial = uniaxial;
            m->h_top = 15;
            m->b_top = 80;
            m->h_bottom = 15;
            m->b_bottom = 60;
            m->r_outer = 30;
            Normalise_Input(m.get());
            Draw();
            char name[64];
            std::snprintf(name, sizeof name, "page1-type%d-%s.png", type, uniaxial ? "uni" : "bi");
            ASSERT_EQ(Platform_Save_Screen(dir.File(name).c_str()), 0);
            const View_Area_Item *box = nullptr;
            for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
                if (it->kind == VIEW_ITEM_CUSTOM_BOX && it->draw == Page1_Picture_Callback)
                    box = it;
            ASSERT_NE(box, nullptr) << name;
            if (type == SECTION_POLYGON)
                continue; // no rows: no outline, only the axes

            // The section's outline: black pixels inside the box.
            int black = 0;
            for (int y = AY + box->y; y <= AY + box->y2; ++y)
                for (int x = AX + box->x; x <= AX + box->x2; ++x)
                    black += Platform_Screen_Pixel(x, y) == 0;
            EXPECT_GT(black, 100) << name;
        }
}
} // namespace
