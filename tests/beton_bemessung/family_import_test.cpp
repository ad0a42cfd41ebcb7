// Tests of the family export import: the dispatch by format version, the
// conversion of a member-15 record (sections, base reinforcement, links,
// load tables, the working loads of DIN 1045 (7.88)) and the all-or-nothing
// import of damaged files.
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <sstream>

#include "nad/nad_input_block.h"
#include "tests/beton_bemessung/family_import_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

// A member-21 rectangle 30 x 50 cm (version 97973) with face axis distances
// 3 and 6, side axis distances 4 and 7, corner bars (section mode 1).
std::string Member21_Rectangle_Export(const std::vector<Member21_Fragment> &fragments = Member21_Fragments(),
                                      int version = MODEL21_NEWEST_VERSION)
{
    return Export_Text(0, version, " 50 0 0 30 0 0\n 3 6 4 7 1\n 0\n" + Member21_Rest(version, fragments));
}

} // namespace

// One table: which reader a version goes to, what it gives, and that the
// module settings are put back after each.
TEST_F(Family_Import, DispatchByFormatVersion)
{
    std::vector<Member15_Fragment> newer = Member15_Fragments();
    struct Case {
        const char *what;
        std::string text;
        int result;
        const char *message; // a message box that shows the reader's part, or ""
    } const cases[] = {
        {"member 15", Member15_Export(0), 0, ""},
        {"between the programs", Member15_Export(0, Member15_Fragments(), 97950), 1, ""},
        {"before member 15", Member15_Export(0, Member15_Fragments(), 97600), 1, ""},
        {"member 15 newer than its reader", Member15_Export(0, Member15_Fragments(), 97690), 1,
         "!! ACHTUNG !! | Eingabedatei aktueller als Programmversion"},
        {"member 21", Member21_Rectangle_Export(), 0, ""},
        {"member 21 newer than its reader", Member21_Rectangle_Export(Member21_Fragments(), 97990), 1,
         "!! ACHTUNG !! | Eingabedatei aktueller als Programmversion"},
        {"one number only", "0\n", 1, ""},
        {"no number", "Rechteck\n", 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        const Model_Snapshot before(*model);
        EXPECT_EQ(Import(c.text), c.result);
        if (c.result != 0) {
            EXPECT_TRUE(Model_Snapshot(*model) == before);
        }
        if (*c.message) {
            EXPECT_EQ(Message_Boxes(), std::vector<std::string>{c.message});
        }
        Expect_Settings_Put_Back();
    }
    const Model_Snapshot before(*model);
    EXPECT_EQ(Model_Import_Family_Export(nullptr, model), 1);
    EXPECT_TRUE(Model_Snapshot(*model) == before);
    Expect_Settings_Put_Back();
}

// Sections of the standard-section program: dimension 4 is the width of a
// rectangle; its T-section has the flange on top (thickness dimension 2,
// width dimension 5) over the web (width dimension 4). One whose web is
// 0.002 wider than its flange is an upstand beam ("Überzug") as it stands:
// its web the narrow top part 30 wide, on a bottom flange 30.002 wide and
// h_bottom = 60 - 15 = 45 high, the faces where they are (it used to go to
// the top flange's fields, which an upstand beam does not have, and its
// bottom flange kept the position's). A circle of inner radius 0.0005 is
// solid.
TEST_F(Family_Import, Member15Sections)
{
    struct Case {
        int type;
        const char *section; // item 2: spiral switch, dimensions 1 to 6, axis distances 1 and 2
        int section_type;
        double h, b;
        double Section_Model::*flange_h, Section_Model::*flange_b; // the flange the type has
        double flange_thickness, flange_width, d_top, d_bottom, d_side;
    } const cases[] = {
        {0, "0\n 50 0 0 30 0 0\n 4 6", SECTION_RECTANGLE, 50, 30, &Section_Model::h_top, &Section_Model::b_top, -1,
         -1, 4, 6, 7},
        {1, "0\n 60 15 0 30 100 0\n 4 6", SECTION_T_BEAM, 60, 30, &Section_Model::h_top, &Section_Model::b_top, 15,
         100, 4, 6, 7},
        {1, "0\n 60 15 0 30.002 30 0\n 4 6", SECTION_UPSTAND, 60, 30, &Section_Model::h_bottom,
         &Section_Model::b_bottom, 45, 30.002, 4, 6, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.section);
        std::vector<Member15_Fragment> fragments = Member15_Fragments();
        Set_Item(&fragments, 2, c.section);
        Set_Item(&fragments, 5, " 7\n");
        model->h_top = model->b_top = model->h_bottom = model->b_bottom = -1.0;
        ASSERT_EQ(Import(Member15_Export(c.type, fragments)), 0);
        EXPECT_EQ(model->section_type, c.section_type);
        EXPECT_EQ(model->uniaxial, 1);
        EXPECT_DOUBLE_EQ(model->h, c.h);
        EXPECT_DOUBLE_EQ(model->b, c.b);
        EXPECT_DOUBLE_EQ(model->*c.flange_h, c.flange_thickness);
        EXPECT_DOUBLE_EQ(model->*c.flange_b, c.flange_width);
        EXPECT_DOUBLE_EQ(model->d_top, c.d_top);
        EXPECT_DOUBLE_EQ(model->d_bottom, c.d_bottom);
        EXPECT_DOUBLE_EQ(model->d_side, c.d_side);
    }

    std::vector<Member15_Fragment> fragments = Member15_Fragments();
    Set_Item(&fragments, 2, "0\n 40 0.0005 0 0 0 0\n 5 6");
    model->hollow = 1;
    ASSERT_EQ(Import(Member15_Export(3, fragments)), 0);
    EXPECT_EQ(model->section_type, SECTION_CIRCLE);
    EXPECT_DOUBLE_EQ(model->r_outer, 40.0);
    EXPECT_DOUBLE_EQ(model->r_inner, 0.0005);
    EXPECT_EQ(model->hollow, 0);
    EXPECT_DOUBLE_EQ(model->d_inner, 5.0);
    EXPECT_DOUBLE_EQ(model->d_outer, 6.0);
}

// Base reinforcement of the three layer modes on the 30 x 50 rectangle
// (A_c = 0.15 m2); amount 1 is the top face (1), amount 2 the bottom (0):
//  - mode 0, areas: 3.5 and 12.3 cm2;
//  - mode 1, percent of A_c: 0.5 % and 1.2 % of 1500 cm2 = 7.5 and 18 cm2;
//  - mode 2, numbers of bars: the file codes 3 and 5 are the diameter
//    indexes 5 (12 mm) and 7 (16 mm), the amounts 2 and 3 bars.
// Links of layer-7 mode 1: index 10 (28 mm, file code 8) at 15 cm, two legs:
// a_sw = 2 pi 1.4^2 / 15 * 100 = 82.10 cm2/m.
TEST_F(Family_Import, Member15BaseReinforcementAndLinks)
{
    struct Case {
        int mode;
        const char *amounts; // item 10: code 1, amount 1, code 2, amount 2
        double area_0, area_1;
        int count_0, diameter_0, count_1, diameter_1;
    } const cases[] = {
        {0, " 0 3.5 0 12.3", 12.3, 3.5, -1, -1, -1, -1},
        {1, " 0 0.5 0 1.2", 18.0, 7.5, -1, -1, -1, -1},
        {2, " 3 2 5 3", -1, -1, 3, 7, 2, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        std::vector<Member15_Fragment> fragments = Member15_Fragments();
        static const char *const MODES[3] = {" 0 0 0\n", " 0 0 1\n", " 0 0 2\n"};
        Set_Item(&fragments, 9, MODES[c.mode]);
        Set_Item(&fragments, 10, c.amounts);
        Set_Item(&fragments, 13, " 8 15 0 0");
        Set_Item(&fragments, 15, " 1");
        model->face_area[0] = model->face_area[1] = -1.0;
        model->bar_count[0][0] = model->bar_count[1][0] = -1;
        model->bar_diameter[0][0] = model->bar_diameter[1][0] = -1;
        model->base_on = 0;
        model->base_shear_reinforcement = -1.0;
        ASSERT_EQ(Import(Member15_Export(0, fragments)), 0);
        EXPECT_EQ(model->base_as_bars, c.mode == 2 ? 1 : 0);
        EXPECT_NEAR(model->face_area[0], c.area_0, 1e-12);
        EXPECT_NEAR(model->face_area[1], c.area_1, 1e-12);
        EXPECT_EQ(model->bar_count[0][0], c.count_0);
        EXPECT_EQ(model->bar_diameter[0][0], c.diameter_0);
        EXPECT_EQ(model->bar_count[1][0], c.count_1);
        EXPECT_EQ(model->bar_diameter[1][0], c.diameter_1);
        EXPECT_EQ(model->base_on, 1);
        EXPECT_EQ(model->stirrup_diameter, 10);
        EXPECT_EQ(model->stirrup_legs, 2);
        EXPECT_DOUBLE_EQ(model->stirrup_spacing, 15.0);
        const double d = 2.8; // cm, index 10 of the bar table
        // Bars of layer mode 2 keep a_sb as it was.
        EXPECT_NEAR(model->base_shear_reinforcement,
                    c.mode == 2 ? -1.0 : 2.0 * M_PI * (d / 2) * (d / 2) / 15.0 * 100.0, 1e-9);
    }
}

// Load tables: N -500 kN, M 150 kNm, V 80 kN, T 12 kNm of the bending list
// are N -500 000 N, M_y 150 000 000 N*mm, V_z 80 000 N, T 12 000 000 N*mm in
// check types 0, 6 and 7; the fire list (N -20, M 7) goes to type 1 unless
// the fire forces switch (tabulated data, variant 1) takes the bending list;
// the fatigue list's V is V_z; type 8 is not touched.
TEST_F(Family_Import, Member15LoadTables)
{
    std::vector<Member15_Fragment> fragments = Member15_Fragments();
    Set_Item(&fragments, 8, " 1\n 1 -500 150 0 0 0\n 1 80 12\n"); // a row on the writer's two lines
    Set_Item(&fragments, 32, " 1\n 1 -20 7\n");
    for (Member15_Fragment &f : fragments) // the fatigue list of the newer versions
        if (f.item == 60)
            f.text = f.until == 0 ? " 1\n 1 30 -4 6 2\n" : "";
    Set_Item(&fragments, 87, " 2\n 1 11 2\n 1 -13 5\n");
    Loads_Alloc_Table(model, 2, CHECK_UNNAMED);
    model->loads[CHECK_UNNAMED][1].n = 4321.0;
    ASSERT_EQ(Import(Member15_Export(0, fragments)), 0) << ::testing::PrintToString(Platform_Log_Lines());
    for (int type : {CHECK_BENDING, CHECK_SAFETY, CHECK_STRAIN}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(model->load_count[type], 1);
        const Load_Combination &c = model->loads[type][0];
        EXPECT_STREQ(c.name, "");
        EXPECT_DOUBLE_EQ(c.n, -500000.0);
        EXPECT_DOUBLE_EQ(c.m_y, 150000000.0);
        EXPECT_DOUBLE_EQ(c.v_z, 80000.0);
        EXPECT_DOUBLE_EQ(c.t, 12000000.0);
        EXPECT_DOUBLE_EQ(c.m_z, 0.0);
    }
    ASSERT_EQ(model->load_count[CHECK_FIRE], 1);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FIRE][0].n, -20000.0);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FIRE][0].m_y, 7000000.0);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FIRE][0].v_z, 0.0);
    ASSERT_EQ(model->load_count[CHECK_FATIGUE], 1);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FATIGUE][0].n, 30000.0);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FATIGUE][0].m_y, -4000000.0);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FATIGUE][0].v_z, 6000.0);
    ASSERT_EQ(model->load_count[CHECK_STRESS], 2);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_STRESS][1].n, -13000.0);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_STRESS][1].m_y, 5000000.0);
    ASSERT_EQ(model->load_count[CHECK_UNNAMED], 2);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_UNNAMED][1].n, 4321.0);
    // The result store follows the new tables.
    EXPECT_NE(model->results[CHECK_STRESS], nullptr);

    Set_Item(&fragments, 23, " 1 0");
    Set_Item(&fragments, 24, " 1 0.7 0.7");
    ASSERT_EQ(Import(Member15_Export(0, fragments)), 0);
    EXPECT_EQ(model->fire_method, 1);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FIRE][0].n, -500000.0);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FIRE][0].m_y, 150000000.0);
}

// Check switches of the standard switch, and the older record's "may raise
// the reinforcement" flags as the model's "nur Check" switches.
TEST_F(Family_Import, Member15CheckSwitchesAndOptions)
{
    std::vector<Member15_Fragment> fragments = Member15_Fragments();
    Set_Item(&fragments, 43, " 2 4 0 0 0 0 1 0.2\n 1 0");
    ASSERT_EQ(Import(Member15_Export(0, fragments)), 0);
    EXPECT_EQ(model->check_bending, 1);
    EXPECT_EQ(model->check_crack, 1);
    EXPECT_EQ(model->check_fire, 0);
    EXPECT_EQ(model->choose_reinforcement, 0);
    EXPECT_EQ(model->initial_from_bending, 1);
    EXPECT_EQ(model->crack_method, 1); // calculated crack width, EN 1992-1-1, 7.3.4
    EXPECT_EQ(model->crack_check_only, 0);
    EXPECT_EQ(model->stress_check_only, 0);
    EXPECT_EQ(model->fatigue_check_only, 0);
    EXPECT_EQ(model->tight_check_only, 0);
    EXPECT_DOUBLE_EQ(model->wk_top, 0.2);
    // Maximum reinforcement 8 cm2 of 0.15 m2 (layer code 6 = 0): 8 * 0.01 /
    // 0.15 = 0.5333 %...
    EXPECT_NEAR(model->max_reinforcement_ratio, 8.0 * 0.01 / 0.15, 1e-12);

    // ... or 3 % as given (layer code 6 = 1).
    Set_Item(&fragments, 12, " 0 0 1 3 0 0");
    Set_Item(&fragments, 9, " 1 0 0\n");
    model->check_bending = 0;
    ASSERT_EQ(Import(Member15_Export(0, fragments)), 0);
    EXPECT_DOUBLE_EQ(model->max_reinforcement_ratio, 3.0);
    EXPECT_EQ(model->check_safety, 1);
    EXPECT_EQ(model->check_bending, 0); // switch 1 changes nothing else
}

// An export file cut after any of its numbers or words is refused, and the
// model stays as it was, byte for byte, its load tables too.
TEST_F(Family_Import, CutFilesLeaveTheModelUnchanged)
{
    for (const std::string &full : {Member15_Export(0), Member21_Rectangle_Export()}) {
        ASSERT_EQ(Import(full), 0); // the whole file reads
        const Model_Snapshot before(*model);
        size_t cuts = 0;
        for (size_t end = 0; end < full.size(); ++end) {
            const bool word_end = !std::isspace(static_cast<unsigned char>(full[end])) &&
                                  (end + 1 == full.size() || std::isspace(static_cast<unsigned char>(full[end + 1])));
            if (!word_end || end + 1 == full.size())
                continue;
            std::string cut = full.substr(0, end + 1);
            // A file that ends with its last number still reads: the cut
            // files are those that miss at least one number more.
            if (full.find_first_not_of(" \n", end + 1) == std::string::npos)
                continue;
            ++cuts;
            ASSERT_NE(Import(cut), 0) << "cut after " << end + 1 << " bytes";
            ASSERT_TRUE(Model_Snapshot(*model) == before) << "cut after " << end + 1 << " bytes";
        }
        EXPECT_GT(cuts, 100u);
        Expect_Settings_Put_Back();
    }
}

// A file whose material block is good and selects the edition 0 (DIN 1045-1
// (8.08)) and the annex "EC-Standardparameter", and whose later part is
// refused, leaves the edition, the active annex with its values and the
// legacy annex list as it found them, through each of the three readers;
// the whole file does change them (so the block is read at all).
TEST_F(Family_Import, RefusedFileLeavesTheDesignStateAsItWas)
{
    std::string block = En_Block();
    const std::string german_tail = " 1\n\nACTIV_NADNAME\n\xAE"
                                    "Deutschland\xAF\n";
    ASSERT_NE(block.find(german_tail), std::string::npos);
    block.replace(block.find(german_tail), german_tail.size(),
                  " 0\n\nACTIV_NADNAME\n\xAE"
                  "EC-Standardparameter\xAF\n");
    std::vector<Member15_Fragment> m15 = Member15_Fragments(), m15_bad;
    Set_Item(&m15, 6, block);
    m15_bad = m15;
    Set_Item(&m15_bad, 7, " x\n"); // the item after the material block
    std::vector<Member21_Fragment> m21 = Member21_Fragments(), m21_bad;
    Set_Item(&m21, -1, block);
    m21_bad = m21;
    Set_Item(&m21_bad, 0, " x\n"); // the bending list after the material block

    enum Reader { EXPORT, MEMBER15, MEMBER21 };
    struct Case {
        const char *what;
        Reader reader;
        std::string good, refused;
    } cases[] = {
        {"member-15 export", EXPORT, Member15_Export(0, m15), Member15_Export(0, m15_bad)},
        {"member-21 export", EXPORT, Member21_Rectangle_Export(m21), Member21_Rectangle_Export(m21_bad)},
        {"member-15 reader", MEMBER15, Member15_Text(MODEL15_NEWEST_VERSION, m15),
         Member15_Text(MODEL15_NEWEST_VERSION, m15_bad)},
        {"member-21 reader", MEMBER21,
         Member21_Standard_Part(MODEL21_NEWEST_VERSION) + Member21_Rest(MODEL21_NEWEST_VERSION, m21),
         Member21_Standard_Part(MODEL21_NEWEST_VERSION) + Member21_Rest(MODEL21_NEWEST_VERSION, m21_bad)},
    };
    auto read = [&](Reader reader, const std::string &text) {
        if (reader == EXPORT)
            return Import(text);
        FILE *f = Text_Stream(text);
        int result;
        if (reader == MEMBER15) {
            std::unique_ptr<Model15_Section> r(new Model15_Section());
            Calc15_Init_Block(r.get());
            Stbmat_Clear(&r->materials);
            result = Model15_Read(f, r.get());
            Free_Member15(r.get());
        } else {
            std::unique_ptr<Model21_Section> r(new Model21_Section());
            Calc21_Init_Block(r.get());
            r->design_list = Calc21_Combination_List{};
            r->results = nullptr;
            Stbmat_Clear(&r->materials);
            r->section_kind = 0;
            result = Model21_Import(f, r.get());
            Free_Member21(r.get());
        }
        std::fclose(f);
        return result;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Norm_Set_Active(1);
        Nad_Set_By_Name("Deutschland");
        const Nad_Ec2_Params german = *Nad_Ec2();
        const std::string legacy = Nad_Legacy_Active_Name();

        EXPECT_NE(read(c.reader, c.refused), 0);
        EXPECT_EQ(Norm_Active(), 1);
        EXPECT_STREQ(Nad_Current_Name(), "Deutschland");
        EXPECT_EQ(Nad_Ec2_Compare(Nad_Ec2(), &german), 0);
        EXPECT_EQ(Nad_Legacy_Active_Name(), legacy);

        ASSERT_EQ(read(c.reader, c.good), 0);
        EXPECT_EQ(Norm_Active(), 0);
        EXPECT_STREQ(Nad_Current_Name(), "EC-Standardparameter");
        EXPECT_NE(Nad_Ec2_Compare(Nad_Ec2(), &german), 0);
    }
}

// An older file's free steel (index 13) whose values the older design laws
// gave a meaning to comes converted by those laws: E_s 0 is 200000 and f_tk
// 0 is f_yk (EN 1992-1-1, 3.2.7 (2) b, the horizontal branch), and the
// position holds and prints these values. (A value the design cannot take,
// a strength of 0, is refused by the import step after the read's rules:
// tests/frame/family_export_import_test.cpp.)
TEST_F(Family_Import, FreeSteelOfAnOlderFileAsItsLawsTookIt)
{
    const std::string given = "434.78 456.52 25 200000\n";
    auto with_first_steel = [&](const std::string &values) {
        std::string block = En_Block(9, 13, 13);
        const size_t at = block.find(given);
        EXPECT_NE(at, std::string::npos);
        block.replace(at, given.size(), values);
        std::vector<Member15_Fragment> fragments = Member15_Fragments();
        Set_Item(&fragments, 6, block);
        return Member15_Export(0, fragments);
    };
    ASSERT_EQ(Import(with_first_steel("434.78 0 25 0\n")), 0) << ::testing::PrintToString(Platform_Log_Lines());
    EXPECT_EQ(model->steel_index[0], FREE_STEEL_INDEX);
    EXPECT_NEAR(model->f_yk[0], 500.0, 0.01); // 434.78 x 1.15
    EXPECT_EQ(model->f_tk[0], model->f_yk[0]);
    EXPECT_EQ(model->E_s[0], 200000.0);
    Expect_Settings_Put_Back();
}

// Rows of DIN 1045 (7.88) (a set of new codes 0, B25 and BSt 500) hold
// working loads, which the older program multiplied by its global safety
// factor (1.75 to 2.1) with gamma_c = gamma_s = 1.0: they come in as design
// forces of EN 1992-1-1, the first pair's moment and V, T x 1.5 whatever the
// row's factor (EN 1990, Table A1.2(B): the larger of 1.35 and 1.5), its
// compression at 1.5 and, in a row of its own, at 1.0 (gamma_G,inf: a
// compression may help), the second pair with its own factor, at least 1.0,
// and none at a factor of at most 0.001 (the older program did not add it),
// in check types 0, 6 and 7 and in the fire table when the tabulated data
// take the bending list. The other lists (service, fatigue, hot design)
// hold working loads as the Eurocode checks take them: unchanged. The name
// of each design row says its factors. (The readings of each row:
// tests/beton_bemessung/family_import_rows_test.cpp.)
TEST_F(Family_Import, Member15WorkingLoadsOfDin1045BecomeDesignForces)
{
    const char *const record_rows[] = {
        // factor_1 N M factor_2 N_2 M_2, factor_v V T
        " 0 -100 150 0 0 0\n 1.75 80 12\n", " 2.1 0 150 1 -20 50\n 1.75 0 0\n", " 1.75 0 100 0.5 0 40\n 2 10 0\n",
        " 0 0 100 1.35 0 40\n 1.75 0 0\n",  " 0 0 100 0 0 40\n 1.75 0 0\n",      " 0 0 100 1.125 0 40\n 1.75 0 0\n",
        " 0 0 100 1.0625 0 40\n 1.75 0 0\n",
    };
    struct Row {
        double n, m, v, t; // design forces [kN, kNm]
        const char *name;
    } const rows[] = {
        {-150.0, 225.0, 120.0, 18.0, "1.5 × Gebrauchslast DIN 1045 (7.88)"},
        {-100.0, 225.0, 120.0, 18.0, "1.5 × Gebrauchslast mit 1 × N (DIN 1045)"},
        {-20.0, 275.0, 0.0, 0.0, "1.5 × Paar 1 + 1 × Paar 2 (DIN 1045)"},
        {0.0, 190.0, 15.0, 0.0, "1.5 × Paar 1 + 1 × Paar 2 (DIN 1045)"},
        {0.0, 204.0, 0.0, 0.0, "1.5 × Paar 1 + 1.35 × Paar 2 (DIN 1045)"},
        {0.0, 150.0, 0.0, 0.0, "1.5 × Gebrauchslast DIN 1045 (7.88)"},
        // The name says the factor the forces were taken with, to its last
        // digit: 1.5 x 100 + 1.125 x 40 = 195 kNm; 1.5 x 100 + 1.0625 x 40 =
        // 192.5 kNm, whose name has no room for the code.
        {0.0, 195.0, 0.0, 0.0, "1.5 × Paar 1 + 1.125 × Paar 2 (DIN 1045)"},
        {0.0, 192.5, 0.0, 0.0, "1.5 × Paar 1 + 1.0625 × Paar 2"},
    };
    std::string list = " " + std::to_string(std::size(record_rows)) + "\n";
    for (const char *r : record_rows)
        list += r;
    std::vector<Member15_Fragment> fragments = Member15_Fragments();
    Set_Item(&fragments, 6, "-1 2 1 1 -2 -3 2 0 2200\n"); // DIN 1045 (7.88), "benutzerdefiniert"
    Set_Item(&fragments, 8, list);
    Set_Item(&fragments, 32, " 1\n 1 -20 7\n");
    Set_Item(&fragments, 87, " 1\n 1 11 2\n");
    ASSERT_EQ(Import(Member15_Export(0, fragments)), 0) << ::testing::PrintToString(Platform_Log_Lines());
    EXPECT_STREQ(Family_Import_Older_Code(), "DIN 1045 (7.88)");
    for (int type : {CHECK_BENDING, CHECK_SAFETY, CHECK_STRAIN}) {
        ASSERT_EQ(model->load_count[type], static_cast<int>(std::size(rows)));
        for (size_t i = 0; i < std::size(rows); ++i) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", row " << i);
            const Load_Combination &c = model->loads[type][i];
            EXPECT_NEAR(c.n, rows[i].n * 1000.0, 1e-6);
            EXPECT_NEAR(c.m_y, rows[i].m * 1.0e6, 1e-3);
            EXPECT_NEAR(c.v_z, rows[i].v * 1000.0, 1e-6);
            EXPECT_NEAR(c.t, rows[i].t * 1.0e6, 1e-3);
            EXPECT_STREQ(c.name, rows[i].name);
            EXPECT_LE(std::strlen(c.name), static_cast<size_t>(LOAD_NAME_FILE_WIDTH));
        }
    }
    // The situation's partial factors come from the annex, not the set's 1.0.
    EXPECT_EQ(model->situation, 0);
    EXPECT_DOUBLE_EQ(model->safety.gamma_c_uls, 1.5);
    EXPECT_DOUBLE_EQ(model->safety.gamma_s_uls, 1.15);
    // Working loads of the hot design and the service checks as they are.
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FIRE][0].n, -20000.0);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FIRE][0].m_y, 7000000.0);
    EXPECT_STREQ(model->loads[CHECK_FIRE][0].name, "");
    EXPECT_DOUBLE_EQ(model->loads[CHECK_STRESS][0].n, 11000.0);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_STRESS][0].m_y, 2000000.0);
    const std::vector<std::string> notes = Family_Import_Notes();
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "Bemessungssituation \"benutzerdefiniert\" nach DIN 1045 (7.88): bemessen in der "
                         "Grundkombination mit den Teilsicherheitsbeiwerten des nationalen Anhangs",
                         "Schnittgrößen nach DIN 1045 (7.88) sind Gebrauchslasten; als Bemessungsschnittgrößen "
                         "übernommen:",
                         "N, M = 1.5 × 1. Paar + eigener Faktor (mindestens 1.0) × 2. Paar; V, T = 1.5 × V, T",
                         "Ständige und veränderliche Anteile sind in den Daten nicht getrennt; wo ein Anteil "
                         "entlasten kann, ist jede Lesart bemessen (EN 1990, Tabelle A1.2(B)):",
                         "- 1. Paar: N mit 1.0 (gamma_G,inf) neben 1.5: 1 Zeile",
                         "7 Zeilen ergeben 8 Lastkombinationen, benannt nach ihren Faktoren",
                         "(die Lastfälle der Gebrauchstauglichkeit, der Ermüdung und der Heißbemessung unverändert)",
                     }));

    // The tabulated fire data (variant 1) take the bending list: its design
    // forces.
    Set_Item(&fragments, 23, " 1 0");
    Set_Item(&fragments, 24, " 1 0.7 0.7");
    ASSERT_EQ(Import(Member15_Export(0, fragments)), 0);
    EXPECT_EQ(model->fire_method, 1);
    ASSERT_EQ(model->load_count[CHECK_FIRE], static_cast<int>(std::size(rows)));
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FIRE][1].n, -100000.0);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FIRE][2].m_y, 275.0e6);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_FIRE][2].n, -20000.0);

    // Design forces of a partial-factor code come as they are, with no note.
    ASSERT_EQ(Import(Member15_Export(0)), 0);
    EXPECT_TRUE(Family_Import_Notes().empty());
    EXPECT_DOUBLE_EQ(model->loads[CHECK_BENDING][0].m_y, 50.0e6);
    EXPECT_STREQ(model->loads[CHECK_BENDING][0].name, "");
}

// A table takes LOAD_COUNT_MAX rows: rows of DIN 1045 (7.88) whose readings
// make more design rows are refused with the counts (kept for the import's
// box, which shows them with the file: no box of its own), none is left
// out, and the position stays as it was; up to the limit they come in whole.
TEST_F(Family_Import, ReadingsBeyondATablesRowsAreRefused)
{
    auto with_rows = [](int count) {
        std::string list = " " + std::to_string(count) + "\n";
        for (int i = 0; i < count; ++i)
            list += " 0 -100 50 0 0 0\n 1.75 0 0\n"; // a compression: two readings
        std::vector<Member15_Fragment> fragments = Member15_Fragments();
        Set_Item(&fragments, 6, "-1 0 1 1 -2 -3 2 0 2200\n"); // DIN 1045 (7.88)
        Set_Item(&fragments, 8, list);
        return Member15_Export(0, fragments);
    };
    const int half = LOAD_COUNT_MAX / 2;
    Platform_Log_Clear();
    const Model_Snapshot before(*model);
    EXPECT_EQ(Import(with_rows(half + 1)), 1);
    EXPECT_TRUE(Model_Snapshot(*model) == before);
    EXPECT_EQ(std::string(Family_Import_Refusal()),
              "Fehler: " + std::to_string(half + 1) + " Zeilen nach DIN 1045 (7.88) ergeben mit ihren Lesarten " +
                  std::to_string(2 * half + 2) + " Lastkombinationen, höchstens " + std::to_string(LOAD_COUNT_MAX));
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{});
    Expect_Settings_Put_Back();

    ASSERT_EQ(Import(with_rows(half)), 0);
    EXPECT_EQ(model->load_count[CHECK_BENDING], LOAD_COUNT_MAX);
    EXPECT_DOUBLE_EQ(model->loads[CHECK_BENDING][LOAD_COUNT_MAX - 1].n, -100000.0);
}
