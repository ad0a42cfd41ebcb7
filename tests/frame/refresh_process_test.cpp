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
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/command_line.h"
#include "frame/list_backup_store.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "itools/file_replace.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/frame/k7_process.h"
#include "tests/frame/other_user.h"
#include "tests/frame/refresh_fixture.h"
#include "platform/layout/vev_pictures.h"
#include "tests/platform_layout/render_support.h"
#include "tests/support/ended_process.h"
#include "tests/support/scratch_dir.h"

namespace {
namespace fs = std::filesystem;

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

// The shear example with the smooth construction joint on ("glatt": c =
// 0.2, mu = 0.6, beta = 1, b_i = 30 cm) under the recommended values, hand
// values after EN 1992-1-1: 3.1.6 (2)P f_ctd = 1.00 x 2.0276 / 1.5 = 1.35
// N/mm2 (alpha_ct 1.00 of the annex set), v_Rdi,c = 0.2 x 1.3517 = 270.3
// kN/m2, (6.25) v_Rdi,max = 0.5 nu f_cd with nu = 0.6 (1 - 30/250) = 0.528:
// 5280 kN/m2; a_si = (250 / z - 0.2 x 1.3517 x 0.30) / (0.6 x 43.478) with z
// of ShearDesignInTheList: 15.43 (z = 51.69 cm), 14.64 (54.00), 16.50 (48.87)
// cm2/m.
TEST_F(Refresh, SmoothJointOfTheShearExample)
{
    Copy_Example("rechteck_schub");
    Edit_Input([](Section_Model *m) {
        m->joint_on = 1;
        m->output_control.detail_level = 2;
    });
    EXPECT_EQ(Run().exit_code, 1);
    const std::string list = List();
    EXPECT_EQ(Missing_In_Order(list, {
                                         "Fuge glatt  ê  c = 0.20, ã = 0.6, Ã = 0.528\n",
                                         " Bemessungswert der Betonzugfestigkeit f╬\\ctd╬r = 1.35 N/mm²\n",
                                         "v╬\\Rdi,c╬r = c╬/.╬rf╬\\ctd╬r+ã╬/.╬r╠╬\\n╬r = 270.3 kN/m²\n",
                                         "v╬\\Rdi,max╬r = 0.5╬/.╬rÃ╬/.╬rf╬\\cd╬r = 5280.0 kN/m²\n",
                                         " Verbundbewehrung a╬\\sbi╬r = 15.43 cm²/m\n",
                                         " Verbundbewehrung a╬\\sbi╬r = 14.64 cm²/m\n",
                                         " Verbundbewehrung a╬\\sbi╬r = 16.50 cm²/m\n",
                                     }),
              "");
    EXPECT_EQ(list.find("Fehler"), std::string::npos);
}

// A joint held together by compression crushes like any other (EN 1992-1-1,
// 6.2.5 (1): (6.25) caps the whole v_Rdi, friction included, at 0.5 nu
// f_cd). The shear example as a beam b = 60 cm with a freely given contact
// width b_i = 30 cm and the smooth joint ("glatt": c = 0.2, mu = 0.6),
// recommended values, C30/37: v_Rdi,max = 0.5 x 0.6 (1 - 30/250) x 20 =
// 5.28 N/mm2 = 5280.0 kN/m2. With V_Ed = 930 kN in every combination, v_Edi
// = 930/(z_i x 0.30) with z_i about 0.53 m is about 5.8 N/mm2, beyond it.
// Under n_Ed = -3000 kN/m, sigma_n = 3000/300 = 10 N/mm2 (below 0.6 f_cd =
// 12 N/mm2), cohesion and friction would carry the joint: v_Rdi,c = 0.2 x
// 1.3517 + 0.6 x 10 = 6270.3 kN/m2; the list must still show the crushing
// and fail the design, as it does with n_Ed = 0 (v_Rdi,c = 270.3 kN/m2).
// With V_Ed = 700 kN (v_Edi about 4.4 N/mm2) the compressed joint holds
// without reinforcement, and the list shows the cap beside it. The German
// annex takes the nu of the joint type (DIN EN 1992-1-1/NA, 6.2.5 (1): 0.20
// for a smooth joint) with f_cd = 0.85 x 30/1.5 = 17 N/mm2: v_Rdi,max = 0.5
// x 0.2 x 17 = 1700.0 kN/m2, v_Rdi,c = 0.2 x 1.1489 (alpha_ct 0.85) + 0.6 x
// 10 = 6229.8 kN/m2.
TEST_F(Refresh, JointHeldByCompressionCrushesBeyondItsCap)
{
    const struct {
        bool german;
        double n, v; // kN/m, kN
        const char *v_rdi_c, *nu, *v_rdi_max;
        bool fails;
    } cases[] = {
        {false, 0.0, 930.0, "270.3", "0.528", "5280.0", true},
        {false, -3000.0, 930.0, "6270.3", "0.528", "5280.0", true},
        {false, -3000.0, 700.0, "6270.3", "0.528", "5280.0", false},
        {true, -3000.0, 930.0, "6229.8", "0.2", "1700.0", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "German " << c.german << " n " << c.n << " V " << c.v);
        fs::remove_all(dir.Path() + "/rechteck_schub");
        Copy_Example("rechteck_schub");
        if (c.german)
            Name_Annex("Deutschland");
        Edit_Input([&c](Section_Model *m) {
            m->b = 60.0;
            m->joint_on = 1;
            m->joint_width_mode = 2;
            m->joint_width = 30.0;
            m->joint_surface = 2;
            m->joint_normal = c.n;
            for (int k = 0; k < 3; ++k)
                m->loads[CHECK_BENDING][k].v_z = c.v * 1.0e3; // N
            m->output_control.detail_level = 2;
        });
        EXPECT_EQ(Run().exit_code, 1);
        const std::string list = List();
        const std::string cap = std::string("v╬\\Rdi,max╬r = ") + c.v_rdi_max + " kN/m²  ";
        EXPECT_EQ(Missing_In_Order(list, {"Kontaktfläche (frei gewählte Breite) b╬\\j╬r = 30.0 cm",
                                          " Breite der Kontaktfläche b╬\\i╬r = 30.00 cm",
                                          std::string("Fuge glatt  ê  c = 0.20, ã = 0.6, Ã = ") + c.nu + "\n",
                                          std::string("v╬\\Rdi,c╬r = c╬/.╬rf╬\\ctd╬r+ã╬/.╬r╠╬\\n╬r = ") + c.v_rdi_c +
                                              " kN/m²\n",
                                          std::string("v╬\\Rdi,max╬r = 0.5╬/.╬rÃ╬/.╬rf╬\\cd╬r = ") + c.v_rdi_max +
                                              " kN/m²\n",
                                          " Nachweis: v╬\\Ed,i╬r = "}),
                  "");
        if (c.fails) {
            EXPECT_EQ(Missing_In_Order(list, {cap + "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}\n",
                                              "a╬\\sbi╬r Fehler", "Fehler bei der Bemessung !!"}),
                      "");
            EXPECT_EQ(list.find("keine Verbundbewehrung erforderlich"), std::string::npos);
            EXPECT_EQ(list.find("Bemessung erfolgreich"), std::string::npos);
        } else {
            EXPECT_EQ(Missing_In_Order(list, {"keine Verbundbewehrung erforderlich",
                                              "  <  " + cap + "╬{C 1 40 140 255}╬Hok╬{C 768}\n",
                                              "a╬\\sbi╬r = 0.00 cm²/m", "Bemessung erfolgreich"}),
                      "");
            EXPECT_EQ(list.find("Fehler"), std::string::npos);
        }
    }
}

// The lists of the three examples lose nothing on their way to paper: every
// character of every text record stands in the text layer of the PDF that
// the renderer makes of them, in order. The "Ergebnis" line of the shear
// example, whose tab mark begins the line before a stop at 20 cm beyond the
// 17 cm text area, reads "asbV = 4.71" (the design value of ShearDesignInTheList).
TEST_F(Refresh, ExampleListsShowEveryCharacterInTheirPdf)
{
    std::string pdftotext = Find_Program("pdftotext");
    if (pdftotext.empty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const char *example :
         {"rechteck", "rechteck_dauerhaft", "rechteck_schub", "rechteck_nachweise", "rechteck_zweiachsig_nachweise"}) {
        SCOPED_TRACE(example);
        fs::remove_all(dir.Path() + "/" + example);
        Copy_Example(example);
        EXPECT_EQ(Run().exit_code, 1);
        const std::string list = pos + "/R001_01.VEV", pdf = pos + "/R001_01.pdf";
        ASSERT_EQ(Vev_Render_File(list.c_str(), pdf.c_str(), nullptr, VEV_PNG_DPI, nullptr), 0);
        EXPECT_EQ(First_Text_Record_Missing(pdftotext, list, pdf, pos + "/raw.txt"), "");
        if (std::string(example) == "rechteck_schub") {
            std::string shown = Pdf_Text(pdftotext, pdf, pos + "/layout.txt");
            EXPECT_NE(shown.find(U8(u8"erforderliche Bewehrung: Aso = 4.89 cm², Asu = 8.55 cm²")), std::string::npos);
            EXPECT_NE(shown.find("asbV = 4.71"), std::string::npos);
        }
    }
}

// True when one line of text holds every part, in order.
bool One_Line_Holds(const std::string &text, const std::vector<std::string> &parts)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (Missing_In_Order(text.substr(start, end - start), parts).empty())
            return true;
        start = end + 1;
    }
    return false;
}

// The examples' lists read as a person reads them on paper: each formula of
// the fatigue chapter's "Nachweis" block, each hot-material line of the fire
// chapter and the message after its tab stand on one line of the PDF (their
// tab stops lie beyond the room their text needs); no number reads as a
// negative zero (the strain shifts of the biaxial fire chapter are 0.00);
// the fatigue chapter gives the initial links the value of its
// "Anfangsbewehrung" line, 2.84 cm2/m (the design links of
// ServiceChecksOfTheGeneralSectionExample), not the final 18.59.
TEST_F(Refresh, ExampleListsReadAsOnPaper)
{
    std::string pdftotext = Find_Program("pdftotext");
    if (pdftotext.empty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    struct Case {
        const char *example;
        std::vector<std::vector<std::string>> lines; // parts each found on one line of the PDF text
    };
    const std::vector<Case> cases = {
        {"rechteck_zweiachsig_nachweise",
         {{"Anfangsbewehrung:", U8(u8"As1,0 = 4.38 cm², As2,0 = 4.38 cm²")},
          {"Bewehrung:", U8(u8"Spannungsschwingbreite Δσs = σs,max-σs,min ≤ Δσs,zul = 70.0 N/mm²")},
          {U8(u8"Querkraft: Δσsv = σsv,max-σsv,min ≤ Δσsv,zul = 70.0 N/mm²")},
          {"Beton:", U8(u8"Uc1 = |σcd,max|/fcd,fat ≤ Uc2 = 0.5+0.45.|σcd,min|/fcd,fat ≤ 0.9")},
          {U8(u8"Bemessungswert der Zylinderdruckfestigkeit fcd,fat = 14.96 N/mm² bei t0 = 40 d")},
          {"Anfangszustand:", U8(u8"As1,0 = 4.38 cm², As2,0 = 4.38 cm², asbv,0 = 2.84 cm²/m")}}},
        {"rechteck_brand", {{"Beton", U8(u8"θc ="), U8(u8"fc,θ ="), U8(u8"(Ec,θ ="), U8(u8"N/mm²)")}}},
        {"rechteck_brand_zweiachsig",
         {{U8(u8"εc1,θ = -3.99‰, εcu1,θ = -22.48‰, εcV,θ = 0.00‰")}, {U8(u8"εsV,θ = 0.00‰")}}},
        {"polygon_l", {{"Biegebemessung:", U8(u8"stabförmiges Druckglied")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.example);
        fs::remove_all(dir.Path() + "/" + c.example);
        Copy_Example(c.example);
        EXPECT_EQ(Run().exit_code, 1);
        const std::string list = pos + "/R001_01.VEV", pdf = pos + "/R001_01.pdf";
        ASSERT_EQ(Vev_Render_File(list.c_str(), pdf.c_str(), nullptr, VEV_PNG_DPI, nullptr), 0);
        const std::string shown = Pdf_Text(pdftotext, pdf, pos + "/layout.txt");
        ASSERT_FALSE(shown.empty());
        for (const std::vector<std::string> &parts : c.lines)
            EXPECT_TRUE(One_Line_Holds(shown, parts)) << parts.back() << "\n" << shown;
        for (const char *zero : {"-0.00", "-0.0 ", "-0 "})
            EXPECT_EQ(shown.find(zero), std::string::npos) << zero;
    }
}

// The output control's "Parameter des nationalen Anhangs": the list carries
// the chapter with the EN 1992-1-1 table of the position's annex set
// ("EC-Standardparameter": EN 1992-1-1, 2.4.2.4(1) Table 2.1N gamma_c = 1.5,
// gamma_s = 1.15; 3.1.6(1)P alpha_cc = 1.0; 5.2(5) theta_0 = 1/200), every
// rule shown for a program the registry does not name, and its PDF shows
// every character of the table (nothing cut at the right margin).
TEST_F(Refresh, AnnexParametersInTheList)
{
    Copy_Example("rechteck");
    Edit_Input([](Section_Model *m) { m->output_control.annex_parameters = 1; });
    EXPECT_EQ(Run().exit_code, 1);
    const std::string list = List();
    EXPECT_EQ(Missing_In_Order(list, {
                                         "Ausgewählte Bemessungsparameter des nationalen Anhangs",
                                         ", NA EC-Standardparameter\n",
                                         " Kapitel      Wert                          Bedeutung\n",
                                         " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte",
                                         "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         ständige",
                                         " 3.1.6(1)P    Ó╬\\cc╬r = 1.00                    Abminderungsbeiwert",
                                         " 5.2(5)       ░╬\\0╬r = 1/200 ",
                                         " 12.6.3(2)    k╬\\p╬r = ",
                                         "#END_OF_TEXT\n",
                                         "Vorschriften",
                                     }),
              "");
    std::string pdftotext = Find_Program("pdftotext");
    if (pdftotext.empty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string vev = pos + "/R001_01.VEV", pdf = pos + "/R001_01.pdf";
    ASSERT_EQ(Vev_Render_File(vev.c_str(), pdf.c_str(), nullptr, VEV_PNG_DPI, nullptr), 0);
    EXPECT_EQ(First_Text_Record_Missing(pdftotext, vev, pdf, pos + "/raw.txt"), "");
    const std::string shown = Pdf_Text(pdftotext, pdf, pos + "/layout.txt");
    EXPECT_NE(shown.find(U8(u8"Abminderungsbeiwert für die Betondruckfestigkeit")), std::string::npos);
}

// The picture "kos_lasten" that the list puts beside the design forces
// (a graphic block at 14 cm) comes from the example's program folder: on the
// page it is a picture in the record's 3 x 2.5 cm box, whose pixels are not
// white, and no longer its name. Without the program folder the box keeps a
// frame and the name.
TEST_F(Refresh, ExampleListShowsThePictureOfTheForces)
{
    Copy_Example("rechteck");
    EXPECT_EQ(Run().exit_code, 1);
    const std::string list = pos + "/R001_01.VEV";
    Vev_Document doc;
    ASSERT_EQ(Vev_Read_List_File(list.c_str(), &doc), 0);
    struct Laid_Out {
        size_t page = 0;
        const Vev_Op *image = nullptr;
        int names = 0;
    };
    auto lay_out = [&](Vev_Pages *pages) {
        Vev_Picture_Finder finder;
        Vev_Picture_Folders(list.c_str(), &finder);
        Vev_Lay_Out_Document(doc, pages, &finder);
        Laid_Out found;
        for (size_t p = 0; p < pages->pages.size(); ++p)
            for (const Vev_Op &op : pages->pages[p].ops) {
                if (op.kind == Vev_Op_Kind::Image && !found.image) {
                    found.image = &op;
                    found.page = p;
                }
                found.names += op.kind == Vev_Op_Kind::Text && op.utf8.find("kos_lasten") != std::string::npos;
            }
        return found;
    };
    Scoped_Env no_data("DATA", nullptr);
    {
        Scoped_Env no_program_folder("ZIRU", nullptr);
        Vev_Pages without;
        Laid_Out missing = lay_out(&without);
        EXPECT_EQ(missing.image, nullptr);
        EXPECT_EQ(missing.names, 1);
    }
    Scoped_Env program_folder("ZIRU", (pos + "/ZIRU").c_str());
    Vev_Pages with;
    Laid_Out shown = lay_out(&with);
    ASSERT_NE(shown.image, nullptr);
    EXPECT_EQ(shown.names, 0);
    const std::vector<double> &box = shown.image->points; // points of the page
    EXPECT_NEAR(box[2] - box[0], 3.0 * 72 / 2.54, 0.5);     // the picture is 3 x 2.5 cm like its box
    EXPECT_NEAR(box[3] - box[1], 2.5 * 72 / 2.54, 0.5);
    EXPECT_NEAR(box[0], (2.5 + 14.0) * 72 / 2.54, 0.5);     // at the left margin of 14 cm
    ASSERT_EQ(Vev_Render_File(list.c_str(), (pos + "/R001_01.pdf").c_str(), (pos + "/png").c_str(), 100, nullptr),
              0);
    char page_name[32];
    std::snprintf(page_name, sizeof page_name, "/png/page-%03zu.png", shown.page + 1);
    Page_Picture page(pos + page_name);
    int inked = 0, all = 0;
    for (int y = static_cast<int>(box[1] * 100 / 72) + 1; y < static_cast<int>(box[3] * 100 / 72); ++y)
        for (int x = static_cast<int>(box[0] * 100 / 72) + 1; x < static_cast<int>(box[2] * 100 / 72); ++x) {
            ++all;
            inked += page.At(x, y).Grey() < 200;
        }
    EXPECT_GT(inked, all / 20) << inked << " of " << all << " pixels";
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
void Make_Service_Case(Section_Model *m)
{
    m->d_top = m->d_bottom = 5.0;
    m->steel_index[0] = m->steel_index[1] = 4; // B500B
    Bottom_Bars_Only(m, 4, 7, 5.0); // 4 bars 16 mm
    m->initial_from_bending = 0;
    m->sls_law = 2;
    m->alpha_e[0] = m->alpha_e[1] = 200000.0 / 32836.568;
    m->concrete_tension = 0;
    m->check_stress = m->check_crack = m->check_tightness = 1;
    m->crack_min_restraint = 0;
    for (int type : {CHECK_STRESS, CHECK_CRACK, CHECK_TIGHTNESS}) {
        Loads_Alloc_Table(m, 1, type);
        m->loads[type][0].m_y = 120.0e6; // N*mm
    }
    m->output_control.intermediate_results = 1;
}

TEST_F(Refresh, ServiceChecksInTheList)
{
    Copy_Example("rechteck_dauerhaft");
    Edit_Input(Make_Service_Case);
    Run_Result r = Run();
    EXPECT_EQ(r.exit_code, 1);
    const std::string list = List();
    ASSERT_FALSE(list.empty());
    const std::string ok = "╬{C 1 40 140 255}╬Hok╬{C 768}";
    EXPECT_EQ(Missing_In_Order(list, {
                                         "Spannungsnachweis",
                                         "Begrenzung der Spannungen (EC 2, 7.2)",
                                         " Bemessungsgrößen: N╬\\Ed╬r = 0.00 kN, M╬\\Ed╬r = 120.00 kNm\n",
                                         "╠╬\\su,0╬r = 292.3 N/mm² < 400.0 N/mm² " + ok,
                                         "╠╬\\c,0╬r = -13.2 N/mm² > -18.0 N/mm² " + ok,
                                         "Rissnachweis",
                                         "Berechnung der Rissbreite (EC 2, 7.3.4)",
                                         "Anfangsbewehrung: A╬\\su,0╬r = 8.04 cm², zul. Rissbreite w╬\\u,lim╬r = 0.30 mm\n",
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

// examples/rechteck_nachweise: every service check of the rectangle with
// its input-log block and its chapter with its verdicts. The concrete
// stress limit 0.6 f_ck = 18 N/mm2 (EN 1992-1-1, 7.2 (2)) holds; the
// fatigue pair 120 / 40 kNm fails on the concrete as in case A of the
// service checks (U_c = sigma_max/f_cd,fat + 0.43 sqrt(1 - 1/3) > 1 for
// sigma_max > 0.65 f_cd,fat, EN 1992-1-1, (6.72)).
TEST_F(Refresh, EveryServiceCheckOfTheExample)
{
    Copy_Example("rechteck_nachweise");
    EXPECT_EQ(Run().exit_code, 1);
    const std::string list = List();
    const std::string ok = "╬{C 1 40 140 255}╬Hok╬{C 768}", not_ok = "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}";
    EXPECT_EQ(Missing_In_Order(list, {"1.4.2. Spannungsnachweis",
                                      "Nachweis für den Beton: zul ╠╬\\c╬r = 0.60╬/.╬rf╬\\ck╬r = 18.0 N/mm²\n",
                                      "1.4.3. Rissnachweis", "Mindestbewehrung (EC 2, 7.3.2)",
                                      "Berechnung der Rissbreite (EC 2, 7.3.4)", "1.4.4. Dichtigkeitsnachweis",
                                      "zul. Druckzonenhöhe x╬\\D╬r = 30.00 mm\n", "1.4.5. Ermüdungsnachweis",
                                      "3. Spannungsnachweis", " > -18.0 N/mm² " + ok, "4. Rissnachweis",
                                      "5. Dichtigkeitsnachweis", "6. Ermüdungsnachweis", "Nachweis der Ermüdung",
                                      "╬HLängsbewehrung", "╬HBeton", "  >  1  " + not_ok}),
              "");
}

// examples/rechteck_zweiachsig_nachweise: the service checks of the general
// section after its bending and shear design. The tensioned corner groups
// lie 6 cm from their face (d = 54 cm) and carry 4.38 cm2 each from the
// design of 200 kNm, the links 2.84 cm2/m. Hand values, the service law of
// EN 1992-1-1, 3.1.5 (f_cm 38, E_cm 32837, eps_c1 2.16 per mille) with no
// concrete tension, E_s 200000, b = 30 cm:
// - stresses under 120 kNm (7.2): the cracked section gives sigma_s =
//   275.06 and sigma_c = -12.68 N/mm2, within 400 and 0.6 f_ck = 18;
// - crack width (7.3.4) of a tensioned group: A_c,eff = 15 x 15 cm, rho =
//   4.3757 / 225 = 0.019448, c = 6 - 0.5 cm (the distance of the
//   stretched face less phi/2), s_r,max = 3.4 x 55 + 0.425 x 0.8 x 0.5 x
//   10 / rho = 274.4 mm, eps_sm - eps_cm = (275.1 - 0.4 x 2.8965 / rho (1 +
//   6.0908 rho)) / E_s = 1.042 per mille, w = 0.286 mm;
// - fatigue, simplified (6.8.6, permissible range 70 N/mm2 without a
//   factor; the concrete with gamma_C,fat = 1.5, 2.4.2.3): the bars raised
//   to 2 x 12.05 cm2 give 104.27 / 34.68 N/mm2 and the concrete 8.8436 /
//   3.0165 N/mm2 (the cracked section under (3.14), integrated in the
//   strain) against f_cd,fat = 0.85 x 30 / 1.5 x 0.88 = 14.96 (6.76):
//   8.8436 / 14.96 = 0.59115 against 0.5 + 0.45 x 3.0165 / 14.96 = 0.59074,
//   U_c = 1.0007 > 1 (printed 1.001): the concrete fails by 0.07 % (6.77
//   has no tolerance), and with it the design; the links with cot theta = 2.5 (tan theta_fat =
//   sqrt 0.4) and z = 0.9 d = 48.6 cm need a_sw,fat = 1000 (150 - 50) /
//   (70 x 48.6 x 1.5811) = 18.59 cm2/m, whose stresses are 105.00 / 35.00
//   N/mm2; the struts sigma_cd = V (cot + tan) / (b z) = 2.98 / 0.99 N/mm2
//   against nu f_cd,fat = 0.528 x 14.96 = 7.90: 2.98 / 7.90 = 0.378, 0.5 +
//   0.45 x 0.99 / 7.90 = 0.557 <= 0.9, U = 0.378 / 0.557 = 0.679 ((6.77)
//   with nu f_cd,fat, 6.8.7 (3)).
TEST_F(Refresh, ServiceChecksOfTheGeneralSectionExample)
{
    Copy_Example("rechteck_zweiachsig_nachweise");
    EXPECT_EQ(Run().exit_code, 1);
    const std::string list = List();
    const std::string ok = "╬{C 1 40 140 255}╬Hok╬{C 768}", not_ok = "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}";
    EXPECT_EQ(Missing_In_Order(list, {"Spannungsnachweis",
                                      "╠╬\\s1,0╬r = 275.1 N/mm² < 400.0 N/mm² " + ok,
                                      "Nachweis Beton: ╠╬\\c,0╬r = -12.7 N/mm² > -18.0 N/mm² " + ok,
                                      "Rissnachweis", "¥╬\\s1╬r-¥╬\\c1╬r = 1.042ë, s╬\\r1,max╬r = 274.4 mm",
                                      "w╬\\1╬r = 0.286 mm", "Ermüdungsnachweis",
                                      "ú╠╬\\s╬r = 104.26-34.67 = 69.59 N/mm²",
                                      "ú╠╬\\sv╬r = 105.00-35.00 = 70.00 N/mm²",
                                      "a╬\\sbv,fat╬r = 18.59 cm²/m", "U╬\\c1╬r = 8.84/14.96 = 0.5911  >  U╬\\c2╬r = 0.5+0.45╬/.╬r3.02/14.96 = 0.5907",
                                      "U╬\\c╬r = 1.001  >  1  " + not_ok, "U╬\\z,cv1╬r = 2.98/7.90 = 0.378",
                                      "U╬\\z,cv╬r = 0.679  <  1  " + ok, "Fehler bei der Bemessung"}),
              "");
    EXPECT_EQ(list.find("Bemessung erfolgreich"), std::string::npos);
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
        {"negative format version: the file asks for a default position",
         [](const std::string &p) {
             std::string text = Read_File(p + "/R001_01.INP");
             Write_File(p + "/R001_01.INP", " -1" + text.substr(text.find('\n')));
         },
         false, "cannot be read (unknown format version)"},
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
         [](const std::string &p) { fs::create_directory(p + "/R001_01.VEV"); }, false,
         "Die Druckliste konnte nicht geschrieben werden: an ihrer Stelle steht ein Ordner"},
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
        if (!c.list_written) {
            EXPECT_NE(r.err.find(c.log_part), std::string::npos);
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

// The example made into a Plattenbalken h = 70, b = 30 cm with the flange
// 120 x 18 cm on top, bars 5 cm from either face, Lk 3 changed to M_y =
// -150 kNm, the chosen reinforcement on with the default choice: 4 x 20 mm at
// the bottom, and on the flange face one layer of 10 mm bars without a
// spacing, that is without bars. Lk 3 puts the flange in tension:
// d = 70 - 5 = 65 cm, compression in the web b = 30 cm, f_cd = 20 N/mm2
// (recommended alpha_cc = 1.0), the steel at its limit eps_ud = 22.5 per
// mille with 454.14 N/mm2 (see the head of this file): the parabola-rectangle
// block (alpha_R = 1 - 2 / (3 eps_c), k_a = (3 eps_c^2 - 4 eps_c + 2) /
// (2 eps_c (3 eps_c - 2))) carries M = F_c z = 150 kNm at eps_c = 2.178 per
// mille: alpha_R = 0.6939, k_a = 0.3807, x = 2.178 / 24.678 x 650 = 57.4 mm,
// F_c = 0.6939 x 300 x 57.4 x 20 = 238.79 kN, z = 650 - 0.3807 x 57.4 =
// 628.2 mm, A_so = 238790 / 454.14 = 5.26 cm2 (5.23 with a steel limit of
// 25 per mille). The chapter "Gewählte Bewehrung" shows the missing 5.26 cm2
// of the flange as not ok.
TEST_F(Refresh, ChosenReinforcementShowsAMissingFlangeLayerAsNotOk)
{
    Copy_Example("rechteck");
    Edit_Input([](Section_Model *m) {
        m->section_type = SECTION_T_BEAM;
        m->h = 70.0;
        m->b = 30.0;
        m->b_top = 120.0;
        m->h_top = 18.0;
        m->d_top = 5.0;
        m->d_bottom = 5.0;
        m->loads[CHECK_BENDING][2].n = 0.0;
        m->loads[CHECK_BENDING][2].m_y = -150e6; // N*mm
        m->choose_reinforcement = 1;
        m->choice_distance[1][0] = 0.0;
    });

    EXPECT_EQ(Run().exit_code, 1);
    const std::string list = List();
    size_t chapter = list.find("Gewählte Bewehrung");
    ASSERT_NE(chapter, std::string::npos);
    size_t flange = list.find(" ╬_Gurtplatte oben:\n", chapter);
    ASSERT_NE(flange, std::string::npos);
    size_t end = list.find("╬_", flange + 4);
    const std::string face = list.substr(flange, end == std::string::npos ? std::string::npos : end - flange);
    EXPECT_EQ(Missing_In_Order(face, {" Bewehrung vorh A╬\\so╬r = 0.00 cm²/m", "erf A╬\\so╬r = 5.26 cm²/m",
                                      "nicht ok !!"}),
              "")
        << face;
    EXPECT_EQ(face.find("/ 0.0 cm"), std::string::npos) << face;
    // The bottom face's 4 x 20 mm = 12.57 cm2 hold.
    EXPECT_NE(list.find("vorh A╬\\su╬r = 12.57 cm²", chapter), std::string::npos);
}

// The file size limit of the next child (bytes), set by Limit_File_Size.
rlim_t FILE_SIZE_LIMIT = 0;

// Runs in the child: a disk that takes FILE_SIZE_LIMIT bytes per file, and a
// write beyond it that fails instead of ending the process.
void Limit_File_Size()
{
    struct rlimit limit = {FILE_SIZE_LIMIT, FILE_SIZE_LIMIT};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
}

// The names of the fresh files that a replacing write of list or plot file
// makes beside them (itools/file_replace.h).
std::vector<std::string> New_Files_Left(const std::set<std::string> &names)
{
    std::vector<std::string> left;
    for (const std::string &name : names)
        for (const char *target : {"R001_01.VEV", "R0010001.RUR"})
            if (File_Replace_Is_Fresh_Name(target, name.c_str(), nullptr))
                left.push_back(name);
    return left;
}

const char EARLIER_LIST[] = "#CONTENTS\n POS. 1: die Liste des letzten Laufs\n";

// A disk that fills while the list is written (a file size limit of 4 to
// 40 kB against the 53 kB list of the example, the signal of the limit
// ignored, so that the writes fail): the earlier list stays byte for byte,
// or there stays none; the log and standard error say why; no new file is
// left; refresh mode ends with its exit code 1.
TEST_F(Refresh, FullDiskKeepsTheEarlierList)
{
    const std::string message = "Die Druckliste konnte nicht geschrieben werden: die Datei ist zu groß";
    for (rlim_t limit : {4096, 16384, 40000}) {
        for (bool earlier : {true, false}) {
            SCOPED_TRACE(std::to_string(limit) + (earlier ? " bytes, earlier list" : " bytes, no list"));
            fs::remove_all(pos.empty() ? dir.Path() + "/none" : pos);
            Copy_Example("rechteck");
            if (earlier)
                Write_File(pos + "/R001_01.VEV", EARLIER_LIST);
            FILE_SIZE_LIMIT = limit;
            Run_Result r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env(), Limit_File_Size);
            EXPECT_EQ(r.exit_code, 1);
            if (earlier) {
                EXPECT_TRUE(List() == EARLIER_LIST) << "a list of " << List().size() << " bytes";
            } else {
                EXPECT_FALSE(Exists(pos + "/R001_01.VEV"));
            }
            EXPECT_TRUE(Log_Has(r, message));
            EXPECT_NE(r.err.find(message), std::string::npos);
            EXPECT_EQ(New_Files_Left(Files()), std::vector<std::string>());
        }
    }
    // With room on the disk the same run writes the whole list.
    Run_Result r = Run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_FALSE(Log_Has(r, "Die Druckliste"));
    EXPECT_NE(List().find("Bemessung erfolgreich"), std::string::npos);
}

// What can stand at the name of a file the program keeps beside the input
// (a link to a colleague's file, a pipe, a folder), with the reason the
// boxes give for it.
struct Not_A_File {
    const char *what;
    void (*make)(const std::string &path, const std::string &folder);
    const char *reason;

    // Puts it at `path` (in the position's `folder`); its type as it stands.
    fs::file_type Place(const std::string &path, const std::string &folder) const
    {
        make(path, folder);
        return fs::symlink_status(path).type();
    }
};
const Not_A_File NOT_A_FILE[] = {
    {"a link",
     [](const std::string &path, const std::string &folder) {
         Write_File(folder + "/fremd.txt", "fremd\n");
         fs::create_symlink(folder + "/fremd.txt", path);
     },
     "an ihrer Stelle steht eine Verknüpfung"},
    {"a pipe", [](const std::string &path, const std::string &) { ::mkfifo(path.c_str(), 0600); },
     "an ihrer Stelle steht keine gewöhnliche Datei"},
    {"a folder", [](const std::string &path, const std::string &) { fs::create_directory(path); },
     "an ihrer Stelle steht ein Ordner"},
};

// A link, a pipe or a folder at the name of the store of a window's start
// files: the window keeps them in memory only and says why in the words of
// its box on standard error and in the log too (a link read "Too many
// levels of symbolic links" there, a pipe "File exists"); what stands at
// the name stays.
TEST_F(Refresh, AStoreThatCannotBeWrittenIsSaidInTheBoxesWords)
{
    for (const Not_A_File &c : NOT_A_FILE) {
        SCOPED_TRACE(c.what);
        fs::remove_all(pos.empty() ? dir.Path() + "/none" : pos);
        Copy_Example("rechteck");
        const std::string store = pos + "/R001_01.VE~";
        const fs::file_type type = c.Place(store, pos);
        ::alarm(60);
        Run_Result r = Run_K7(pos, {"R001", "0", "1", "1"}, Env()); // a window, left at once
        ::alarm(0);
        EXPECT_EQ(r.exit_code, 0);
        const std::string said =
            std::string("the files of the start are kept in memory only, not in R001_01.VE~: ") + c.reason;
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
        EXPECT_TRUE(Log_Has(r, said));
        EXPECT_TRUE(Log_Has(r, std::string("Die Dateien des Starts konnten nicht in R001_01.VE~ gesichert werden: ") +
                                   c.reason + "."));
        EXPECT_EQ(fs::symlink_status(store).type(), type);
    }
}

// A window killed during an edit left the list, its PDF and the plot file
// of the edit, and the files of its start in their store. The refresh run
// puts those back before anything else and removes the store: when its own
// list cannot be written (a file size limit of 4 kB), the list of the start
// stands, not the edit's; with room it writes its own list.
TEST_F(Refresh, TheFilesOfAKilledWindowGoBackFirst)
{
    for (bool room : {false, true}) {
        SCOPED_TRACE(room ? "room for the list" : "no room for the list");
        fs::remove_all(pos.empty() ? dir.Path() + "/none" : pos);
        Copy_Example("rechteck");
        Kept_Bytes kept[KEPT_STORE_FILES];
        kept[0] = {2, Read_File(pos + "/R001_01.INP")};
        kept[1] = {2, EARLIER_LIST};
        kept[2] = {1, ""}; // no PDF
        kept[3] = {1, ""}; // no plot file
        ASSERT_EQ(Kept_Store_Write(pos + "/R001_01.VE~", kept), 0);
        Write_File(pos + "/R001_01.VEV", "#CONTENTS\n die Liste der Bearbeitung\n");
        Write_File(pos + "/R001_01.pdf", "PDF der Bearbeitung\n");
        Write_File(pos + "/R0010001.RUR", "Zeichnung der Bearbeitung\n");
        FILE_SIZE_LIMIT = room ? RLIM_INFINITY : 4096;
        Run_Result r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env(), Limit_File_Size);
        EXPECT_EQ(r.exit_code, 1);
        if (room)
            EXPECT_NE(List().find("Bemessung erfolgreich"), std::string::npos);
        else
            EXPECT_EQ(List(), EARLIER_LIST);
        EXPECT_FALSE(Exists(pos + "/R001_01.pdf"));
        EXPECT_NE(Read_File(pos + "/R0010001.RUR"), "Zeichnung der Bearbeitung\n");
        EXPECT_FALSE(Exists(pos + "/R001_01.VE~"));
    }
}

// The files of a killed window stay in their store until they are back:
// a refresh run that cannot read the input file (a folder in its place, as
// for a user who may not read it) leaves the store as it is and writes no
// list; one that cannot write the list of the start back (a file size
// limit of 4 kB against the 8 kB list kept) says so on standard error and
// in the log and leaves the store too (both removed it before). Once the
// input reads and the disk takes the files, the next refresh puts them back
// (the PDF of the edit goes) and the store goes with its end.
TEST_F(Refresh, TheFilesOfAKilledWindowStayKeptUntilTheyAreBack)
{
    Copy_Example("rechteck");
    const std::string input = Read_File(pos + "/R001_01.INP");
    const std::string start_list = "#CONTENTS\n" + std::string(8000, 'x') + "\n";
    Kept_Bytes kept[KEPT_STORE_FILES];
    kept[0] = {2, input};
    kept[1] = {2, start_list};
    kept[2] = {1, ""}; // no PDF at the start
    kept[3] = {1, ""}; // no plot file
    ASSERT_EQ(Kept_Store_Write(pos + "/R001_01.VE~", kept), 0);
    const std::string store = Read_File(pos + "/R001_01.VE~");
    const std::string edit_list = "#CONTENTS\n die Liste der Bearbeitung\n";
    Write_File(pos + "/R001_01.VEV", edit_list);
    Write_File(pos + "/R001_01.pdf", "PDF der Bearbeitung\n");

    fs::rename(pos + "/R001_01.INP", pos + "/elsewhere");
    fs::create_directory(pos + "/R001_01.INP");
    Run_Result r = Run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("cannot be read (an ihrer Stelle steht ein Ordner)"), std::string::npos) << r.err;
    EXPECT_TRUE(Log_Has(r, "the input file cannot be read"));
    EXPECT_EQ(Read_File(pos + "/R001_01.VE~"), store);
    EXPECT_EQ(List(), edit_list);
    fs::remove(pos + "/R001_01.INP");
    fs::rename(pos + "/elsewhere", pos + "/R001_01.INP");

    FILE_SIZE_LIMIT = 4096;
    r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env(), Limit_File_Size);
    EXPECT_EQ(r.exit_code, 1);
    const std::string told = "Die Dateien der gespeicherten Eingabe konnten nicht wiederhergestellt werden: die "
                             "Datei ist zu groß";
    EXPECT_TRUE(Log_Has(r, told));
    EXPECT_NE(r.err.find(told), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Die Dateien der gespeicherten Eingabe bleiben in R001_01.VE~ gesichert und werden beim "
                         "nächsten Start wiederhergestellt."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Read_File(pos + "/R001_01.VE~"), store);
    EXPECT_EQ(List(), edit_list);
    EXPECT_TRUE(Exists(pos + "/R001_01.pdf"));

    r = Run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(Log_Has(r, "the files kept at an earlier start that did not end go back"));
    EXPECT_FALSE(Exists(pos + "/R001_01.pdf"));
    EXPECT_NE(List().find("Bemessung erfolgreich"), std::string::npos);
    EXPECT_FALSE(Exists(pos + "/R001_01.VE~"));
    EXPECT_FALSE(Exists(pos + "/R001_01.LCK"));
}

// A second run while a window holds the position changes none of its
// files: not the window's preview list and PDF, not the store of its start,
// not the backup of its export file nor its auxiliary lists (which the
// run's clean-up removes). It says that the position is open, on standard
// error and in the log, and a second window in a box as well; the window
// ends as one that did not save (exit code 0), refresh mode with its exit
// code 1 and no list. Once the window is gone, a refresh runs as ever.
TEST_F(Refresh, ASecondRunOnAnOpenPositionChangesNothing)
{
    Copy_Example("rechteck");
    Kept_Bytes kept[KEPT_STORE_FILES];
    kept[0] = {2, Read_File(pos + "/R001_01.INP")};
    kept[1] = {2, EARLIER_LIST};
    kept[2] = {1, ""};
    kept[3] = {1, ""};
    ASSERT_EQ(Kept_Store_Write(pos + "/R001_01.VE~", kept), 0);
    const std::string store = Read_File(pos + "/R001_01.VE~");
    const std::string preview = "#CONTENTS\n die Vorschau der Bearbeitung\n";
    Write_File(pos + "/R001_01.VEV", preview);
    Write_File(pos + "/R001_01.pdf", "PDF der Vorschau\n");
    Write_File(pos + "/R001_01.EXP", "Export der Bearbeitung\n");
    Write_File(pos + "/R001_01_TMP.EXP", "Export des Starts\n");
    Write_File(pos + "/R001_01_TPR.vev", "Hilfsliste des Fensters\n");
    // The window: another process, whose lock is held here.
    const int window = ::open((pos + "/R001_01.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(window, 0);
    ASSERT_EQ(::flock(window, LOCK_EX | LOCK_NB), 0);
    const std::set<std::string> before = Files();

    struct Case {
        const char *what;
        std::vector<std::string> args;
        int exit_code;
        const char *consequence;
        bool box;
    } cases[] = {
        {"refresh mode", {"R001", "0", "1", "1", "-refresh"}, 1, "no output list written", false},
        {"a second window", {"R001", "0", "1", "1"}, 0, "the window ends without reading or writing any of its files",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Run_Result r = Run_K7(pos, c.args, Env());
        EXPECT_EQ(r.exit_code, c.exit_code);
        const std::string told =
            std::string("position R001 is open in another run (its lock R001_01.LCK is held): ") + c.consequence;
        EXPECT_NE(r.err.find(told), std::string::npos) << r.err;
        EXPECT_TRUE(Log_Has(r, told));
        EXPECT_EQ(Log_Has(r, "[Position bereits geöffnet] Diese Position wird bereits bearbeitet: in einem anderen "
                             "Fenster | oder von einer Aktualisierung ihrer Druckliste. | Sie wird hier nicht "
                             "geöffnet; ihre Dateien bleiben unverändert."),
                  c.box);
        EXPECT_EQ(List(), preview);
        EXPECT_EQ(Read_File(pos + "/R001_01.pdf"), "PDF der Vorschau\n");
        EXPECT_EQ(Read_File(pos + "/R001_01.VE~"), store);
        EXPECT_EQ(Read_File(pos + "/R001_01_TMP.EXP"), "Export des Starts\n");
        EXPECT_EQ(Read_File(pos + "/R001_01_TPR.vev"), "Hilfsliste des Fensters\n");
        std::set<std::string> after = Files();
        after.erase("k7.log");
        EXPECT_EQ(after, before);
    }

    ::close(window); // the window ends (or is killed)
    Run_Result r = Run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_FALSE(Exists(pos + "/R001_01.pdf"));
    EXPECT_FALSE(Exists(pos + "/R001_01.VE~"));
    EXPECT_FALSE(Exists(pos + "/R001_01.LCK"));
    EXPECT_NE(List().find("Bemessung erfolgreich"), std::string::npos);
}

// A folder, a link or a pipe at the lock's name: no lock can be had there
// (the link is not followed, the pipe not waited on). The run writes its
// list all the same and says so, with the reason in the words of the boxes
// (a link read "Too many levels of symbolic links"), on standard error and
// in the log; what stands at the name stays.
TEST_F(Refresh, ALockThatCannotBeHadIsSaid)
{
    for (const Not_A_File &c : NOT_A_FILE) {
        SCOPED_TRACE(c.what);
        fs::remove_all(pos.empty() ? dir.Path() + "/none" : pos);
        Copy_Example("rechteck");
        const std::string lock = pos + "/R001_01.LCK";
        const fs::file_type type = c.Place(lock, pos);
        Run_Result r = Run();
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_NE(List().find("Bemessung erfolgreich"), std::string::npos);
        const std::string told =
            std::string("position R001: no lock R001_01.LCK (") + c.reason + "): the output list is written without it";
        EXPECT_NE(r.err.find(told), std::string::npos) << r.err;
        EXPECT_TRUE(Log_Has(r, told));
        EXPECT_EQ(fs::symlink_status(lock).type(), type);
    }
}

// Runs in the child: the file size limit alone, the signal of the limit
// left as the shell's "ulimit -f" leaves it (its default ends the process).
void Limit_File_Size_Only()
{
    struct rlimit limit = {FILE_SIZE_LIMIT, FILE_SIZE_LIMIT};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
}

// Under the shell's "ulimit -f" (4 kB against the list, the plot file and
// the temperature store of the fire example) the program is not ended by
// the limit's signal without a word (exit 153): it ends with its exit code
// 1, keeps the earlier files byte for byte and names each file it could
// not write, in the log and on standard error. A temperature store that
// already holds this run's profiles is what it should be and is not named;
// one that is not there is.
TEST_F(Refresh, SizeLimitOfTheShellNamesEachFileThatFailed)
{
    Copy_Example("rechteck_brand");
    ASSERT_EQ(Run().exit_code, 1);
    const std::string store = Read_File(pos + "/R001_01.HOT");
    const std::string plot = Read_File(pos + "/R0010001.RUR");
    ASSERT_GT(store.size(), 4096u);
    ASSERT_GT(plot.size(), 4096u);
    for (bool store_there : {true, false}) {
        SCOPED_TRACE(store_there ? "the store holds the run's profiles" : "no store");
        if (!store_there)
            fs::remove(pos + "/R001_01.HOT");
        Write_File(pos + "/R001_01.VEV", EARLIER_LIST);
        FILE_SIZE_LIMIT = 4096;
        Run_Result r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env(), Limit_File_Size_Only);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_TRUE(List() == EARLIER_LIST) << "a list of " << List().size() << " bytes";
        EXPECT_EQ(Exists(pos + "/R001_01.HOT"), store_there);
        if (store_there) {
            EXPECT_TRUE(Read_File(pos + "/R001_01.HOT") == store);
        }
        EXPECT_TRUE(Read_File(pos + "/R0010001.RUR") == plot);
        for (const char *subject : {"Die Druckliste", "Die Plotdatei", "Die Temperaturdatei"}) {
            const std::string message =
                std::string(subject) + " konnte nicht geschrieben werden: die Datei ist zu groß";
            const bool named = std::string(subject) != "Die Temperaturdatei" || !store_there;
            EXPECT_EQ(Log_Has(r, message), named) << message;
            EXPECT_EQ(r.err.find(message) != std::string::npos, named) << message;
        }
        EXPECT_EQ(New_Files_Left(Files()), std::vector<std::string>());
    }
}

// Refresh mode killed at 60 moments spread over an undisturbed run (and a
// little beyond) leaves either the earlier list or the whole new one, never a
// cut one. Killed runs may leave their fresh files; the next whole run
// removes them, and a user's copies beside the list stay.
TEST_F(Refresh, KilledRunsLeaveTheEarlierOrTheWholeList)
{
    Copy_Example("rechteck");
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run().exit_code, 1);
    auto run_us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const std::string whole = List();
    ASSERT_NE(whole.find("Bemessung erfolgreich"), std::string::npos);

    std::mt19937 random(41);
    std::uniform_int_distribution<long> delay_us(0, run_us.count() * 6 / 5);
    int earlier = 0, complete = 0;
    for (int k = 0; k < 60; ++k) {
        Write_File(pos + "/R001_01.VEV", EARLIER_LIST);
        pid_t pid = Start_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env());
        ASSERT_GT(pid, 0);
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const std::string now = List();
        EXPECT_TRUE(now == EARLIER_LIST || now == whole) << "kill " << k << ": a list of " << now.size() << " bytes";
        earlier += now == EARLIER_LIST;
        complete += now == whole;
    }
    RecordProperty("earlier_list_kept", earlier);
    RecordProperty("whole_list_written", complete);

    // A user's copies stay, also those shaped as a fresh file of another
    // program would be; so does a fresh file of another name.
    const std::vector<std::string> others = {"R001_01.INP.k1lled", "R001_02.VEV.k1lled", "R001_01.VEV.bak",
                                             "R001_01.VEV.k1lled", "R001_01.VEV.backup",
                                             Fresh_File_Of("R001_02.VEV", Ended_Process_Id())};
    for (const std::string &other : others)
        Write_File(pos + "/" + other, "not ours");
    Write_File(pos + "/" + Fresh_File_Of("R001_01.VEV", Ended_Process_Id(), "k1lled"), "cut");
    ASSERT_EQ(Run().exit_code, 1);
    EXPECT_TRUE(List() == whole);
    std::set<std::string> names = Files();
    EXPECT_EQ(New_Files_Left(names), std::vector<std::string>());
    for (const std::string &other : others)
        EXPECT_EQ(names.count(other), 1u) << other;
}

// A position folder the run may not write in: as root the run is another
// user's (root writes into any folder), from a place that user may enter.
TEST_F(Refresh, FolderWithoutWritePermission)
{
    const Other_User_Place place;
    pos = place.Position(EXAMPLES, "rechteck");
    const std::string input = Read_File(pos + "/R001_01.INP");
    const std::set<std::string> before = Files();
    fs::permissions(pos, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Run_Result r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, place.Environment(Env()), Become_Other_User,
                          place.Program());
    fs::permissions(pos, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(Read_File(pos + "/R001_01.INP"), input);
    EXPECT_EQ(Files(), before); // not even the log could be written there
}

// Refresh mode whose input file is missing or cannot be opened writes no
// list of an empty model: the earlier list stays byte for byte, the reason
// goes to standard error and the log, and the run ends with exit code 1.
TEST_F(Refresh, MissingOrUnreadableInputKeepsTheEarlierList)
{
    struct Case {
        const char *what;
        void (*spoil)(const std::string &pos);
        const char *reason;
    } cases[] = {
        {"missing input file", [](const std::string &p) { fs::remove(p + "/R001_01.INP"); },
         "cannot be read (die Datei ist nicht vorhanden)"},
        {"input file without read permission",
         [](const std::string &p) { fs::permissions(p + "/R001_01.INP", fs::perms::none); },
         "cannot be read (keine Berechtigung)"},
        // Not waited on for a writer: an alarm ends the test program should
        // the run hang.
        {"a pipe in place of the input file",
         [](const std::string &p) {
             fs::remove(p + "/R001_01.INP");
             ASSERT_EQ(::mkfifo((p + "/R001_01.INP").c_str(), 0600), 0);
         },
         "cannot be read (an ihrer Stelle steht keine gewöhnliche Datei)"},
    };
    // Root reads any file: the run without the right to read is another
    // user's, from a place that user may enter.
    const Other_User_Place place;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const bool other_user = std::string(c.reason).find("Berechtigung") != std::string::npos;
        fs::remove_all(pos.empty() ? dir.Path() + "/none" : pos);
        if (other_user)
            pos = place.Position(EXAMPLES, "rechteck");
        else
            Copy_Example("rechteck");
        Write_File(pos + "/R001_01.VEV", EARLIER_LIST);
        c.spoil(pos);
        ::alarm(60);
        Run_Result r = other_user ? Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, place.Environment(Env()),
                                           Become_Other_User, place.Program())
                                  : Run();
        ::alarm(0);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_TRUE(List() == EARLIER_LIST) << "a list of " << List().size() << " bytes";
        EXPECT_FALSE(Exists(pos + "/R0010001.RUR"));
        EXPECT_TRUE(Log_Has(r, c.reason));
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
}

// A plot file that cannot be written is reported like a list that cannot
// be written (log and standard error); the list itself is written whole.
TEST_F(Refresh, PlotFileThatCannotBeWrittenIsReported)
{
    Copy_Example("rechteck");
    fs::create_directory(pos + "/R0010001.RUR");
    Run_Result r = Run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(List().find("Bemessung erfolgreich"), std::string::npos);
    const std::string message = "Die Plotdatei konnte nicht geschrieben werden: an ihrer Stelle steht ein Ordner";
    EXPECT_TRUE(Log_Has(r, message));
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_directory(pos + "/R0010001.RUR"));

    // A disk that takes 16 kB per file against the 42 kB plot file of the
    // example: the earlier plot file stays, and the failure is reported.
    fs::remove(pos + "/R0010001.RUR");
    Write_File(pos + "/R0010001.RUR", "die Zeichnung des letzten Laufs\n");
    FILE_SIZE_LIMIT = 16384;
    r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env(), Limit_File_Size);
    EXPECT_EQ(Read_File(pos + "/R0010001.RUR"), "die Zeichnung des letzten Laufs\n");
    EXPECT_TRUE(Log_Has(r, "Die Plotdatei konnte nicht geschrieben werden: die Datei ist zu groß"));
}

// The temperature store that refresh mode saves beside the list is written
// through a new file: a disk that cannot take it (a file size limit below
// its size) keeps the earlier store byte for byte, says so in the log and
// on standard error, and leaves no new file beside it. The earlier store
// holds no profile of this run (one that does is left alone and not named,
// SizeLimitOfTheShellNamesEachFileThatFailed).
TEST_F(Refresh, TemperatureStoreThatCannotBeWrittenStaysAsItWas)
{
    Copy_Example("rechteck_brand");
    ASSERT_EQ(Run().exit_code, 1);
    ASSERT_GT(Read_File(pos + "/R001_01.HOT").size(), 4096u);
    const std::string earlier = " 0\n"; // a store without profiles
    Write_File(pos + "/R001_01.HOT", earlier);
    FILE_SIZE_LIMIT = 4096;
    Run_Result r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env(), Limit_File_Size);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(Read_File(pos + "/R001_01.HOT") == earlier) << "a store of " << Read_File(pos + "/R001_01.HOT").size()
                                                            << " bytes";
    const std::string message = "Die Temperaturdatei konnte nicht geschrieben werden: die Datei ist zu groß";
    EXPECT_TRUE(Log_Has(r, message));
    EXPECT_NE(r.err.find(message), std::string::npos);
    for (const std::string &name : Files())
        EXPECT_NE(name.rfind("R001_01.HOT.", 0), 0u) << name;
}

} // namespace

// The same position gives the same list byte for byte, whether its
// temperature profiles were computed in this run (no store yet) or read from
// the store "_01.HOT" that the first run wrote: the computed profile is used
// as the store holds it (six decimals). Two-way fire exposure showed the
// difference in the sixth decimal of its stress-strain curves.
TEST_F(Refresh, ComputedAndStoredProfilesWriteTheSameList)
{
    for (const char *example : {"rechteck_brand", "rechteck_brand_zweiachsig"}) {
        SCOPED_TRACE(example);
        fs::remove_all(pos.empty() ? dir.Path() + "/none" : pos);
        Copy_Example(example);
        ASSERT_FALSE(Exists(pos + "/R001_01.HOT"));
        ASSERT_EQ(Run().exit_code, 1);
        const std::string computed = List();
        const std::string store = Read_File(pos + "/R001_01.HOT");
        ASSERT_FALSE(store.empty());
        ASSERT_EQ(Run().exit_code, 1);
        EXPECT_TRUE(List() == computed) << "the list from the store differs";
        EXPECT_TRUE(Read_File(pos + "/R001_01.HOT") == store);
    }
}

// A write killed between its fresh file and the rename leaves
// "<name>.k7velta-<pid>-XXXXXX" beside the name. Every start of the program,
// refresh mode and a window alike, removes those of the position's files
// (in its folder, the plot file's, and the exchange file in TEMP) whose
// writer has ended, whether that name is written in the run or not. A
// writer that runs keeps its fresh file; an id given anew to a process
// started after the file was written does not; and every other name stays,
// however like the program's shape it looks.
namespace {
// A process that runs until the test is done with it.
class Running_Process {
  public:
    Running_Process() : pid_(::fork())
    {
        if (pid_ == 0)
            for (;;)
                ::pause();
    }
    ~Running_Process()
    {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    Running_Process(const Running_Process &) = delete;
    Running_Process &operator=(const Running_Process &) = delete;
    pid_t Id() const { return pid_; }

  private:
    pid_t pid_;
};

// The file's times set an hour back.
void Written_An_Hour_Ago(const std::string &path)
{
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - 3600;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// The end dialog's "beenden ohne zu speichern" and OK, through the icon
// bar's "Ende" (screen places as the example draws them).
const char WINDOW_LEAVES[] = "click 1249 27\npause 50\nclick 555 528\nclick 725 566\n";

class Fresh_Leftovers : public Refresh {
  protected:
    Run_Result Run_Window()
    {
        Write_File(dir.File("leave.txt"), WINDOW_LEAVES);
        std::vector<std::string> env = Env();
        env.push_back("K7_HEADLESS=1");
        env.push_back("K7_SCRIPT=" + dir.File("leave.txt"));
        return Run_K7(pos, {"R001", "0", "1", "1"}, env);
    }
};

TEST_F(Fresh_Leftovers, EveryStartRemovesWhatEndedWritersLeftAndNothingElse)
{
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "window start" : "refresh run");
        fs::remove_all(dir.Path() + "/rechteck");
        Copy_Example("rechteck");
        const pid_t ended = Ended_Process_Id();
        Running_Process live;
        const std::string temp = pos + "/TEMP/";
        // Left by killed writes: in the position's folder (input file,
        // temperature store, export file and its backup, the store of the
        // start's files, the plot file) and in TEMP (the exchange file).
        const std::vector<std::string> leftovers = {
            Fresh_File_Of("R001_01.INP", ended),     Fresh_File_Of("R001_01.HOT", ended),
            Fresh_File_Of("R001_01.EXP", ended),     Fresh_File_Of("R001_01_TMP.EXP", ended),
            Fresh_File_Of("R001_01.VE~", ended),     Fresh_File_Of("R0010001.RUR", ended),
            Fresh_File_Of("R001_01.INP", live.Id(), "reUsed")};
        const std::string exchange_leftover = temp + Fresh_File_Of("K7-VELTA#export.dat", ended);
        // A writer that runs (one started before its file, and this test),
        // and a user's names of every near shape.
        const std::vector<std::string> kept = {
            Fresh_File_Of("R001_01.INP", live.Id()),
            Fresh_File_Of("R001_01.HOT", ::getpid()),
            "R001_01.INP.k7velta-kopie",
            "R001_01.INP.backup",
            Fresh_File_Of("R001_01.INP", ended, "a1B2c"),
            Fresh_File_Of("R001_01.INP", ended) + ".txt",
            "R001_01.INP.k7velta-0" + std::to_string(ended) + "-a1B2c3",
            "Kopie von " + Fresh_File_Of("R001_01.INP", ended),
            Fresh_File_Of(Fresh_File_Of("R001_01.INP", ended), ended),
            Fresh_File_Of("R001_02.INP", ended),
            Fresh_File_Of("R001_010.INP", ended)};
        const std::string exchange_kept = temp + Fresh_File_Of("other.dat", ended);
        for (const std::string &name : leftovers)
            Write_File(pos + "/" + name, "cut");
        Written_An_Hour_Ago(pos + "/" + leftovers.back()); // before its id's process started
        for (const std::string &name : kept)
            Write_File(pos + "/" + name, "not to be removed");
        Write_File(exchange_leftover, "cut");
        Write_File(exchange_kept, "not to be removed");
        const std::string folder = pos + "/" + Fresh_File_Of("R001_01.VEV", ended, "DIR123");
        const std::string link = pos + "/" + Fresh_File_Of("R001_01.VEV", ended, "LINK12");
        ASSERT_TRUE(fs::create_directory(folder));
        fs::create_symlink(pos + "/R001_01.INP", link);

        const Run_Result r = window ? Run_Window() : Run();
        EXPECT_EQ(r.exit_code, window ? 0 : 1);
        for (const std::string &name : leftovers) {
            EXPECT_FALSE(Exists(pos + "/" + name)) << name;
            EXPECT_TRUE(name.find("RUR") != std::string::npos ||
                        Log_Has(r, "removed " + name + ": a write of an ended run left it"))
                << name;
        }
        EXPECT_FALSE(Exists(exchange_leftover));
        for (const std::string &name : kept)
            EXPECT_EQ(Read_File(pos + "/" + name), "not to be removed") << name;
        EXPECT_EQ(Read_File(exchange_kept), "not to be removed");
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_TRUE(fs::is_symlink(link));
    }
}

} // namespace
