// One input file, one design: refresh mode, a window previewed before any
// edit and a window previewed after an edit that changes nothing write the
// same output list. The read applies what an edit applies (the partial
// factors of the active annex set, the corrections of the pages), and each
// value of the file it changed is named once under the head of the list,
// with the file's value and the value designed.
//
// Held for every example (the general section's nodes numbered as the
// window's table numbers them) and for generated inputs (partial factors that
// differ from the annex's, flanges narrower than the web, the design
// situations, the simplified fatigue check), for the values the pages hold
// (a free steel's eps_uk below its yield strain, a slab's width, a hollow
// circle's inner radius, the steels of a bridge, the check of the lever arm
// without an annex), for an annex file whose values changed after the
// input file was written, and for an older program's export file imported
// in the window and saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "beton_ec2/querschnitt/derived_values.h"
#include "frame/command_line.h"
#include "frame/main_loop.h"
#include "frame/position_description.h"
#include "tests/beton_bemessung/family_import_fixture.h"
#include "tests/frame/k7_process.h"
#include "tests/frame/main_loop_fixture.h"
#include "tests/support/message_boxes.h"

namespace main_loop_test {
namespace one_design {

namespace fs = std::filesystem;

const std::string EXAMPLE_DIR = K7_TEST_SOURCE_DIR "/../../examples/";

// An input file: an example, changed by `edit` (null: as shipped).
struct Input_Case {
    std::string name;
    std::string example;
    std::function<void(Section_Model *)> edit;
};

// The partial factors as an older window or another program copied them
// into the file: any values, the flag that says they follow the annex set.
void Copy_Of_Factors(Section_Model *m, double c_uls, double s_uls, double c_fat, double s_fat)
{
    m->safety.standard_values = 1;
    m->safety.gamma_c_uls = c_uls;
    m->safety.gamma_s_uls = s_uls;
    m->safety.gamma_c_fat = c_fat;
    m->safety.gamma_s_fat = s_fat;
}

// A T beam 30 / 60 cm whose flange (20 cm) is narrower than its web: the
// page keeps a flange at least 1.1 times the web wide.
void Narrow_Flange(Section_Model *m)
{
    m->section_type = SECTION_T_BEAM;
    m->b = 30.0;
    m->h = 60.0;
    m->b_top = 20.0;
    m->h_top = 15.0;
}

// A free bottom steel whose eps_uk of 2.0 per mille lies below its yield
// strain f_yk / E_s = 500 / 200000 = 2.5 per mille: the page holds eps_uk
// at the yield strain once a material is chosen, and so does the read.
void Free_Steel_Below_Yield(Section_Model *m)
{
    m->steel_index[0] = FREE_STEEL_INDEX;
    m->f_yk[0] = 500.0;
    m->f_tk[0] = 525.0;
    m->eps_uk[0] = 2.0;
    m->E_s[0] = 200000.0;
}

// The example's rectangle 30 / 60 cm as a slab: designed 100 cm wide, with
// the fire check off and its sides as the file holds them.
void As_Slab(Section_Model *m)
{
    m->section_type = SECTION_SLAB;
}

// A hollow circle r = 50 cm whose inner radius (48 cm) passes 0.9 r: the
// page keeps it at 45 cm.
void Hollow_Circle_Too_Thin(Section_Model *m)
{
    m->section_type = SECTION_CIRCLE;
    m->hollow = 1;
    m->r_outer = 50.0;
    m->r_inner = 48.0;
}

// EN 1992-2 with the glass-fibre bar at both faces: the page takes B500B.
void Bridge_Of_Glass_Fibre(Section_Model *m)
{
    m->code = 21;
    m->steel_index[0] = m->steel_index[1] = 5;
}

// The check of the lever arm with c_v,l 0 under the recommended values
// (the example's annex set): the page turns the check off without an annex.
void Lever_Arm_Check_Without_Annex(Section_Model *m)
{
    m->z_check = 1;
    m->c_vd = 0.0;
}

// A limit lim k_x of x/d below what the steels reach: the page holds it at
// the smallest limit they take.
void Limit_Below_The_Steels(Section_Model *m)
{
    m->arrangement = 1;
    m->xi_limit = 0.05;
}

// Generated inputs: the examples with partial factors, section type,
// flange widths, design situation and fatigue method drawn at random (a
// fixed seed, so that a failure repeats).
std::vector<Input_Case> Generated_Cases()
{
    std::vector<Input_Case> cases;
    std::mt19937 random(134);
    const char *examples[] = {"rechteck", "rechteck_nachweise", "rechteck_schub", "rechteck_dauerhaft"};
    const int types[] = {SECTION_RECTANGLE, SECTION_T_BEAM, SECTION_I, SECTION_UPSTAND};
    for (int k = 0; k < 6; ++k) {
        std::uniform_real_distribution<double> factor(1.0, 1.6), width(10.0, 60.0);
        const std::string example = examples[random() % 4];
        const int type = types[random() % 4];
        const int situation = static_cast<int>(random() % 3);
        const int fatigue_method = static_cast<int>(random() % 2);
        const double c = factor(random), s = factor(random), cf = factor(random), sf = factor(random);
        const double top = width(random), bottom = width(random);
        cases.push_back({"generated_" + std::to_string(k), example, [=](Section_Model *m) {
                             Copy_Of_Factors(m, c, s, cf, sf);
                             m->situation = situation;
                             m->fatigue_method = fatigue_method;
                             m->section_type = type;
                             if (type != SECTION_RECTANGLE) {
                                 m->h_top = m->h_bottom = 0.2 * m->h;
                                 m->b_top = top;
                                 m->b_bottom = bottom;
                             }
                         }});
    }
    return cases;
}

std::vector<Input_Case> All_Cases()
{
    std::vector<Input_Case> cases;
    for (const fs::directory_entry &e : fs::directory_iterator(EXAMPLE_DIR))
        if (fs::exists(e.path() / "R001_01.INP"))
            cases.push_back({e.path().filename().string(), e.path().filename().string(), nullptr});
    cases.push_back({"copied_gamma_c_1_20", "rechteck_nachweise",
                     [](Section_Model *m) { Copy_Of_Factors(m, 1.2, 1.15, 1.5, 1.15); }});
    cases.push_back({"copied_fatigue_1_00", "rechteck_nachweise",
                     [](Section_Model *m) { Copy_Of_Factors(m, 1.5, 1.15, 1.0, 1.0); }});
    cases.push_back({"narrow_flange", "rechteck", Narrow_Flange});
    cases.push_back({"free_steel_below_yield", "rechteck", Free_Steel_Below_Yield});
    cases.push_back({"slab", "rechteck", As_Slab});
    cases.push_back({"hollow_circle_too_thin", "rechteck", Hollow_Circle_Too_Thin});
    cases.push_back({"bridge_of_glass_fibre", "rechteck", Bridge_Of_Glass_Fibre});
    cases.push_back({"lever_arm_check_without_annex", "rechteck_schub", Lever_Arm_Check_Without_Annex});
    cases.push_back({"limit_below_the_steels", "rechteck", Limit_Below_The_Steels});
    for (Input_Case &c : Generated_Cases())
        cases.push_back(std::move(c));
    return cases;
}

// Where two lists part: the first line that differs, in both, or "" for
// equal lists.
std::string First_Difference(const std::string &a, const std::string &b)
{
    size_t at = 0;
    int line = 1;
    while (at < a.size() && at < b.size()) {
        const size_t end_a = a.find('\n', at), end_b = b.find('\n', at);
        const std::string la = a.substr(at, end_a - at), lb = b.substr(at, end_b - at);
        if (la != lb || end_a != end_b)
            return "line " + std::to_string(line) + ":\n  " + la + "\n  " + lb;
        if (end_a == std::string::npos)
            return "";
        at = end_a + 1;
        ++line;
    }
    return a.size() == b.size() ? "" : "one list ends at line " + std::to_string(line);
}

void PrintTo(const Input_Case &c, std::ostream *out)
{
    *out << c.name;
}

class One_Design : public Main_Loop, public ::testing::WithParamInterface<Input_Case> {
  protected:
    // The case's position in place of the fixture's.
    void Put_Position(const Input_Case &c)
    {
        fs::current_path(dir.Path());
        fs::remove_all(pos);
        fs::copy(EXAMPLE_DIR + c.example, pos, fs::copy_options::recursive);
        fs::current_path(pos);
        if (c.edit)
            Edit_Keeping_Annex(c.edit);
    }
    // Reads the input file, lets edit change the model and writes it again
    // with the annex block as it stood.
    void Edit_Keeping_Annex(const std::function<void(Section_Model *)> &edit)
    {
        Model_Ptr m = New_Model();
        FILE *in = std::fopen(File(".INP").c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(Model_Read(in, m.get()), 0);
        std::string annex;
        for (int ch; (ch = std::fgetc(in)) != EOF;)
            annex += static_cast<char>(ch);
        std::fclose(in);
        edit(m.get());
        Model_Derive_Values(m.get());
        FILE *out = std::fopen(File(".INP").c_str(), "w");
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(Model_Write(out, m.get()), 0);
        std::fputs(annex.c_str(), out);
        std::fclose(out);
    }
    std::vector<std::string> Env() const
    {
        std::vector<std::string> env;
        for (const char *name : {"ZIRU", "DATA", "DRAM", "TEMP", "CUROB_PRIVAT_DATAPATH"})
            env.push_back(std::string(name) + "=" + std::getenv(name));
        return env;
    }
    // The list of refresh mode, run as the desktop runs it.
    std::string Refresh_List()
    {
        const Run_Result r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env());
        EXPECT_EQ(r.exit_code, 1) << r.err;
        return Read_File(File(".VEV"));
    }
    // The lists of "Vorschau" in the window: before any edit, and after an
    // edit that changes nothing.
    void Window_Lists(std::string *unedited, std::string *edited)
    {
        Load_Position_Description("R001"); // as the start does, for the list's head
        STEPS = {
            [] { Click_Tool(4); },
            [&] {
                *unedited = Read_File(File(".VEV"));
                Click_An_Edit();
            },
            [] { Click_Tool(4); },
            [&] {
                *edited = Read_File(File(".VEV"));
                Leave_Without_Saving();
            },
        };
        EXPECT_EQ(Run_Main_Loop(), 0);
        EXPECT_GE(STEP, 4u);
        POSITION_NUMBER[0] = POSITION_TITLE[0] = '\0';
    }
    // The three lists of the input file.
    void Expect_One_List(std::string *list)
    {
        *list = Refresh_List();
        std::string unedited, edited;
        Window_Lists(&unedited, &edited);
        EXPECT_FALSE(list->empty());
        EXPECT_EQ(First_Difference(unedited, *list), "") << "window before an edit";
        EXPECT_EQ(First_Difference(edited, *list), "") << "window after an edit";
    }
};

TEST_P(One_Design, RefreshAndWindowGiveOneList)
{
    Put_Position(GetParam());
    std::string list;
    Expect_One_List(&list);
    // A shipped example is a file the program writes: nothing in it is
    // corrected at the read.
    if (!GetParam().edit) {
        EXPECT_EQ(list.find("Achtung: Eingabedatei"), std::string::npos)
            << list.substr(0, list.find("Achtung: Eingabedatei") + 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, One_Design, ::testing::ValuesIn(All_Cases()),
                         [](const ::testing::TestParamInfo<Input_Case> &info) { return info.param.name; });

// The notes of the read's corrections in a list, in their order.
std::vector<std::string> Read_Notes(const std::string &list)
{
    std::vector<std::string> notes;
    const std::string head = " Achtung: Eingabedatei: ";
    for (size_t at = list.find(head); at != std::string::npos; at = list.find(head, at + 1))
        notes.push_back(list.substr(at + 10, list.find('\n', at) - at - 10));
    return notes;
}

// The list without the notes of the read's corrections.
std::string Without_Read_Notes(const std::string &list)
{
    std::string out;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find('\n', at);
        end = end == std::string::npos ? list.size() : end + 1;
        const std::string line = list.substr(at, end - at);
        if (line.rfind(" Achtung: Eingabedatei: ", 0) != 0)
            out += line;
        at = end;
    }
    return out;
}

class Read_Corrections_Named : public One_Design {};

// A copy of the factors that differs from the annex set: designed with the
// set's factors (EN 1992-1-1, Table 2.1N, recommended: gamma_C 1.5,
// gamma_S 1.15, both also for fatigue), so that the list is the one of the
// example whose copy agrees, but for one note per changed value.
TEST_F(Read_Corrections_Named, CopiedFactorsGiveWayToTheAnnex)
{
    Put_Position({"as shipped", "rechteck_nachweise", nullptr});
    const std::string shipped = Refresh_List();
    struct Row {
        double c_uls, c_fat, s_fat;
        std::vector<std::string> notes;
    };
    const Row rows[] = {
        {1.2, 1.5, 1.15, {"Achtung: Eingabedatei: Materialsicherheitsbeiwert gamma_c (GZT), Seite 1 = 1.2, bemessen mit 1.5\n"}},
        {1.5, 1.0, 1.0,
         {"Achtung: Eingabedatei: Materialsicherheitsbeiwert gamma_c (Ermüdung), Seite 1 = 1, bemessen mit 1.5\n",
          "Achtung: Eingabedatei: Materialsicherheitsbeiwert gamma_s (Ermüdung), Seite 1 = 1, bemessen mit 1.15\n"}},
    };
    for (const Row &row : rows) {
        Put_Position({"copy", "rechteck_nachweise",
                      [&](Section_Model *m) { Copy_Of_Factors(m, row.c_uls, 1.15, row.c_fat, row.s_fat); }});
        const std::string list = Refresh_List();
        for (const std::string &note : row.notes) {
            const size_t at = list.find(note);
            EXPECT_NE(at, std::string::npos) << note;
            EXPECT_EQ(list.find(note, at + 1), std::string::npos) << "said once: " << note;
        }
        EXPECT_EQ(First_Difference(Without_Read_Notes(list), Without_Read_Notes(shipped)), "");
    }
}

// The flange of a T beam narrower than 1.1 times its web is designed as
// the page keeps it: b_p = 1.1 x 30 = 33 cm.
TEST_F(Read_Corrections_Named, NarrowFlangeIsWidenedAtTheRead)
{
    Put_Position({"narrow", "rechteck", Narrow_Flange});
    const std::string list = Refresh_List();
    EXPECT_NE(list.find("Achtung: Eingabedatei: Plattenbreite (oben), Seite 1 = 20, bemessen mit 33\n"), std::string::npos);
    EXPECT_EQ(list.find("= 20.0 cm"), std::string::npos);
}

// A polygon whose file numbers the nodes of each list from 1 (as another
// program may write it): the read numbers them through all lists as the
// page's table does (outline 1 to 6, the single bars 7 to 12), and the
// list is that of the shipped example, with no note (a node's number only
// labels the drawing).
TEST_F(Read_Corrections_Named, NodesAreNumberedAsTheTableNumbersThem)
{
    Put_Position({"as shipped", "polygon_l", nullptr});
    const std::string shipped = Refresh_List();
    Put_Position({"numbered per list", "polygon_l", [](Section_Model *m) {
                      for (int k = 0; k < m->bar_group_count; ++k)
                          m->bar_groups[k].entries[0].number = 1;
                  }});
    std::string list;
    Expect_One_List(&list);
    EXPECT_EQ(First_Difference(list, shipped), "");
}

// The notes name the values the file holds and the run designs with, each
// once, with its face and a steel by its name: not the contact width b_j
// of a joint that is not checked (it follows the web, 30 cm in the file, 100
// as a slab), not the fire's sides with the fire check off, not the spacing
// of a circle's chosen bars (it follows their count and the radii), not
// the copy of the code that the partial factors keep under an identifier.
TEST_F(Read_Corrections_Named, TheNotesSayWhatTheFileHolds)
{
    const struct {
        Input_Case input;
        std::vector<std::string> notes;
    } cases[] = {
        {{"slab", "rechteck", As_Slab}, {"Eingabedatei: Breite b, Seite 1 = 30, bemessen mit 100"}},
        {{"hollow circle", "rechteck", Hollow_Circle_Too_Thin},
         {"Eingabedatei: Innenradius, Seite 1 = 48, bemessen mit 45"}},
        {{"bridge", "rechteck", Bridge_Of_Glass_Fibre},
         {"Eingabedatei: Norm der Materialsicherheitsbeiwerte, Seite 1 = EC 2 Hochbau, bemessen mit EC 2 Betonbrücken",
          "Eingabedatei: Betonstahl unten, Seite 1 = ComBAR GFK, bemessen mit B500B",
          "Eingabedatei: Betonstahl oben, Seite 1 = ComBAR GFK, bemessen mit B500B"}},
        {{"lever arm", "rechteck_schub", Lever_Arm_Check_Without_Annex},
         {"Eingabedatei: Kontrolle des Hebelarms z, Seite 2 = 1, bemessen mit 0"}},
        // C30/37 and B500A under the recommended values take lim k_x from
        // 3.5 / (3.5 + 22.5) = 0.1346, at the field's step 0.135.
        {{"limit of x/d", "rechteck", Limit_Below_The_Steels},
         {"Eingabedatei: Grenzwert lim k_x, Seite 2 = 0.05, bemessen mit 0.135"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input.name);
        Put_Position(c.input);
        const std::string list = Refresh_List();
        EXPECT_EQ(Read_Notes(list), c.notes);
        EXPECT_NE(list.find("erforderliche Bewehrung"), std::string::npos);
    }
    // The file's value as its token reads, also where the read's derived
    // values change it before the pages' rules do: k_t given by hand
    // (rechteck_nachweise, "frei") as 0.3 is held at 0.4 (EN 1992-1-1,
    // 7.3.4 (2): 0.6 short, 0.4 long term).
    Put_Position({"k_t", "rechteck_nachweise", [](Section_Model *m) { m->kt_mode = 2; }});
    std::string text = Read_File(File(".INP"));
    const std::string held = " 4.000000 0.400000 0.000000 1.000000\n";
    const size_t at = text.find(held);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, held.size(), " 4.000000 0.300000 0.000000 1.000000\n");
    Write_File(File(".INP"), text);
    EXPECT_EQ(Read_Notes(Refresh_List()),
              std::vector<std::string>{"Eingabedatei: Beiwert für den Dauerstandseffekt, Seite 3 = 0.3, bemessen mit 0.4"});
}

// The materials of DIN 1045 (7.88) that an input of EN 1992-1-1 holds are
// designed after the Eurocode and named under the head of the list, each
// the run designs with: B25 with f_ck 20 N/mm2 (the class's value under the
// partial-factor codes), the BSt steels with their own law (f_tk = f_yk,
// eps_uk 5 per mille, E_s 210000 N/mm2), the links' steel of the shear
// design. A steel index 12 (Ö-BSt 600 of an older program's record), which
// the read takes as the free steel, is named by its name.
TEST_F(Read_Corrections_Named, OlderMaterialsAreNamed)
{
    Put_Position({"older materials", "rechteck_schub", [](Section_Model *m) {
                      m->concrete_class = 1;
                      m->steel_index[0] = 2;
                      m->steel_index[1] = 1;
                      m->shear_steel = 0;
                  }});
    std::string list;
    Expect_One_List(&list);
    for (const char *line : {
             " Achtung: Beton B25 nach DIN 1045 (7.88): bemessen nach EN 1992-1-1 mit f_ck = 20 N/mm²\n",
             " Achtung: Betonstahl unten BSt 500 nach DIN 1045 (7.88): bemessen nach EN 1992-1-1 mit f_yk = 500 "
             "N/mm², f_tk = 500 N/mm², eps_uk = 5 Promille, E_s = 210000 N/mm²\n",
             " Achtung: Betonstahl oben BSt 420 nach DIN 1045 (7.88): bemessen nach EN 1992-1-1 mit f_yk = 420 "
             "N/mm², f_tk = 420 N/mm², eps_uk = 5 Promille, E_s = 210000 N/mm²\n",
             " Achtung: Schubbewehrung BSt 220/340 nach DIN 1045 (7.88): bemessen nach EN 1992-1-1 mit f_yk = 220 "
             "N/mm², f_tk = 220 N/mm², eps_uk = 5 Promille, E_s = 210000 N/mm²\n"}) {
        EXPECT_NE(list.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(Read_Notes(list), std::vector<std::string>{});

    Put_Position({"Austrian steel", "rechteck", [](Section_Model *m) { m->steel_index[0] = 12; }});
    list = Refresh_List();
    EXPECT_EQ(Read_Notes(list),
              std::vector<std::string>{"Eingabedatei: Betonstahl unten, Seite 1 = Ö-BSt 600, bemessen mit frei"});
    EXPECT_EQ(list.find("nach DIN 1045 (7.88)"), std::string::npos);
}

// A free steel whose eps_uk lies below its yield strain is held at the
// read as the page holds it when a material is chosen: eps_uk = f_yk / E_s
// = 500 / 200000 = 2.5 per mille, named under the head of the list. Refresh,
// "Vorschau" before any edit and after the top steel was chosen B500B and
// back B500A write one list, designed with 2.5 per mille, never "Fehler bei
// den Nachweisparametern". By hand for Lk 1 (M = 200 kNm, d = 55 cm, b = 30
// cm, C30/37: f_cd = 20 N/mm2): the bottom steel at eps_uk = 2.5 per mille
// with f_tk / gamma_s = 525 / 1.15 = 456.5 N/mm2, the top fibre at -1.02 per
// mille, x = 55 x 1.02 / 3.52 = 15.94 cm, the parabola's alpha_R = 0.51 -
// 0.51^2 / 3 = 0.4233 and k_a = (8 - 1.02) / (4 (6 - 1.02)) = 0.3504: F_c =
// 0.4233 x 0.30 x 0.1594 x 20000 = 404.9 kN, z = 55 - 0.3504 x 15.94 = 49.41
// cm, M = 200.1 kNm, A_su = 404.9 / 45.65 = 8.87 cm2; A_so 4.89 cm2 of Lk 2
// with B500A at the top as in the example.
TEST_F(Read_Corrections_Named, AFreeSteelBelowItsYieldStrainIsHeldAtTheRead)
{
    Put_Position({"free steel", "rechteck", Free_Steel_Below_Yield});
    const std::string list = Refresh_List();
    EXPECT_EQ(Read_Notes(list),
              std::vector<std::string>{"Eingabedatei: Bruchdehnung (Betonstahl) unten, Seite 1 = 2, bemessen mit 2.5"});
    EXPECT_NE(list.find("erforderliche Bewehrung: ╬tA╬\\so╬r = 4.89 cm², A╬\\su╬r = 8.87 cm²"), std::string::npos)
        << list.substr(list.find("erforderliche Bewehrung"), 200);
    EXPECT_EQ(list.find("Fehler bei"), std::string::npos);

    std::string unedited, chosen;
    Load_Position_Description("R001");
    const auto pick_top_steel = [](int moves) {
        const int key = moves < 0 ? 328 : 336; // up, down
        Click_Item(Bound_To(&POSITION_MODEL.steel_index[1]), 5, -4, {});
        for (int i = 0; i < (moves < 0 ? -moves : moves); ++i)
            Platform_Push_Key(key);
        Platform_Push_Key(13);
    };
    STEPS = {
        [] { Click_Tool(4); },
        [&] {
            unedited = Read_File(File(".VEV"));
            pick_top_steel(1); // B500B
        },
        [&] {
            EXPECT_EQ(POSITION_MODEL.steel_index[1], 4);
            pick_top_steel(-1); // B500A again
        },
        [] {
            EXPECT_EQ(POSITION_MODEL.steel_index[1], 3);
            EXPECT_EQ(POSITION_MODEL.eps_uk[0], 2.5);
            Click_Tool(4);
        },
        [&] {
            chosen = Read_File(File(".VEV"));
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_GE(STEP, 5u);
    POSITION_NUMBER[0] = POSITION_TITLE[0] = '\0';
    EXPECT_EQ(First_Difference(unedited, list), "") << "window before an edit";
    EXPECT_EQ(First_Difference(chosen, list), "") << "window after the choice typed back";
}

// An annex file changed after the input file was written: every read takes
// the set as its file states it now (gamma_C = 1.40 in place of 1.50), and
// names the copy of the file.
TEST_F(Read_Corrections_Named, ChangedAnnexFileIsTaken)
{
    Put_Position({"as shipped", "rechteck", nullptr});
    const std::string data = dir.Path() + "/DATA";
    fs::copy(K7_TEST_SOURCE_DIR "/../../data", data, fs::copy_options::recursive);
    const std::string annex = data + "/NAD/Standard.NAD";
    std::string text = Read_File(annex);
    const std::string factors = "\n 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.200000 1.000000\n";
    const size_t at = text.find(factors);
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 2, 8, "1.400000");
    Write_File(annex, text);
    Set_Env("DATA", data);
    std::string list;
    Expect_One_List(&list);
    EXPECT_NE(list.find("Beton └╬\\c╬r = 1.40"), std::string::npos) << list;
    EXPECT_NE(list.find("Achtung: Eingabedatei: Materialsicherheitsbeiwert gamma_c (GZT), Seite 1 = 1.5, bemessen mit 1.4\n"),
              std::string::npos);
}

// An older program's export file (a member-15 rectangle 30 / 50 cm, C30/37,
// one row N = 100 kN, M = 50 kNm) with `edit` applied to its items.
std::string Older_Export(const std::function<void(std::vector<Member15_Fragment> *)> &edit)
{
    std::vector<Member15_Fragment> fragments = Member15_Fragments();
    edit(&fragments);
    return Member15_Export(0, fragments);
}

// Its material block: the bottom steel free (f_yd, f_td, eps_uk in per
// mille, E_s as the older record holds them), B500A at the top, the annex
// set `annex`.
std::string Older_Block(const std::string &free_steel, const char *annex)
{
    std::string block = En_Block(9, 13, 3);
    const std::string given = "434.78 456.52 25 200000\n";
    block.replace(block.find(given), given.size(), free_steel);
    const std::string german_tail = " 1\n\nACTIV_NADNAME\n\xAE"
                                    "Deutschland\xAF\n";
    block.replace(block.find(german_tail), german_tail.size(),
                  std::string(std::string(annex) == "Deutschland" ? " 1" : " 0") + "\n\nACTIV_NADNAME\n\xAE" + annex +
                      "\xAF\n");
    return block;
}

// The position with the materials the older file chooses (a free bottom
// steel, B500A at the top, C30/37, EN 1992-1-1): its import is no choice of
// a material in the window.
void Materials_Of_The_Older_File(Section_Model *m)
{
    m->steel_index[0] = FREE_STEEL_INDEX;
    m->f_yk[0] = 500.0, m->f_tk[0] = 525.0, m->eps_uk[0] = 3.0, m->E_s[0] = 200000.0;
    m->steel_index[1] = 3;
    m->concrete_class = 9;
    m->code = 4;
}

class Family_Import_One_Design : public One_Design {};

// A material block of DIN 1045 (7.88) as the older programs write it
// (version 1: new codes 0, gamma_c = gamma_s = 1.0, no annex): factor kind
// `kind` (2 "benutzerdefiniert"), B25 (class 1) and BSt 500 (steel 2) at
// both faces.
std::string Din_1045_Block(int kind)
{
    return "-1 " + std::to_string(kind) + " 1 1 -2 -3 2 0 2200\n";
}

// A member-15 rectangle b / h = 30 / 60 cm, axis distances 5 cm (d = 55
// cm), of DIN 1045 (7.88) with one bending row (item 8), up to 4 % of
// reinforcement (item 12).
std::string Din_1045_Export(int kind, const std::string &row)
{
    return Older_Export([&](std::vector<Member15_Fragment> *f) {
        Set_Item(f, 2, "0\n 60 0 0 30 0 0\n 5 5");
        Set_Item(f, 6, Din_1045_Block(kind));
        Set_Item(f, 8, row);
        Set_Item(f, 12, " 0 0 1 4 0 0");
    });
}

// The block of ÖNORM B 4700 (version 20, Austrian flag, EC2 flag 0) with
// the Austrian class `concrete` (20 is Ö-B15) and the steel Ö-BSt 600 (12)
// at both faces, the annex set "Deutschland".
std::string Austrian_Block(int concrete)
{
    std::string block = En_Block(concrete, 12, 12);
    const std::string flags = " 10 0 0 1 0 0 0"; // bridge, Austrian, EC2, options, EC2 bridge
    block.replace(block.find(flags), flags.size(), " 10 0 1 0 0 0 0");
    return block;
}

// A member-15 rectangle 30 / 60 cm of DIN 1045 (7.88) as Din_1045_Export,
// whose reinforcement may reach `maximum` cm2 (item 12, layer code 6 = 0).
std::string Din_1045_Export_Up_To(const std::string &row, double maximum)
{
    return Older_Export([&](std::vector<Member15_Fragment> *f) {
        Set_Item(f, 2, "0\n 60 0 0 30 0 0\n 5 5");
        Set_Item(f, 6, Din_1045_Block(0));
        Set_Item(f, 8, row);
        Set_Item(f, 12, " 0 0 0 " + std::to_string(maximum) + " 0 0");
    });
}

// A member-21 rectangle b / h = 30 / 60 cm, axis distances 5 cm at every
// face, corner bars, of DIN 1045 (7.88) (B25, BSt 500), up to 4 % of
// reinforcement, with the bending rows `rows` (item 0), in the lines its
// writer writes for version 97973 (the four axis distances and the section
// mode on one line).
std::string Din_1045_Member21_Export(const std::string &rows)
{
    std::vector<Member21_Fragment> fragments = Member21_Fragments();
    Set_Item(&fragments, -1, Din_1045_Block(0));
    Set_Item(&fragments, 0, rows);
    Set_Item(&fragments, 2, " 0 0 1 4\n 4\n");
    Set_Item(&fragments, 3, " 1 0 30 1 0 30 1 0 30 1 0 30");
    Set_Item(&fragments, 4, " 1 1 1 1");
    Set_Item(&fragments, 20, " 700 700 700 700");
    Set_Item(&fragments, 32, " 16 16 16 16");
    Set_Item(&fragments, 71, " -1 0 -1 0 -1 0 -1 0");
    return Export_Text(0, MODEL21_NEWEST_VERSION,
                       " 60 0 0 30 0 0\n 5 5 5 5 1\n 0\n" + Member21_Rest(MODEL21_NEWEST_VERSION, fragments));
}

// The readings' lines of a row whose first pair holds a compression.
const char *const COMPRESSION_AT_ONE = "- 1. Paar: N mit 1.0 (gamma_G,inf) neben 1.5: 1 Zeile | 1 Zeile ergibt 2 "
                                       "Lastkombinationen, benannt nach ihren Faktoren";

// The import's box for working loads of DIN 1045 (7.88): the success, the
// older code, the line `situation` (none: ""), the factors of a member-15
// pair or a member-21 set (`biaxial`), the readings `readings` (none: ""),
// and the checks whose rows stay as they are.
std::string Working_Load_Box(bool biaxial, const std::string &readings, const std::string &situation = "")
{
    std::string box = "Die Daten wurden erfolgreich importiert. | Bemessungsnorm: EN 1992-1-1 (Daten nach DIN 1045 "
                      "(7.88) importiert)";
    if (!situation.empty())
        box += " | " + situation;
    box += " | Schnittgrößen nach DIN 1045 (7.88) sind Gebrauchslasten; als Bemessungsschnittgrößen übernommen: | ";
    box += biaxial ? "N, M_y, M_z = 1.5 × 1. Satz + eigener Faktor (mindestens 1.0) × 2. Satz; V_y, V_z, T = 1.5 × "
                     "V_y, V_z, T"
                   : "N, M = 1.5 × 1. Paar + eigener Faktor (mindestens 1.0) × 2. Paar; V, T = 1.5 × V, T";
    if (!readings.empty())
        box += " | Ständige und veränderliche Anteile sind in den Daten nicht getrennt; wo ein Anteil entlasten "
               "kann, ist jede Lesart bemessen (EN 1990, Tabelle A1.2(B)): | " +
               readings;
    return box + " | (die Lastfälle der Gebrauchstauglichkeit, der Ermüdung und der Heißbemessung unverändert)";
}

// The required reinforcement of the list's final result ("erforderliche
// Bewehrung: A_so = ... cm², A_su = ... cm²"), top and bottom.
std::pair<double, double> Required_Areas(const std::string &list)
{
    const std::string head = "erforderliche Bewehrung: ";
    const size_t at = list.find(head);
    if (at == std::string::npos)
        return {-1.0, -1.0};
    double top = -1.0, bottom = -1.0;
    const size_t so = list.find("so╬r = ", at), su = list.find("su╬r = ", at);
    if (so != std::string::npos)
        top = std::atof(list.c_str() + so + std::strlen("so╬r = "));
    if (su != std::string::npos)
        bottom = std::atof(list.c_str() + su + std::strlen("su╬r = "));
    return {top, bottom};
}

// An older program's export file imported in the window takes the read's
// steps, so that the window designs the imported position as the read of
// the input file saved from it does: "Vorschau" after the import and
// refresh mode on the saved file write one list.
// - A free steel whose eps_uk of 2.3 per mille lies below its yield strain
//   f_yk / E_s = 434.78 x 1.15 / 200000 = 2.49998 per mille is held at 2.5
//   (the field's step), though no material was chosen in the window. (The
//   older program's laws take it: they end the steel at f_yd / E_s =
//   434.78 / 200000 = 2.17 per mille.)
// - The check of the lever arm with c_v,l 0 under the recommended values:
//   the rules turn the check off without an annex, and the import is not
//   refused for a value the design does not use.
// - A polygon of the general-section program (outline, an opening, a bar
//   group, a line group, a point opening), whose lists the older record
//   numbers each from 1: numbered through its lists as the page's table
//   stores them, the numbers the list's drawing and coordinates show; its
//   point opening of -2e-4 m2 in the older record is one of 2 cm2.
// - The working loads of DIN 1045 (7.88) made design forces, and the
//   Austrian materials that come in as others: the box says which factors
//   and which materials, the rows' names say the factors in the list, and
//   the design takes the annex's partial factors.
TEST_F(Family_Import_One_Design, TheWindowDesignsAsTheSavedFileReads)
{
    const std::string plain = "Die Daten wurden erfolgreich importiert.";
    const struct {
        const char *what;
        std::function<void(Section_Model *)> position;
        std::string file;
        std::function<void(const Section_Model &)> imported;
        std::string box = "Die Daten wurden erfolgreich importiert."; // the box after the import
        std::function<void(const std::string &)> list = nullptr; // the saved file's list
        const char *annex = nullptr; // the position's annex set, when not the example's
        bool fails = false;          // the design fails (and says why)
    } cases[] = {
        {"free steel below its yield strain", Materials_Of_The_Older_File,
         Older_Export([](std::vector<Member15_Fragment> *f) {
             Set_Item(f, 6, Older_Block("434.78 456.52 2.3 200000\n", "Deutschland"));
         }),
         [](const Section_Model &m) {
             EXPECT_EQ(m.steel_index[0], FREE_STEEL_INDEX);
             EXPECT_EQ(m.eps_uk[0], 2.5);
         }},
        {"lever-arm check without an annex", Materials_Of_The_Older_File,
         Older_Export([](std::vector<Member15_Fragment> *f) {
             Set_Item(f, 6, Older_Block("434.78 456.52 25 200000\n", "EC-Standardparameter"));
             Set_Item(f, 62, " 1 0 4"); // shear design on, links B500B
             Set_Item(f, 69, " 1");     // the check of the lever arm, c_v,l 0 (item 20)
         }),
         [](const Section_Model &m) {
             EXPECT_EQ(m.shear_on, 1);
             EXPECT_EQ(m.z_check, 0);
             EXPECT_EQ(m.c_vd, 0.0);
         }},
        {"polygon", nullptr,
         Member21_Polygon_Export({{{0.1, 0.05}, {1.1, 0.05}, {1.1, 1.05}, {0.1, 1.05}},
                                  {{{0.5, 0.45}, {0.5, 0.65}, {0.7, 0.65}, {0.7, 0.45}}},
                                  {{{0.3, 0.25}}},
                                  {{{0.3, 0.95}, {1.0, 0.95}}},
                                  {{0.6, 0.8}}},
                                 0, -2.0e-4), // the older record holds an opening's area negative (m2)
         [](const Section_Model &m) {
             EXPECT_EQ(m.section_type, SECTION_POLYGON);
             ASSERT_EQ(m.outline.count, 4);
             ASSERT_EQ(m.opening_count, 1);
             EXPECT_EQ(m.openings[0].entries[0].number, 5);
             ASSERT_EQ(m.point_openings.count, 1);
             EXPECT_NEAR(m.point_openings.entries[0].value, 2.0, 1e-9);
         }},
        // Working loads of DIN 1045 (7.88), B25 (f_ck 20 N/mm2), BSt 500
        // (f_yk 500 N/mm2, E_s 210000 N/mm2, eps_uk 5 per mille), a
        // "benutzerdefiniert" set (gamma_c = gamma_s = 1.0), the position's
        // annex set "Deutschland": f_cd = 0.85 x 20 / 1.5 = 11.33 N/mm2,
        // f_yd = 434.8 N/mm2.
        // - A beam row gamma_1 0, M 150 kNm; gamma_2 1.0, M 50 kNm; shear
        //   factor 1.75, V 150 kN: M_Ed = 1.5 x 150 + 1.0 x 50 = 275 kNm,
        //   V_Ed = 225 kN. By hand (a fibre sum of 4000 strips of the
        //   parabola-rectangle, EN 1992-1-1, 3.1.7, the bars at eps_s = 5
        //   per mille): eps_c = -3.337 per mille, A_su = 13.77 cm2 (DIN
        //   1045 (7.88): 12.93 cm2 for 1.75 x 150 + 50 = 312.5 kNm).
        // - A column N -1500 kN, M 100 kNm: N_Ed = -2250 kN, M_Ed = 150 kNm,
        //   both faces alike (a section in compression); by hand at pivot C
        //   of EN 1992-1-1, 6.1 (5) (eps_c2 = -2 per mille at 3/7 h), top
        //   -3.347, bottom -0.204 per mille: A_so = A_su = 9.83 cm2 (DIN
        //   1045 (7.88): gamma 2.1, 2 x 8.97 cm2).
        {"DIN 1045 beam", nullptr, Din_1045_Export(2, " 1\n 0 0 150 1 0 50\n 1.75 150 0\n"),
         [](const Section_Model &m) {
             EXPECT_EQ(m.situation, 0); // "Grundkombination", not "frei" with 1.00
             EXPECT_EQ(m.safety.standard_values, 1);
             EXPECT_DOUBLE_EQ(m.safety.gamma_c_uls, 1.5);
             EXPECT_DOUBLE_EQ(m.safety.gamma_s_uls, 1.15);
             EXPECT_EQ(m.concrete_class, 1);
             EXPECT_EQ(m.steel_index[0], 2);
             for (int type : {CHECK_BENDING, CHECK_SAFETY, CHECK_STRAIN}) {
                 SCOPED_TRACE(type);
                 ASSERT_EQ(m.load_count[type], 1);
                 const Load_Combination &c = m.loads[type][0];
                 EXPECT_DOUBLE_EQ(c.m_y, 275.0e6);
                 EXPECT_DOUBLE_EQ(c.n, 0.0);
                 EXPECT_DOUBLE_EQ(c.v_z, 225.0e3);
                 EXPECT_STREQ(c.name, "1.5 × Paar 1 + 1 × Paar 2 (DIN 1045)");
             }
         },
         Working_Load_Box(false, "",
                          "Bemessungssituation \"benutzerdefiniert\" nach DIN 1045 (7.88): bemessen in der "
                          "Grundkombination mit den Teilsicherheitsbeiwerten des nationalen Anhangs"),
         [](const std::string &list) {
             EXPECT_NE(list.find("Lk 1 ╬{C 1 110 110 110}1.5 × Paar 1 + 1 × Paar 2 (DIN 1045)╬{C 768}: M╬\\y,Ed╬r "
                                 "= 275.00 kNm"),
                       std::string::npos);
             const auto [top, bottom] = Required_Areas(list);
             EXPECT_NEAR(top, 0.0, 0.005);
             EXPECT_NEAR(bottom, 13.77, 0.005);
         },
         "Deutschland"},
        {"DIN 1045 column", nullptr, Din_1045_Export(0, " 1\n 0 -1500 100 0 0 0\n 1.75 0 0\n"),
         [](const Section_Model &m) {
             EXPECT_DOUBLE_EQ(m.loads[CHECK_BENDING][0].n, -2250.0e3);
             EXPECT_DOUBLE_EQ(m.loads[CHECK_BENDING][0].m_y, 150.0e6);
             EXPECT_STREQ(m.loads[CHECK_BENDING][0].name, "1.5 × Gebrauchslast DIN 1045 (7.88)");
             // The compression at 1.0 as well: above the balanced point
             // the reading at 1.5 governs.
             EXPECT_DOUBLE_EQ(m.loads[CHECK_BENDING][1].n, -1500.0e3);
         },
         Working_Load_Box(false, COMPRESSION_AT_ONE),
         [](const std::string &list) {
             const auto [top, bottom] = Required_Areas(list);
             EXPECT_NEAR(top, 9.83, 0.005);
             EXPECT_NEAR(bottom, 9.83, 0.005);
         },
         "Deutschland"},
        // ÖNORM B 4700: Ö-B15 (f_ck 11.3 N/mm2, below C12/15) as a free
        // concrete with the class's values, Ö-BSt 600 as a free steel.
        {"Austrian materials", nullptr,
         Older_Export([](std::vector<Member15_Fragment> *f) { Set_Item(f, 6, Austrian_Block(20)); }),
         [](const Section_Model &m) {
             EXPECT_EQ(m.concrete_class, FREE_CONCRETE_CLASS);
             EXPECT_EQ(m.lightweight, 0);
             EXPECT_DOUBLE_EQ(m.f_ck, 11.3);
             EXPECT_DOUBLE_EQ(m.E_cm, 26000.0);
             EXPECT_DOUBLE_EQ(m.density, 2200.0);
             EXPECT_EQ(m.steel_index[0], FREE_STEEL_INDEX);
             EXPECT_DOUBLE_EQ(m.f_yk[0], 600.0);
         },
         plain + " | Bemessungsnorm: EN 1992-1-1 (Daten nach ÖNORM B 4700 importiert) | Beton Ö-B15 (ÖNORM B 4700, "
                 "f_ck = 11.3 N/mm²): bemessen als Beton frei mit den Werten der ÖNORM B 4700 | Betonstahl "
                 "Ö-BSt 600 (ÖNORM B 4700): bemessen als Betonstahl frei mit f_yk = 600 N/mm², f_tk = 600 N/mm², "
                 "eps_uk = 20 Promille, E_s = 200000 N/mm²"},
        // A compression that helps (beam 30 / 60 cm, B25 -> C20/25, BSt 500
        // at eps_ud = 5 per mille): the row N -400 kN, M 120 kNm comes as N
        // -600 and -400 kN with M 180 kNm. By hand (the fibre sum as above):
        // 3.63 cm2 at N -600 kN, 4.88 cm2 at N -400 kN (eps_c -3.425, eps_s
        // 5 per mille), the reading at 1.0 governs; under the recommended
        // values (alpha_cc 1.0) 2.80 and 4.44 cm2.
        {"DIN 1045 compression that helps", nullptr, Din_1045_Export(0, " 1\n 0 -400 120 0 0 0\n 1.75 0 0\n"),
         [](const Section_Model &m) {
             for (int type : {CHECK_BENDING, CHECK_SAFETY, CHECK_STRAIN}) {
                 SCOPED_TRACE(type);
                 ASSERT_EQ(m.load_count[type], 2);
                 EXPECT_DOUBLE_EQ(m.loads[type][0].n, -600.0e3);
                 EXPECT_DOUBLE_EQ(m.loads[type][1].n, -400.0e3);
                 EXPECT_DOUBLE_EQ(m.loads[type][1].m_y, 180.0e6);
                 EXPECT_STREQ(m.loads[type][1].name, "1.5 × Gebrauchslast mit 1 × N (DIN 1045)");
             }
         },
         Working_Load_Box(false, COMPRESSION_AT_ONE),
         [](const std::string &list) {
             EXPECT_NE(list.find(" 1      -600.00    180.00    3.63\n"), std::string::npos);
             EXPECT_NE(list.find("Lk 2 ╬{C 1 110 110 110}1.5 × Gebrauchslast mit 1 × N (DIN 1045)╬{C 768}: "
                                 "N╬\\Ed╬r = -400.00 kN, M╬\\y,Ed╬r = 180.00 kNm"),
                       std::string::npos);
             const auto [top, bottom] = Required_Areas(list);
             EXPECT_NEAR(top, 0.0, 0.005);
             EXPECT_NEAR(bottom, 4.88, 0.005);
         },
         "Deutschland"},
        {"DIN 1045 compression that helps, recommended values", nullptr,
         Din_1045_Export(0, " 1\n 0 -400 120 0 0 0\n 1.75 0 0\n"), [](const Section_Model &m) {
             EXPECT_EQ(m.load_count[CHECK_BENDING], 2);
         },
         Working_Load_Box(false, COMPRESSION_AT_ONE),
         [](const std::string &list) {
             EXPECT_NE(list.find(" 1      -600.00    180.00    2.80\n"), std::string::npos);
             const auto [top, bottom] = Required_Areas(list);
             EXPECT_NEAR(top, 0.0, 0.005);
             EXPECT_NEAR(bottom, 4.44, 0.005);
         }},
        // A second pair that relieves, at the record's factor 0.5: M 150 with
        // M -60 comes as M_Ed = 225 - 30 = 195 kNm alone (1.0 x M -60, 165
        // kNm, needs less: 7.69 against 9.24 cm2 by hand). 9.24 cm2 are more
        // than the record's largest reinforcement of 8 cm2 (0.444 % of 1800
        // cm2): the design fails with its reason.
        {"DIN 1045 relieving second pair", nullptr,
         Din_1045_Export_Up_To(" 1\n 0 0 150 0.5 0 -60\n 1.75 0 0\n", 8.0), [](const Section_Model &m) {
             ASSERT_EQ(m.load_count[CHECK_BENDING], 1);
             EXPECT_DOUBLE_EQ(m.loads[CHECK_BENDING][0].m_y, 195.0e6);
             EXPECT_STREQ(m.loads[CHECK_BENDING][0].name, "1.5 × Paar 1 + 0.5 × Paar 2 (DIN 1045)");
         },
         Working_Load_Box(false, "- 2. Paar mit dem eigenen Faktor unter 1.0: 1 Zeile"),
         [](const std::string &list) {
             EXPECT_NE(list.find("A╬\\so╬r = 0.00 cm², A╬\\su╬r = 9.24 cm²\n"), std::string::npos);
             EXPECT_NE(list.find("max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.5132% > 0.4444%"), std::string::npos);
         },
         "Deutschland", true},
        // A second pair's compression N -300 at 0.5 beside M 150: N -300 and
        // -150 kN with M 225 kNm, 8.47 and 9.57 cm2 by hand.
        {"DIN 1045 second pair in compression", nullptr,
         Din_1045_Export(0, " 1\n 0 0 150 0.5 -300 0\n 1.75 0 0\n"),
         [](const Section_Model &m) { EXPECT_EQ(m.load_count[CHECK_BENDING], 2); },
         Working_Load_Box(false, "- 2. Paar mit dem eigenen Faktor unter 1.0: 1 Zeile | 1 Zeile ergibt 2 "
                                 "Lastkombinationen, benannt nach ihren Faktoren"),
         [](const std::string &list) {
             EXPECT_NE(list.find(" 1      -300.00    225.00    8.47\n"), std::string::npos);
             const auto [top, bottom] = Required_Areas(list);
             EXPECT_NEAR(bottom, 9.57, 0.005);
         },
         "Deutschland"},
        // A tension of small eccentricity with a second pair that adds at
        // the record's 0.5: N 300, M 10 with M 20 comes as N 450 and 300 kN
        // with M 35 and 25 kNm. Both faces in tension (e = M/N below the 25
        // cm from the axis to the bars, d = 55, d_2 = 5 cm), each bar at
        // f_yd = 500/1.15 = 434.78 N/mm2 (eps_s 5 per mille at the nearer
        // face): F_top = N (0.25 - e)/0.50, F_bottom = N (0.25 + e)/0.50. By
        // hand: N 450, M 25 (e 5.56 cm): F_top = 175.0 kN, A_so = 4.025 cm2;
        // N 450, M 35 (e 7.78 cm): F_bottom = 295.0 kN, A_su = 6.785 cm2
        // (A_so 3.565). The smaller moment governs the top face: it is a
        // design row of its own.
        {"DIN 1045 tension of small eccentricity", nullptr,
         Din_1045_Export(0, " 1\n 0 300 10 0.5 0 20\n 1.75 0 0\n"),
         [](const Section_Model &m) { EXPECT_EQ(m.load_count[CHECK_BENDING], 4); },
         Working_Load_Box(false, "- 1. Paar: N mit 1.0 (gamma_G,inf) neben 1.5: 1 Zeile | - 2. Paar mit dem eigenen "
                                 "Faktor unter 1.0: 1 Zeile | 1 Zeile ergibt 4 Lastkombinationen, benannt nach ihren "
                                 "Faktoren"),
         [](const std::string &list) {
             const auto [top, bottom] = Required_Areas(list);
             EXPECT_NEAR(top, 4.025, 0.0051);
             EXPECT_NEAR(bottom, 6.785, 0.0051);
         },
         "Deutschland"},
        // The general-section program: rectangle 30 / 60 cm, a bar in each
        // corner (axis distances 5 cm), N -300, M_y 150, M_z 40 kNm: N -450
        // and -300 kN with M_y 225, M_z 60 kNm. By hand (a fibre sum of
        // 90 x 180 cells, the strain plane and the bar area of the tension
        // corner solved at the limit strains): 8.64 and 9.19 cm2 in the
        // tension corner (eps_c -3.5, eps_s 2.32 and 3.04 per mille). With a
        // second set M_y -50, M_z -20 at 0.5: M_y 200, M_z 50 kNm at its own
        // factor (1.0 gives 175 and 40 kNm, 4.83 and 5.72 cm2): 6.68 and 7.40
        // cm2; the rows at 1.0 come too (the smaller moments at the same
        // compression are not covered), and need less.
        {"DIN 1045 biaxial compression that helps", nullptr,
         Din_1045_Member21_Export(" 1\n 0 -300 150 40 0 0 0 0\n 1.75 0 0 0\n 1\n"),
         [](const Section_Model &m) { EXPECT_EQ(m.load_count[CHECK_BENDING], 2); },
         Working_Load_Box(true, "- 1. Satz: N mit 1.0 (gamma_G,inf) neben 1.5: 1 Zeile | 1 Zeile ergibt 2 "
                                "Lastkombinationen, benannt nach ihren Faktoren"),
         [](const std::string &list) {
             EXPECT_NE(list.find("1      -450.00    225.00     60.00    8.64\n"), std::string::npos);
             EXPECT_NE(list.find("erforderliche Bewehrung: ╬tA╬\\s1╬r = 0.00 cm², A╬\\s2╬r = 9.19 cm², A╬\\s3╬r = "
                                 "0.00 cm², A╬\\s4╬r = 0.00 cm²"),
                       std::string::npos);
         },
         "Deutschland"},
        {"DIN 1045 biaxial relieving second set", nullptr,
         Din_1045_Member21_Export(" 1\n 0 -300 150 40 0.5 0 -50 -20\n 1.75 0 0 0\n 1\n"),
         [](const Section_Model &m) {
             ASSERT_EQ(m.load_count[CHECK_BENDING], 4);
             EXPECT_STREQ(m.loads[CHECK_BENDING][3].name, "1.5 × Satz 1 mit 1 × N + 0.5 × Satz 2");
         },
         Working_Load_Box(true, "- 1. Satz: N mit 1.0 (gamma_G,inf) neben 1.5: 1 Zeile | - 2. Satz mit dem "
                                "eigenen Faktor unter 1.0: 1 Zeile | 1 Zeile ergibt 4 Lastkombinationen, benannt "
                                "nach ihren Faktoren"),
         [](const std::string &list) {
             EXPECT_NE(list.find("2      -450.00    200.00     50.00    6.68\n"), std::string::npos);
             EXPECT_NE(list.find("erforderliche Bewehrung: ╬tA╬\\s1╬r = 0.00 cm², A╬\\s2╬r = 7.40 cm², A╬\\s3╬r = "
                                 "0.00 cm², A╬\\s4╬r = 0.00 cm²"),
                       std::string::npos);
         },
         "Deutschland"},
        // ÖNORM B 4700: beam 30 / 60 cm (d = 55 cm), Ö-B25 (-> C16/20),
        // bending steel Ö-BSt 600, links Ö-BSt 550, V 250 kN, German annex.
        // By hand (EN 1992-1-1, 6.2.3 with DIN EN 1992-1-1/NA (6.7aDE)): z =
        // 0.9 d = 49.5 cm, V_Rd,cc = 0.5 x 0.48 x 16^(1/3) x 0.30 x 0.495 =
        // 89.80 kN, cot theta = 1.2 / (1 - 89.80 / 250) = 1.8727 (theta =
        // 28.10 deg), a_sw = V / (z f_ywd cot theta) = 250 / (0.495 x 47.826
        // x 1.8727) = 5.64 cm2/m with f_ywd = 550 / 1.15 (the bending steel's
        // 600 / 1.15 would give 5.17 cm2/m).
        {"Austrian link steel", nullptr,
         Older_Export([](std::vector<Member15_Fragment> *f) {
             Set_Item(f, 2, "0\n 60 0 0 30 0 0\n 5 5");
             Set_Item(f, 6, Austrian_Block(22));
             Set_Item(f, 8, " 1\n 1 0 100 0 0 0\n 1 250 0\n");
             Set_Item(f, 62, " 1 0 11"); // shear design, links Ö-BSt 550
         }),
         [](const Section_Model &m) {
             EXPECT_EQ(m.shear_steel, 7); // B550A
             EXPECT_EQ(m.steel_index[0], FREE_STEEL_INDEX);
             EXPECT_DOUBLE_EQ(m.f_yk[0], 600.0);
         },
         plain + " | Bemessungsnorm: EN 1992-1-1 (Daten nach ÖNORM B 4700 importiert) | Beton Ö-B25 (ÖNORM B 4700, "
                 "f_ck = 18.8 N/mm²): bemessen als C16/20 | Betonstahl Ö-BSt 600 (ÖNORM B 4700): bemessen als "
                 "Betonstahl frei mit f_yk = 600 N/mm², f_tk = 600 N/mm², eps_uk = 20 Promille, E_s = 200000 N/mm² | "
                 "Schubbewehrung Ö-BSt 550 (ÖNORM B 4700): bemessen als B550A mit f_yk = 550 N/mm² (von der "
                 "Schubbewehrung nimmt die Bemessung nur f_yk)",
         [](const std::string &list) {
             EXPECT_NE(list.find("░ = 28.10°, V╬\\Rd,max╬r = 419.58 kN"), std::string::npos);
             EXPECT_NE(list.find(" a╬\\sbv╬r = 5.64 cm²/m\n"), std::string::npos);
             EXPECT_NE(list.find("Bemessung erfolgreich"), std::string::npos);
         },
         "Deutschland"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Put_Position({"position", "rechteck", c.position});
        if (c.annex) {
            std::string input = Read_File(File(".INP"));
            const std::string example = "\xAE" "EC-Standardparameter\xAF";
            ASSERT_NE(input.find(example), std::string::npos);
            input.replace(input.find(example), example.size(), std::string("\xAE") + c.annex + "\xAF");
            Write_File(File(".INP"), input);
        }
        Write_File(pos + "/TEMP/K7-MRAxx#export.dat", c.file);
        Load_Position_Description("R001");
        Platform_Log_Clear();
        std::string window;
        STEPS = {
            [] {
                IMPORT_MURA_REQUEST = 1;
                Click_An_Edit();
            },
            [&] {
                EXPECT_EQ(Message_Boxes(), std::vector<std::string>{c.box});
                c.imported(POSITION_MODEL);
                Click_Tool(4);
            },
            [&] {
                window = Read_File(File(".VEV"));
                Click_Tool(7);
                Platform_Push_Click(END_OK[0], END_OK[1]); // "speichern und beenden"
            },
        };
        STEP = 0;
        EXPECT_EQ(Run_Main_Loop(), 1);
        EXPECT_GE(STEP, 3u);
        POSITION_NUMBER[0] = POSITION_TITLE[0] = '\0';
        Position_Lock_Release(); // as the program's end does
        // A refresh that refused the file would leave the window's list.
        fs::remove(File(".VEV"));
        const std::string saved = Refresh_List();
        EXPECT_FALSE(window.empty());
        EXPECT_FALSE(saved.empty()) << "the saved file reads";
        EXPECT_EQ(First_Difference(window, saved), "");
        if (!c.fails) {
            EXPECT_EQ(saved.find("Fehler bei"), std::string::npos) << saved.substr(saved.find("Fehler bei"), 200);
        } else {
            EXPECT_NE(saved.find("Fehler bei der Bemessung !!"), std::string::npos);
        }
        EXPECT_EQ(saved.find("Achtung: Eingabedatei"), std::string::npos) << "the saved file holds what is designed";
        if (c.list)
            c.list(saved);
        Model_Clear(&POSITION_MODEL);
        FORM_FILLED = 0;
        Nad_Store_Clear();
        Discard_Page9_Tables();
        View_Area_Close_All();
    }
}

} // namespace one_design
} // namespace main_loop_test
