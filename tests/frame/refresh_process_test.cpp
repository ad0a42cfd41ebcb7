// Refresh mode of k7-velta on copies of the example positions, run as a
// real process the way the desktop starts it: the input file turns into
// the complete output list, and bad input ends cleanly with the desktop's
// exit code, its reason in the log, no temporary file left behind and the
// input file untouched.
//
// The required areas of the rectangle b = 30, h = 60 cm (C30/37, B500A,
// recommended values of EN 1992-1-1, bars 5 cm from the bottom and 4 cm
// from the top face) come from the hand calculation with the parabola-
// rectangle stress block (alpha_R = 0.8095, k_a = 0.4160 at 3.5 per mille)
// and the hardening steel law (towards 1.05 f_yd at 25 per mille, ending at
// eps_ud = 0.9 eps_uk = 22.5 per mille with f_yd + 0.05 f_yd (22.5 -
// 2.174) / (25 - 2.174) = 454.14 N/mm2, EN 1992-1-1, 3.2.7 (2)):
//   (0, +200 kNm)        A_su = 8.55 cm2 (steel at 20.66 per mille),
//   (0, -120 kNm)        A_so = 4.89 cm2: steel at 22.5 per mille, d = 56 cm,
//                        mu = 120 / (0.30 x 0.56^2 x 20000) = 0.063776 =
//                        alpha_R xi (1 - k_a xi) with xi = eps_c / (eps_c +
//                        22.5) gives eps_c = 2.3075 per mille, xi = 0.093017,
//                        alpha_R = 1 - 2 / (3 eps_c) = 0.71109, F_c =
//                        alpha_R xi b d f_cd = 222.24 kN, A_so = 222.24 /
//                        45.414 = 4.894 cm2 (4.87 with a limit of 25 per mille),
//   (-400 kN, +250 kNm)  A_su = 7.16 cm2 (steel at 9.55 per mille).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "tests/frame/k7_process.h"
#include "tests/support/scratch_dir.h"

namespace {
namespace fs = std::filesystem;

const std::string EXAMPLES = K7_TEST_SOURCE_DIR "/../../examples/";
const std::string SHIPPED_DATA = K7_TEST_SOURCE_DIR "/../../data";

class Refresh : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    std::string pos;

    // Copies the example into the scratch folder.
    void Copy_Example(const std::string &name)
    {
        pos = dir.Path() + "/" + name;
        fs::copy(EXAMPLES + name, pos, fs::copy_options::recursive);
    }
    std::vector<std::string> Env() const
    {
        return {"ZIRU=" + pos + "/ZIRU", "DATA=" + SHIPPED_DATA, "DRAM=" + pos + "/DRAM", "TEMP=" + pos + "/TEMP",
                "CUROB_PRIVAT_DATAPATH=" + pos + "/PRIVAT"};
    }
    Run_Result Run() { return Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env()); }

    // Names of the files of the position folder (not of its sub-folders).
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry &e : fs::directory_iterator(pos))
            if (!e.is_directory())
                names.insert(e.path().filename().string());
        return names;
    }
    std::string List() const { return Read_File(pos + "/R001_01.VEV"); }
};

bool Log_Has(const Run_Result &r, const std::string &part)
{
    for (const std::string &line : r.log)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

// Finds the parts in the text one after the other; the first part not
// found (after the previous one) is returned, "" when all are found.
std::string Missing_In_Order(const std::string &text, const std::vector<std::string> &parts)
{
    size_t at = 0;
    for (const std::string &part : parts) {
        size_t found = text.find(part, at);
        if (found == std::string::npos)
            return part;
        at = found + part.size();
    }
    return "";
}

TEST_F(Refresh, ExampleListHoldsItsChaptersInOrder)
{
    Copy_Example("rechteck");
    const std::string input = Read_File(pos + "/R001_01.INP");
    const std::set<std::string> before = Files();
    Run_Result r = Run();
    EXPECT_EQ(r.exit_code, 1);
    const std::string list = List();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(Missing_In_Order(list, {
                                         "#CONTENTS\n POS. 1: Rechteckquerschnitt Unterzug\n",
                                         " Stahlbeton Bemessung  ╬S",
                                         ", NA: EC-Standardparameter\n",
                                         "Eingabeprotokoll",
                                         "Material╬r",
                                         " Betonstahl unten B500A, oben B500A,  Beton C30/37\n",
                                         // The steel law of the input log ends at eps_ud.
                                         " max ¥ = 22.50\n max ╠ = 454.14\n",
                                         "Materialsicherheitsbeiwerte╬r",
                                         "Querschnitt╬r",
                                         " Rechteck: h = 60.0 cm, b = 30.0 cm\n",
                                         "Bemessungsparameter╬r",
                                         " Lk 3: N╬\\Ed╬r = -400.00 kN, M╬\\y,Ed╬r = 250.00 kNm\n",
                                         "2. Biege-/Schubbemessung",
                                         "Ergebnistabelle",
                                         "   8.55",
                                         " 2         0.00   -120.00 ╬u   4.89╬r    --- \n",
                                         " 3      -400.00    250.00    ---     7.16\n",
                                         "Lk 1 (maßgebend)",
                                         "Biegebemessung (EC 2, 6.1)",
                                         " A╬\\so╬r = 0.00 cm², A╬\\su╬r = 8.55 cm²\n",
                                         "Ergebnis╬r",
                                         " erforderliche Bewehrung: ╬tA╬\\so╬r = 4.89 cm², A╬\\su╬r = 8.55 cm²\n",
                                         "Endergebnis",
                                         " maximale Bewehrung: ╬tA╬\\so╬r = 4.89 cm², A╬\\su╬r = 8.55 cm²\n",
                                         "Bemessung erfolgreich",
                                         "Vorschriften",
                                         "EN 1992-1-1, Eurocode 2",
                                     }),
              "");
    EXPECT_EQ(list.find("Fehler"), std::string::npos);
    // The input file stays as it was; besides the list only the plot file
    // and the log are new.
    EXPECT_EQ(Read_File(pos + "/R001_01.INP"), input);
    std::set<std::string> expected = before;
    expected.insert({"R001_01.VEV", "R0010001.RUR", "k7.log"});
    EXPECT_EQ(Files(), expected);
}

// The example with the shear design on and V_Ed = 250 kN in each
// combination (EN 1992-1-1, 6.2.2 and 6.2.3 with the recommended values,
// links of B500A at 90 degrees, z of the bending design, cot theta = 2.5
// since V_Rd,max = b_w z nu_1 f_cd / 2.9 with nu_1 = 0.528 exceeds 250 kN):
//   Lk 1: z = 51.69 cm, a_sw = 250000 / (516.86 x 434.78 x 2.5) = 4.45 cm2/m,
//         rho_l = 8.5535 / (30 x 55) = 0.52 %, k = 1.603,
//         V_Rd,c = 0.12 k (100 rho_l 30)^(1/3) b d = 79.23 kN,
//         V_Rd,max = 300 x 516.86 x 0.528 x 20 / 2.9 = 564.63 kN,
//         Delta F_td = 0.5 x 250 x 2.5 = 312.50 kN;
//   Lk 2: z = 54.00 cm, a_sw = 4.26 cm2/m;  Lk 3: z = 48.87 cm, a_sw = 4.71 cm2/m.
TEST_F(Refresh, ShearDesignInTheList)
{
    Copy_Example("rechteck_schub");
    Run_Result r = Run();
    EXPECT_EQ(r.exit_code, 1);
    const std::string list = List();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(Missing_In_Order(list, {
                                         "2. Biege-/Schubbemessung",
                                         "Ergebnistabelle",
                                         "a╬\\sbV╬r",
                                         " 1         0.00    200.00    250.00    ---  ╬u   8.55╬r    4.45\n",
                                         " 2         0.00   -120.00    250.00 ╬u   4.89╬r    ---     4.26\n",
                                         " 3      -400.00    250.00    250.00    ---     7.16 ╬u   4.71╬r\n",
                                         "a╬\\sbV╬r: Querkraftbewehrung",
                                         "Schubbemessung (EC 2, 6.2)",
                                         " ╬_Querkraft (EC 2, 6.2)\n Bemessungsquerkraft V╬\\Ed╬r = 250.00 kN\n",
                                         "V╬\\Rd,c╬r = 79.23 kN, ░ = 21.80°, V╬\\Rd,max╬r = 564.63 kN,",
                                         "úF╬\\s,Ed╬r = 312.50 kN\n",
                                         " a╬\\sbv╬r = 4.45 cm²/m\n",
                                         "Ergebnis╬r",
                                         " erforderliche Bewehrung: ╬tA╬\\so╬r = 4.89 cm², A╬\\su╬r = 8.55 cm²\n",
                                         " ╬ta╬\\sbV╬r = 4.71 cm²/m",
                                         "Endergebnis",
                                         " ╬ta╬\\sbV╬r = 4.71 cm²/m",
                                         "Bemessung erfolgreich",
                                     }),
              "");
    EXPECT_EQ(list.find("Fehler"), std::string::npos);
}

TEST_F(Refresh, DefaultSwitchesWriteTheDurabilityText)
{
    Copy_Example("rechteck_dauerhaft");
    Run_Result r = Run();
    EXPECT_EQ(r.exit_code, 1);
    const std::string list = List();
    // Exposure classes of the default position under the recommended values
    // (EN 1992-1-1, Table 4.4N and Table E.1N): X0 at the top (C12/15,
    // c_nom = 10 + 10 mm) and XC3 at the bottom (C30/37, met by the C30/37,
    // c_nom = 25 + 10 mm).
    EXPECT_EQ(Missing_In_Order(list, {"Dauerhaftigkeit und Betondeckung",
                                      "╬_oben╬r: Mindestfestigkeitsklasse (Tabelle E.1N), Betondeckung",
                                      "c╬\\nom╬r = c╬\\min╬r+úc = 20 mm",
                                      "╬_unten╬r: Mindestfestigkeitsklasse (Tabelle E.1N), Betondeckung",
                                      "c╬\\nom╬r = c╬\\min╬r+úc = 35 mm",
                                      "Mindestbetongüte  C30/37 mit f╬\\ck╬r = 30.0 N/mm² ¾ vorh f╬\\ck╬r = 30.0 N/mm²",
                                      "Mindestbewehrung je nach Schnittgrößenkombination",
                                      "Endergebnis",
                                      "Bemessung erfolgreich"}),
              "");
}

// The position of examples/rechteck_dauerhaft turned into case A of the
// service checks: the initial reinforcement 4 bars 16 mm (8.04 cm2) 5 cm
// above the bottom and no top bars, B500B, the service law linear with
// alpha_e = 200000 / 32837 = 6.0908 and no concrete tension; stress limits,
// crack width (7.3.4) and watertight structure each with their own list
// M = 120 kNm. Hand values (cracked rectangle, EN 1992-1-1, 7.1 (2)):
// x = 11.868 cm, sigma_s = 292.31 and sigma_c = -13.21 N/mm2 (limits 400
// and 18: ok); w_k = 0.3117 mm > 0.3 mm raises the bars until w_k <= 0.3 mm
// (w_k = 0.300 mm at 8.26 cm2; the raising ends within one step above,
// a step being the larger of 0.1 cm2 and the factor sqrt(w_k / w_lim));
// x = 118.7 mm >= 30 mm.
void Make_Service_Case(const std::string &pos)
{
    const std::string path = pos + "/R001_01.INP";
    const std::string text = Read_File(path);
    Set_Position_Path((pos + "/R001").c_str());
    FILE_ID = 1;
    FILE *in = std::fopen(path.c_str(), "r");
    ASSERT_NE(in, nullptr);
    static Section_Model model; // large: not on the stack
    model = Section_Model{};
    Section_Model *m = &model;
    ASSERT_EQ(Model_Read(in, m), 0);
    const long model_end = std::ftell(in);
    std::fclose(in);
    m->d_top = m->d_bottom = 5.0;
    m->steel_index[0] = m->steel_index[1] = 4; // B500B
    m->base_on = 1;
    m->base_as_bars = 1;
    for (int k = 0; k < BAR_LAYERS; ++k)
        m->bar_count[0][k] = m->bar_count[1][k] = 0;
    m->bar_count[0][0] = 4;
    m->bar_diameter[0][0] = 7; // 16 mm
    m->bar_distance[0][0] = 5.0;
    m->initial_from_bending = 0;
    m->sls_law = 2;
    m->concrete_tension = 0;
    m->check_stress = m->check_crack = m->check_tightness = 1;
    m->crack_min_restraint = 0;
    for (int type : {CHECK_STRESS, CHECK_CRACK, CHECK_TIGHTNESS}) {
        Loads_Alloc_Table(m, 1, type);
        m->loads[type][0].m_y = 120.0e6; // N*mm
    }
    m->output_control.intermediate_results = 1;
    Model_Derive_Values(m);
    m->alpha_e[0] = m->alpha_e[1] = 200000.0 / 32836.568;
    FILE *out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(Model_Write(out, m), 0);
    std::fputs(text.substr(static_cast<size_t>(model_end)).c_str(), out); // the annex block as it was
    std::fclose(out);
    Set_Position_Path("");
}

TEST_F(Refresh, ServiceChecksInTheList)
{
    Copy_Example("rechteck_dauerhaft");
    Make_Service_Case(pos);
    Run_Result r = Run();
    EXPECT_EQ(r.exit_code, 1);
    const std::string list = List();
    ASSERT_FALSE(list.empty());
    const std::string ok = "╬{C 1 40 140 255}╬Hok╬{C 768}";
    EXPECT_EQ(Missing_In_Order(list, {
                                         "Spannungsnachweis",
                                         "Begrenzung der Spannungen (EC 2, 7.2)",
                                         " Bemessungsgrößen: N╬\\Ed╬r = 0.00 kN, M╬\\Ed╬r = 120.00 kNm\n",
                                         "╠╬\\su,0╬r = 292.3 N/mm╬/2╬r < 400.0 N/mm╬/2╬r " + ok,
                                         "╠╬\\c,0╬r = -13.2 N/mm╬/2╬r > -18.0 N/mm╬/2╬r " + ok,
                                         "Rissnachweis",
                                         "Berechnung der Rissbreite (EC 2, 7.3.4)",
                                         "Anfangsbewehrung: A╬\\su,0╬r = 8.04 cm╬/2╬r, zul. Rissbreite w╬\\u,lim╬r = 0.30 mm\n",
                                         "Bewehrung (Rissbewehrung) A╬\\su,R╬r = ",
                                         "Dichtigkeitsnachweis",
                                         "Mindestdruckzonenhöhe x╬\\min,u╬r = 118.7 mm > 30.0 mm " + ok,
                                         "Endergebnis",
                                         "Bemessung erfolgreich",
                                     }),
              "");
    EXPECT_EQ(list.find("Fehler"), std::string::npos);
    EXPECT_EQ(list.find("nicht ok"), list.find("nicht ok", list.find("Endergebnis"))); // none in the checks
    double area = 0.0, width = 0.0;
    const size_t at = list.find("A╬\\su,R╬r = ");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(std::sscanf(list.c_str() + at, "A╬\\su,R╬r = %lf", &area), 1);
    ASSERT_EQ(std::sscanf(list.c_str() + list.find("w╬\\u╬r = ", at), "w╬\\u╬r = %lf", &width), 1);
    EXPECT_GE(area, 8.26);
    EXPECT_LE(area, 8.26 + 0.2);
    EXPECT_LE(width, 0.3);
}

TEST_F(Refresh, BadInputEndsCleanly)
{
    struct Case {
        const char *what;
        void (*spoil)(const std::string &pos);
        bool list_written;
        const char *log_part;
    } cases[] = {
        {"truncated input file",
         [](const std::string &p) {
             std::string text = Read_File(p + "/R001_01.INP");
             Write_File(p + "/R001_01.INP", text.substr(0, text.size() / 3));
         },
         false, "cannot be read"},
        {"garbled input file",
         [](const std::string &p) {
             std::string text = Read_File(p + "/R001_01.INP");
             text.replace(text.find("\n") + 1, 10, "x y z ? ? ");
             Write_File(p + "/R001_01.INP", text);
         },
         false, "cannot be read"},
        {"unknown annex name",
         [](const std::string &p) {
             std::string text = Read_File(p + "/R001_01.INP");
             text.replace(text.find("EC-Standardparameter"), 20, "Atlantis");
             Write_File(p + "/R001_01.INP", text);
         },
         true, "annex set \"Atlantis\" not found"},
        {"missing description file", [](const std::string &p) { fs::remove(p + "/R001_01.TXT"); }, true,
         "position description"},
        {"output list that cannot be made",
         [](const std::string &p) { fs::create_directory(p + "/R001_01.VEV"); }, false, "cannot be opened"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(pos.empty() ? dir.Path() + "/none" : pos);
        Copy_Example("rechteck");
        // An export file, so that the run takes a backup of it.
        Write_File(pos + "/R001_01.EXP", "ORV-Export-Bauteil: R002\n");
        c.spoil(pos);
        const std::string input = Read_File(pos + "/R001_01.INP");
        std::set<std::string> expected = Files();
        Run_Result r = Run();
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_TRUE(Log_Has(r, c.log_part));
        EXPECT_EQ(Read_File(pos + "/R001_01.INP"), input);
        expected.insert("k7.log");
        if (c.list_written) {
            expected.insert({"R001_01.VEV", "R0010001.RUR"});
            EXPECT_NE(List().find("Bemessung erfolgreich"), std::string::npos);
        }
        EXPECT_EQ(Files(), expected); // no backup, no auxiliary list, no half-written file
        EXPECT_EQ(Read_File(pos + "/R001_01.EXP"), "ORV-Export-Bauteil: R002\n");
        if (!c.list_written && std::string(c.log_part) == "cannot be read") {
            EXPECT_NE(r.err.find("cannot be read"), std::string::npos);
        }
    }
    // The fallback of the unknown annex is the German annex, named in the list.
    fs::remove_all(pos);
    Copy_Example("rechteck");
    std::string text = Read_File(pos + "/R001_01.INP");
    text.replace(text.find("EC-Standardparameter"), 20, "Atlantis");
    Write_File(pos + "/R001_01.INP", text);
    Run();
    EXPECT_NE(List().find(", NA: Deutschland\n"), std::string::npos);
}

TEST_F(Refresh, FolderWithoutWritePermission)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder; the case is covered by a list that cannot be made";
    Copy_Example("rechteck");
    const std::string input = Read_File(pos + "/R001_01.INP");
    const std::set<std::string> before = Files();
    fs::permissions(pos, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Run_Result r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env());
    fs::permissions(pos, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(Read_File(pos + "/R001_01.INP"), input);
    EXPECT_EQ(Files(), before); // not even the log could be written there
}

} // namespace
