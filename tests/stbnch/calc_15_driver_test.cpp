// calc_15_driver_test.cpp - the check driver of standard sections: every
// plausibility message once (its output-list text, its message box and the
// driver's result), a sound block without any, the take-over of load
// combinations, the trimming of a refused design list, the auxiliary lists
// and the undoing of switched factors.
//
// The block is the rectangle 30/60 of the section-calculation tests (C30/37,
// B500A, EN 1992-1-1 recommended values) with the design combinations
// (0, +200), (0, -120), (-400, +250) kN/kNm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "frame/mem_alloc.h"
#include "frame/position_cleanup.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "material/creep_shrinkage.h"
#include "platform/log.h"
#include "report/vev_text.h"
#include "stbnch/calc_15_driver.h"
#include "tests/stbnch/calc_15_section_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

constexpr int GLASS_FIBRE = 5; // steel index of "ComBAR GFK"

class Calc15_Driver_Test : public calc15_test::Calc15_Section_Test {
protected:
    Scratch_Dir dir;
    FILE *list = nullptr;

    void SetUp() override
    {
        Calc15_Section_Test::SetUp();
        REFRESH_MODE = 0;
        Platform_Log_Clear();
        Mem_Fail_Allocation_After(-1);
        FILE_ID = 1;
        Set_Position_Path((dir.Path() + "/POS").c_str());
        list = std::tmpfile();
        ASSERT_NE(list, nullptr);
        Vev_Reset_Text_Format();
        b->max_reinf = 8.0; // percent of A_c
        b->max_reinf_in_percent = 1;
        Rows({{0.0, 200.0}, {0.0, -120.0}, {-400.0, 250.0}});
    }

    void TearDown() override
    {
        Mem_Fail_Allocation_After(-1);
        Calc15_Close_Aux_Lists();
        Vev_End_Text(list); // no text block stays open for the next stream
        std::fclose(list);
        Calc15_Free_List(&b->crack_list);
        Calc15_Free_List(&b->fatigue_list);
        Calc15_Free_List(&b->stress_list);
        Calc15_Free_List(&b->tightness_list);
        Calc15_Free_List(&b->fire_list);
        Set_Position_Path("");
        Calc15_Section_Test::TearDown();
    }

    int Run() { return Calc15_Check_Driver(b, list); }

    // The output list as written.
    std::string Text()
    {
        std::fflush(list);
        std::rewind(list);
        std::string text;
        for (int c; (c = std::fgetc(list)) != EOF;)
            text.push_back((char)c);
        return text;
    }

    // The message boxes shown, one "message: ..." line each.
    static std::string Boxes()
    {
        std::string all;
        for (const std::string &line : Platform_Log_Lines())
            if (line.rfind("message: ", 0) == 0)
                all += line.substr(9) + "\n";
        return all;
    }

    // A text as the output list holds it: the text layer opens every line
    // with a blank of its own.
    static std::string Listed(const std::string &text)
    {
        std::string out;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            out += ' '; // appended in place: g++ 12 -O3 warns falsely on " " + substr
            out.append(text, start, end == std::string::npos ? std::string::npos : end + 1 - start);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return out;
    }

    // A box text as the log holds it (line breaks as " | ").
    static std::string Logged(std::string box)
    {
        for (size_t at; (at = box.find('\n')) != std::string::npos;)
            box.replace(at, 1, " | ");
        return box;
    }

  public:
    // Materials of the old DIN 1045 (7.88): global safety, class B 25.
    void Old_Din()
    {
        Material_Set &m = b->materials;
        m.new_codes = 0;
        m.ec2 = 0;
        m.concrete[0].class_index = 1;
        ASSERT_EQ(Stbmat_Design_Laws(&m, 0), 0);
    }

    // A circle of radius 25 cm (ring: inner radius r_i) with 5 cm axis distances.
    void Circle(double r_i, int mode)
    {
        b->section_kind = 3;
        b->dim_h = 25.0;
        b->dim_hf = r_i;
        b->axis_dist_1 = b->axis_dist_2 = 5.0;
        b->concrete_area = std::numbers::pi * (0.25 * 0.25 - r_i * r_i * 1e-4);
        b->design_mode = mode;
    }

    void Glass_Fibre()
    {
        b->materials.steel[0].steel_index = GLASS_FIBRE;
        ASSERT_EQ(Stbmat_Design_Laws(&b->materials, 0), 0);
    }
};

using Mutation = std::function<void(Calc15_Driver_Test *, Calc15_Block *)>;

struct Message_Case {
    const char *what;
    Mutation set;
    std::vector<const char *> texts; // output-list texts written
    std::vector<const char *> boxes; // message boxes shown
    int result;
};

TEST_F(Calc15_Driver_Test, SoundDesignRunsWithoutAnyMessage)
{
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Boxes(), "");
    // The section calculation ran on the block as the driver left it
    // (hand values of the section calculation's tests, +-0.08 cm2).
    EXPECT_NEAR(b->results[0].as_bottom, 8.5535, 0.08);
    EXPECT_NEAR(b->results[1].as_top, 4.8937, 0.08);
    EXPECT_NEAR(b->results[2].as_bottom, 7.1579, 0.08);
    EXPECT_EQ(b->service_flag, 1);
    EXPECT_EQ(b->max_ratio, 8.0);
    EXPECT_EQ(b->bending_list.count, 3); // recommended values: no robustness rows
    for (const char *ending : {"_01_TPR.vev", "_01_SED.vev", "_01_MSQ.vev"})
        EXPECT_TRUE(std::filesystem::exists(dir.Path() + "/POS" + ending)) << ending;
}

TEST_F(Calc15_Driver_Test, AuxiliaryListsAreClosedBeforeTheyAreRemoved)
{
    ASSERT_EQ(Run(), 0);
    ASSERT_NE(CALC15_TPR_FILE, nullptr); // kept open between the driver's runs
    ASSERT_EQ(Run(), 0);                 // reopened, not opened twice
    ASSERT_NE(CALC15_MSQ_FILE, nullptr);
    Remove_Position_Temp_Files();
    EXPECT_EQ(CALC15_TPR_FILE, nullptr);
    EXPECT_EQ(CALC15_SED_FILE, nullptr);
    EXPECT_EQ(CALC15_MSQ_FILE, nullptr);
    for (const char *ending : {"_01_TPR.vev", "_01_SED.vev", "_01_MSQ.vev"})
        EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/POS" + ending)) << ending;
}

// Whatever happened to the auxiliary lists since the last run, the next run
// leaves each of them as a fresh opening with "w" would: open, its file
// empty, and what is written through the stream lands in the file of the
// list's present name.
TEST_F(Calc15_Driver_Test, EachRunLeavesTheAuxiliaryListsEmptyAndOpen)
{
    FILE **const streams[] = {&CALC15_TPR_FILE, &CALC15_SED_FILE, &CALC15_MSQ_FILE};
    const char *const endings[] = {"_TPR.vev", "_SED.vev", "_MSQ.vev"};
    struct Between_Runs {
        const char *what;
        std::function<void(const std::string &stem)> act;
        int file_id;         // of the second run
        const char *stem = "/POS"; // of the second run, in the scratch folder
    };
    const Between_Runs cases[] = {
        {"nothing", [](const std::string &) {}, 1},
        {"written, still buffered",
         [&](const std::string &) {
             for (FILE **s : streams)
                 std::fputs("Beton\n", *s);
         },
         1},
        {"written and flushed",
         [&](const std::string &) {
             for (FILE **s : streams) {
                 std::fputs("Beton\n", *s);
                 std::fflush(*s);
             }
         },
         1},
        {"written and closed by its writer",
         [&](const std::string &) {
             for (FILE **s : streams) {
                 std::fputs("Beton\n", *s);
                 std::fclose(*s);
                 *s = nullptr;
             }
         },
         1},
        {"written through another handle",
         [&](const std::string &stem) {
             for (const char *ending : endings) {
                 FILE *other = std::fopen((stem + "_01" + ending).c_str(), "a");
                 ASSERT_NE(other, nullptr);
                 std::fputs("Stahl\n", other);
                 std::fclose(other);
             }
         },
         1},
        {"removed",
         [&](const std::string &stem) {
             for (const char *ending : endings)
                 std::filesystem::remove(stem + "_01" + ending);
         },
         1},
        {"another File-Id", [](const std::string &) { FILE_ID = 2; }, 2},
        {"another position",
         [&](const std::string &) { Set_Position_Path((dir.Path() + "/POS2").c_str()); }, 1, "/POS2"},
    };
    const std::string stem = dir.Path() + "/POS";
    for (const Between_Runs &c : cases) {
        SCOPED_TRACE(c.what);
        Calc15_Close_Aux_Lists();
        FILE_ID = 1;
        Set_Position_Path(stem.c_str());
        ASSERT_EQ(Run(), 0);
        c.act(stem);
        ASSERT_EQ(Run(), 0);
        char id[8];
        std::snprintf(id, sizeof id, "_%02d", c.file_id);
        for (int i = 0; i < 3; ++i) {
            const std::string name = dir.Path() + c.stem + id + endings[i];
            ASSERT_NE(*streams[i], nullptr) << endings[i];
            ASSERT_TRUE(std::filesystem::exists(name)) << endings[i];
            EXPECT_EQ(Read_File(name), "") << endings[i];
            std::fputs("Bewehrung\n", *streams[i]);
            std::fflush(*streams[i]);
            EXPECT_EQ(Read_File(name), "Bewehrung\n") << endings[i];
        }
    }
}

TEST_F(Calc15_Driver_Test, EachPlausibilityMessageWithItsResult)
{
    const Message_Case cases[] = {
        {"service checks without a check", [](auto *, Calc15_Block *b) { b->calc_kind = 4; },
         {" Kein Nachweis im Gebrauchszustand definiert !\n"}, {}, 1},
        {"circle, unsymmetric mode", [](auto *t, Calc15_Block *) { t->Circle(0.0, 1); },
         {" Kreis(ring)-Querschnitt: unsymmetrischer Bemessungsmodus !\n"}, {}, 1},
        {"full circle, two-layer mode", [](auto *t, Calc15_Block *) { t->Circle(0.0, 2); },
         {" Kreis-Querschnitt: Bemessungsmodus überprüfen !\n"}, {}, 1},
        {"ring without inner axis distance",
         [](auto *t, Calc15_Block *b) {
             t->Circle(15.0, 3);
             b->axis_dist_1 = 0.0;
         },
         {" Kreisring-Querschnitt: Achsabstände für zweilagigen\n Berechnungsmodus überprüfen !\n"}, {}, 1},
        {"stress resultants of a plate",
         [](auto *, Calc15_Block *b) {
             b->calc_kind = 3;
             b->section_kind = 5;
         },
         {" Mehrere Bewehrungsrichtungen: Spannungsresultierende nicht ermittelbar !\n"}, {}, 1},
        {"confined column of B 15",
         [](auto *t, Calc15_Block *b) {
             t->Old_Din();
             t->Circle(0.0, 0);
             b->confined_column = 1;
             b->materials.concrete[0].class_index = 0;
         },
         {" Umschnürte Druckglieder: Betonfestigkeitsklasse ‗ B25 !\n"}, {}, 1},
        {"slender confined column",
         [](auto *t, Calc15_Block *b) {
             t->Old_Din();
             t->Circle(0.0, 0);
             b->confined_column = 1;
             b->dim_hf2 = 0.26 * b->dim_h;
         },
         {" Umschnürte Druckglieder: Schlankheit ¾ 50 !\n"}, {}, 1},
        {"confined column under a newer code",
         [](auto *t, Calc15_Block *b) {
             t->Circle(0.0, 0);
             b->confined_column = 1;
         },
         {" Umschnürte Druckglieder: z.Z. nur nach DIN 1045 (7.88) !\n"}, {}, 0},
        {"shell not after Thuerlimann",
         [](auto *, Calc15_Block *b) {
             b->section_kind = 7;
             b->transform_method = 0;
         },
         {" Transformation der Schnittgrößen nur nach 'Thürlimann' möglich !\n"}, {}, 1},
        {"orthogonal rule on a skew net",
         [](auto *, Calc15_Block *b) {
             b->section_kind = 5;
             b->transform_method = 1;
             b->rebar_angle_2 = 60.0;
         },
         {" Transformationsverfahren gilt nur für ein orthogonales Bewehrungsnetz !\n"}, {}, 1},
        {"unreinforced under OENORM",
         [](auto *, Calc15_Block *b) {
             b->materials.ec2 = 0;
             b->materials.austrian = 1;
             b->design_mode = 4;
         },
         {" alte Norm: unbewehrter Beton nicht möglich !\n"}, {}, 1},
        {"permissible steel strain missing",
         [](auto *, Calc15_Block *b) {
             b->crack_switch = 2;
             b->crack_method = 0;
         },
         {" Rissnachweis: zul. Dehnung ?\n"}, {}, 1},
        {"old DIN 1045 without environment",
         [](auto *t, Calc15_Block *b) {
             t->Old_Din();
             b->crack_switch = 2;
             b->crack_method = 1;
             b->crack_settings[3] = -1;
             b->crack_width[1] = 0.3;
         },
         {},
         {"Rissnachweis:\nZur Ermittlung der zulässigen Rissbreite bitte die\nUmweltbedingung im "
          "Eigenschaftsblatt bestätigen!"},
         1},
        {"crack width missing",
         [](auto *, Calc15_Block *b) {
             b->crack_switch = 2;
             b->crack_method = 4;
         },
         {" Rissnachweis: Rissbreite ?\n"}, {}, 1},
        {"fatigue with one design combination",
         [](auto *, Calc15_Block *b) {
             b->bending_list.count = 1;
             b->fatigue_switch = 1;
             b->fatigue_ranges[0] = 175.0;
         },
         {" Schwingnachweis: Anzahl Lastfälle ‗ 2 !\n"}, {}, 1},
        {"fatigue stress range missing",
         [](auto *, Calc15_Block *b) {
             b->fatigue_switch = 2;
             b->fatigue_range_required = 1;
         },
         {" Schwingnachweis: Schwingbreite ?\n"}, {}, 1},
        {"fatigue shear range missing",
         [](auto *, Calc15_Block *b) {
             b->fatigue_switch = 2;
             b->fatigue_range_required = 1;
             b->fatigue_ranges[0] = 175.0;
             b->fatigue_shear_switch = 1;
         },
         {" Ermüdungsnachweis: Schwingbreite für Querkraft ?\n"}, {}, 1},
        {"fire without an exposed face",
         [](auto *, Calc15_Block *b) {
             b->fire_switch = 2;
             b->fire_method = 0;
         },
         {" Brandschutzbemessung - Brandseite ?\n Temperaturprofil kann nicht ermittelt werden !\n"},
         {"Brandschutzbemessung: Brandseite ?\n Temperaturprofil kann nicht ermittelt werden !"}, 1},
        {"no axis distances",
         [](auto *, Calc15_Block *b) { b->axis_dist_1 = b->axis_dist_2 = 0.0; },
         {" Bemessung: Eingabeparameter überprüfen !\n"}, {}, 1},
        {"section that cannot be built", [](auto *, Calc15_Block *b) { b->section_kind = 4; },
         {" Fehler beim Querschnitterstellen !\n", " !!! Programmabbruch !!!\n"}, {}, 1},
        {"OENORM: fatigue", 
         [](auto *, Calc15_Block *b) {
             b->materials.ec2 = 0;
             b->materials.austrian = 1;
             b->fatigue_switch = 2;
         },
         {" Önorm B 4700: Ermüdungsnachweis nicht implentiert !\n"}, {}, 0},
        {"OENORM: stress check",
         [](auto *, Calc15_Block *b) {
             b->materials.ec2 = 0;
             b->materials.austrian = 1;
             b->stress_switch = 2;
         },
         {" Önorm B 4700: Spannungsnachweis nicht erforderlich !\n"}, {}, 0},
        {"old DIN 1045: stress check",
         [](auto *t, Calc15_Block *b) {
             t->Old_Din();
             b->stress_switch = 2;
         },
         {" DIN 1045: Spannungsnachweis nicht erforderlich !\n"}, {}, 0},
        {"glass fibre: minimum reinforcement",
         [](auto *t, Calc15_Block *b) {
             t->Glass_Fibre();
             b->crack_switch = 2;
             b->crack_method = 1;
             b->crack_width[1] = 0.3;
         },
         {" Rissnachweis - ComBAR GFK: Bestimmung der Mindestbewehrung nach 7.3.2 nicht zulässig  ê  "
          "deaktiviert !\n"},
         {"Rissnachweis - ComBAR GFK: Bestimmung der Mindestbewehrung nach 7.3.2 nicht zulässig.\nWird "
          "deaktiviert !"},
         0},
        {"glass fibre: crack width by bar diameter",
         [](auto *t, Calc15_Block *b) {
             t->Glass_Fibre();
             b->crack_switch = 2;
             b->crack_method = 1;
             b->crack_settings[1] = 2;
             b->crack_settings[5] = 1;
             b->crack_width[1] = 0.3;
         },
         {" Rissnachweis - ComBAR GFK: Begrenzung der Rissbreite nach 7.3.3 nicht zulässig  ê  Wird "
          "geändert !\n"},
         {"Rissnachweis - ComBAR GFK: Begrenzung der Rissbreite nach 7.3.3 nicht zulässig.\nWird geändert !"},
         0},
        {"glass fibre: fatigue, tightness and fire",
         [](auto *t, Calc15_Block *b) {
             t->Glass_Fibre();
             b->fatigue_switch = 2;
             b->tightness_switch = 2;
             b->fire_switch = 2;
         },
         {" Ermüdungsnachweis - ComBAR GFK nicht zulässig  ê  deaktiviert !\n",
          " Dichtigkeitsnachweis - ComBAR GFK nicht zulässig  ê  deaktiviert !\n",
          " Brandschutzsnachweis - ComBAR GFK nicht implementiert  ê  deaktiviert !\n"},
         {"Ermüdungsnachweis - ComBAR GFK nicht zulässig.\nWird deaktiviert !",
          "Dichtigkeitsnachweis - ComBAR GFK nicht zulässig.\nWird deaktiviert !",
          "Brandschutzsnachweis - ComBAR GFK nicht zulässig.\nWird deaktiviert !"},
         0},
        {"crack load from the design",
         [](auto *, Calc15_Block *b) {
             b->crack_switch = 1;
             b->crack_method = 4;
             b->crack_settings[1] = 2;
             b->crack_width[1] = 0.3;
         },
         {" Rissnachweis - Lastkombination ?\n Wird von Biegebemessung übernommen !\n"},
         {"Rissnachweis - Lastkombination ?\nWird von Biegebemessung übernommen !"}, 0},
        {"fatigue loads from the design",
         [](auto *, Calc15_Block *b) {
             b->fatigue_switch = 1;
             b->fatigue_ranges[0] = 175.0;
         },
         {" Ermüdungsnachweis - Lastkombinationen ?\n Werden von Biegebemessung übernommen !\n"},
         {"Ermüdungsnachweis - Lastkombinationen ?\nWerden von Biegebemessung übernommen !"}, 0},
        {"stress load from the design", [](auto *, Calc15_Block *b) { b->stress_switch = 1; },
         {" Spannungsnachweis - Lastkombination ?\n Wird von Biegebemessung übernommen !\n"},
         {"Spannungsnachweis - Lastkombination ?\nWird von Biegebemessung übernommen !"}, 0},
        {"tightness load from the design",
         [](auto *, Calc15_Block *b) {
             b->tightness_switch = 1;
             b->tightness_mode = 1;
         },
         {" Dichtigkeitsnachweis - Lastkombination ?\n Wird von Biegebemessung übernommen !\n"},
         {"Dichtigkeitsnachweis - Lastkombination ?\nWird von Biegebemessung übernommen !"}, 0},
        {"fire load from the design",
         [](auto *, Calc15_Block *b) {
             b->fire_switch = 1;
             b->fire_method = 1;
             b->fire_sides = 8;
             b->fire_load_settings[2] = 1;
         },
         {" Brandschutzbemessung - Lastkombination ?\n Wird von Biegebemessung übernommen !\n"},
         {"Brandschutzbemessung: Lastkombination ?\nWird von Biegebemessung übernommen !"}, 0},
        {"crack load on a section without take-over",
         [](auto *, Calc15_Block *b) {
             b->section_kind = 4;
             b->crack_switch = 1;
             b->crack_method = 4;
             b->crack_settings[1] = 2;
             b->crack_width[1] = 0.3;
         },
         {" Rissnachweis - Lastkombination ?\n Wird deaktiviert !\n"},
         {"Rissnachweis - Lastkombination ?\nWird deaktiviert !"}, 1},
        {"stress load on a section without take-over",
         [](auto *, Calc15_Block *b) {
             b->section_kind = 4;
             b->stress_switch = 1;
         },
         {" Spannungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n"},
         {"Spannungsnachweis - Lastkombinationen ?\nWird deaktiviert !"}, 1},
        {"tightness load on a section without take-over",
         [](auto *, Calc15_Block *b) {
             b->section_kind = 4;
             b->tightness_switch = 1;
             b->tightness_mode = 1;
         },
         {" Dichtigkeitsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n"},
         {"Dichtigkeitsnachweis - Lastkombinationen ?\nWird deaktiviert !"}, 1},
        {"fire on a plate",
         [](auto *, Calc15_Block *b) {
             b->section_kind = 5;
             b->fire_switch = 2;
         },
         {" Brandschutzbemessung - Querschnittstyp ?\n Bemessung wird nicht durchgeführt !\n"},
         {"Brandschutzbemessung: Querschnittstyp ?\n Bemessung wird nicht durchgeführt !"}, 0},
        {"design list cannot grow",
         [](auto *, Calc15_Block *b) {
             b->materials.annex->base_number = 1; // an annex's own rules: robustness rows
             b->design_mode_value = 1.0;
             Mem_Fail_Allocation_After(0);
         },
         {" Speicherfehler\n"}, {}, 0},
        {"shear rows cannot be made",
         [](auto *, Calc15_Block *b) {
             b->materials.ec2 = 0;
             b->materials.austrian = 1;
             b->shear_switch = 1;
             Mem_Fail_Allocation_After(0);
         },
         {" Schubnachweis - Speicherfehler\n Wird deaktiviert !\n"},
         {"Schubnachweis - Speicherfehler\nWird deaktiviert !"}, 0},
    };
    for (const Message_Case &c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.set(this, b);
        EXPECT_EQ(Run(), c.result);
        Mem_Fail_Allocation_After(-1);
        const std::string text = Text();
        for (const char *want : c.texts)
            EXPECT_NE(text.find(Listed(want)), std::string::npos) << "missing: " << want << "\nin: " << text;
        const std::string boxes = Boxes();
        for (const char *want : c.boxes)
            EXPECT_NE(boxes.find(Logged(want) + "\n"), std::string::npos) << "missing box: " << want;
    }
}

TEST_F(Calc15_Driver_Test, BoxesStayHiddenInRefreshModeAndTextsNeedAStream)
{
    REFRESH_MODE = 1;
    b->fire_switch = 2; // no exposed face
    EXPECT_EQ(Calc15_Check_Driver(b, nullptr), 1);
    EXPECT_EQ(Boxes(), "");
    EXPECT_EQ(b->fire_switch, 0);
}

TEST_F(Calc15_Driver_Test, FatigueWithoutTakeOverShowsOnlyTheBox)
{
    b->section_kind = 4;
    b->fatigue_switch = 1;
    b->fatigue_ranges[0] = 175.0;
    EXPECT_EQ(Run(), 1); // the section itself cannot be built
    EXPECT_EQ(b->fatigue_switch, 0);
    EXPECT_EQ(Text().find("Ermüdungsnachweis"), std::string::npos);
    EXPECT_EQ(Boxes(), Logged("Ermüdungsnachweis - Lastkombinationen ?\nWird deaktiviert !") + "\n");
}

TEST_F(Calc15_Driver_Test, TakenOverCombinationsAreTheDesignRows)
{
    b->crack_switch = 1;
    b->crack_method = 4;
    b->crack_settings[1] = 2;
    b->crack_width[1] = 0.3;
    b->fatigue_switch = 1;
    b->fatigue_ranges[0] = 175.0;
    b->bending_list.rows[1].v = 80.0;
    ASSERT_EQ(Run(), 0);
    ASSERT_EQ(b->crack_list.count, 1);
    EXPECT_EQ(b->crack_list.rows[0].factor_1, 1.0);
    EXPECT_EQ(b->crack_list.rows[0].m_1, 200.0);
    EXPECT_EQ(b->crack_switch, 2); // loaded
    EXPECT_EQ(b->crack_width[0], 0.3); // the top width takes the bottom one
    ASSERT_EQ(b->fatigue_list.count, 2);
    EXPECT_EQ(b->fatigue_list.rows[1].m_1, -120.0);
    EXPECT_EQ(b->fatigue_list.rows[1].v, 80.0);
    EXPECT_EQ(b->fatigue_range, 175.0);
    EXPECT_EQ(b->fatigue_gamma_s, b->materials.gamma_s);
}

TEST_F(Calc15_Driver_Test, OldDinCrackWidthFromTheEnvironment)
{
    Old_Din();
    b->crack_switch = 2;
    b->crack_method = 1;
    b->crack_settings[3] = 2; // DIN 1045 (7.88), Table 14: 0.25 mm
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(b->crack_width[0], 0.25);
    EXPECT_EQ(b->crack_width[1], 0.25);
}

TEST_F(Calc15_Driver_Test, RefusedDesignDropsTrailingEmptyRowsAlsoTheAppendedOnes)
{
    b->materials.annex->base_number = 1; // robustness rows appended
    b->design_mode_value = 1.0;
    b->bending_list.rows[2] = Calc15_Combination_Row{1.0, 0, 0, 0, 0, 0, 0, 0, 0};
    b->axis_dist_1 = b->axis_dist_2 = 0.0; // refused
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(b->bending_list.count, 2); // row 2 and both appended rows were empty
    EXPECT_EQ(b->bending_list.rows[1].m_1, -120.0);
}

TEST_F(Calc15_Driver_Test, RobustnessRowsAreAppendedUnderAnAnnexOfItsOwn)
{
    b->materials.annex->base_number = 1;
    b->design_mode_value = 1.0;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(b->bending_list.count, 5);
    EXPECT_EQ(b->min_ratio, 1.0);
    EXPECT_EQ(b->bending_list.rows[3].factor_1, 1.0);
    EXPECT_EQ(b->bending_list.rows[0].m_1, 200.0);
}

TEST_F(Calc15_Driver_Test, SwitchedFactorsAreUndoneOnEveryReturn)
{
    b->calc_kind = 2;
    b->section_kind = 7; // refused: not after Thuerlimann
    b->transform_method = 0;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Stbmat_Restore(&b->materials), 0); // nothing left switched
}

TEST_F(Calc15_Driver_Test, GivenReinforcementInItsThreeForms)
{
    b->calc_kind = 1; // safety check of the given reinforcement
    struct Case {
        int input;
        double given_top, given_bottom;
        double want_top, want_bottom; // cm2
    } const cases[] = {
        {0, 4.0, 8.0, 4.0, 8.0},
        {1, 0.5, 1.0, 0.5 * 0.18 * 100.0, 1.0 * 0.18 * 100.0}, // percent of A_c = 1800 cm2
        {2, 2.0, 3.0, 2.0 * 1.1309734, 3.0 * 3.1415927},       // 2 x 12 mm, 3 x 20 mm
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        b->reinf_input = c.input;
        b->bar_index[0] = 5; // 12 mm
        b->bar_index[1] = 8; // 20 mm
        b->given_as[0] = c.given_top;
        b->given_as[1] = c.given_bottom;
        Run();
        EXPECT_NEAR(GIVEN_REINF_CM2[1], c.want_top, 1e-6);
        EXPECT_NEAR(GIVEN_REINF_CM2[0], c.want_bottom, 1e-6);
        EXPECT_NEAR(b->work_as[0], c.want_bottom * 0.0001, 1e-10);
    }
    b->link_input = 1; // two-legged 10 mm links at 20 cm: 2 x 78.54 / 20 = 7.854 cm2/m
    b->link_bar_index = 4;
    b->given_link = 20.0;
    Run();
    EXPECT_NEAR(b->work_link, 7.853982, 1e-5);
}

TEST_F(Calc15_Driver_Test, NotionalSizeOfCreepFromTheSection)
{
    // Rectangle 30/60: u = 180 cm, h0 = 2 x 1800 / 180 = 20 cm = 200 mm.
    Concrete_Material &c = b->materials.concrete[0];
    c.creep_switches[0] = 1; // creep
    c.creep_switches[1] = 1; // shrinkage
    c.creep_switches[2] = 1; // 32.5 R
    c.creep_values[0] = 30.0; // RH, raised to 40 %
    c.creep_values[4] = 28.0; // t0
    c.creep_values[5] = 1.0;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(c.creep_values[0], 40.0);
    EXPECT_DOUBLE_EQ(c.creep_values[1], 1800.0); // A_c [cm2]
    EXPECT_DOUBLE_EQ(c.creep_values[2], 180.0);  // u [cm]
    Creep_Set_Code_Mode(4);
    EXPECT_DOUBLE_EQ(c.phi, Creep_Coefficient_Text(40.0, 1, 200.0, 28.0, 25550.0, c.fcm, nullptr));
    EXPECT_DOUBLE_EQ(c.eps_cs, Creep_Shrinkage(40.0, 1, 200.0, 0.0, 25550.0, c.fcm, c.fck, nullptr));
    EXPECT_GT(c.phi, 1.0);
    EXPECT_LT(c.eps_cs, -0.3);
}

TEST(Calc15_Drying_Perimeter, SectionKinds)
{
    Calc15_Block b{};
    b.dim_h = 60;
    b.dim_b = 30;
    b.dim_bf = 100;
    b.dim_bf2 = 50;
    b.dim_hf = 10;
    struct {
        int kind;
        double want;
    } const cases[] = {{0, 180}, {1, 320}, {2, 360}, {3, 2 * std::numbers::pi * 70}, {5, 60}, {4, 0}};
    for (const auto &c : cases) {
        b.section_kind = c.kind;
        EXPECT_NEAR(Calc15_Drying_Perimeter(&b), c.want, 1e-9) << c.kind;
    }
}

} // namespace
