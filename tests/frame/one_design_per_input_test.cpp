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
// situations, the simplified fatigue check), and for an annex file whose
// values changed after the input file was written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/derived_values.h"
#include "frame/command_line.h"
#include "frame/position_description.h"
#include "tests/frame/k7_process.h"
#include "tests/frame/main_loop_fixture.h"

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

} // namespace one_design
} // namespace main_loop_test
