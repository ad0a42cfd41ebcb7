// example_input_file_test.cpp - the input files of the example positions
// are written by the program itself: with the environment variable
// K7_REGENERATE_EXAMPLE set this test writes them anew from their models
// as the read leaves a model (the derived values, and what every edit of
// the window corrects: the lever-arm check only under an annex with a base
// number, the torsion links' spacing, z = 0.9 d in biaxial design, a
// polygon's nodes numbered through its lists, ...); otherwise it checks
// that each committed file reads back without error as its model, and
// that it holds the values derived from its input and nothing the read
// corrects (written again after the read, which derives them and applies
// an edit's rules, it does not change).
//
// examples/rechteck: the rectangle b = 30, h = 60 cm (bars 5 cm from the
// bottom and 4 cm from the top face), C30/37, B500A, the recommended values
// of EN 1992-1-1, bending design only with tension reinforcement and
// without minimum reinforcement, three combinations (N, M) = (0, +200 kNm),
// (0, -120 kNm), (-400 kN, +250 kNm).
// examples/rechteck_dauerhaft: the same with the default position's
// switches for durability and cover and for the minimum reinforcement.
// examples/rechteck_schub: the rectangle of examples/rechteck with the
// shear design on (the default position's shear settings) and V_Ed =
// 250 kN in each combination.
// examples/rechteck_nachweise: the rectangle of examples/rechteck with the
// service checks on in the default position's settings (stress limits,
// crack width with the minimum reinforcement against restraint,
// water-tightness, fatigue), each with its own list: M = 120 kNm for the
// stresses, the crack width and the water-tightness, the fatigue pair
// M = 120 / 40 kNm.
// examples/rechteck_brand: the rectangle of examples/rechteck_dauerhaft with
// the fire design by temperature profile: zone method, R 90 (ISO 834),
// exposed on the bottom and both sides, the hot design of the combination
// (0, +140 kNm) with C30/37 and B500B.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "beton_ec2/querschnitt/read_corrections.h"
#include "frame/command_line.h"
#include "frame/input_settle.h"
#include "frame/position_path.h"
#include "nad/nad_input_block.h"
#include "tests/support/nad_test_env.h"
#include "tests/beton_ec2_querschnitt/example_position_fixture.h"

namespace {
const char *const EXAMPLE_DIR = K7_TEST_SOURCE_DIR "/../../examples/";

// The position of the test (and its temperature store) lies in the test's
// temporary folder; only the example's input file is read or written.
class Example_Input : public Example_Position {};

// The first line in which two texts differ ("" when they are equal), with
// its number, for a short failure message.
std::string First_Difference(const std::string &a, const std::string &b)
{
    std::istringstream in_a(a), in_b(b);
    std::string line_a, line_b;
    for (int n = 1;; ++n) {
        bool more_a = static_cast<bool>(std::getline(in_a, line_a));
        bool more_b = static_cast<bool>(std::getline(in_b, line_b));
        if (!more_a && !more_b)
            return "";
        if (more_a != more_b || line_a != line_b)
            return "line " + std::to_string(n) + ": \"" + line_a + "\" against \"" + line_b + "\"";
    }
}
// The model as the read of its file leaves it: the rules of an edit of the
// window applied under the annex set chosen.
void Settle(Section_Model *m)
{
    Settle_Read_Input(m);
    Read_Corrections_Clear();
}
} // namespace

// The examples.
enum class Example { PLAIN, DURABLE, SHEAR, SERVICE, FIRE };

// The model of an example: the default position made into the rectangle
// of the hand values with the three combinations.
Model_Ptr Example_Model(Example example)
{
    const bool durability = example == Example::DURABLE || example == Example::FIRE;
    Model_Ptr m = New_Model();
    Model_Set_Defaults(m.get());
    m->h = 60.0;
    m->b = 30.0;
    m->d_top = 4.0;
    m->d_bottom = 5.0;
    m->concrete_class = 9;                // C30/37
    m->steel_index[0] = m->steel_index[1] = 3; // B500A
    m->check_crack = m->check_stress = m->check_fatigue = m->check_tightness = 0;
    m->check_safety = m->check_strain = m->check_fire = 0;
    m->shear_on = example == Example::SHEAR ? 1 : 0;
    m->arrangement = 0; // "nur Zugbewehrung"
    m->choose_reinforcement = 0;
    if (!durability) {
        m->exposure_on = 0;
        m->min_reinforcement = 0;
    }
    const double forces[3][2] = {{0.0, 200.0}, {0.0, -120.0}, {-400.0, 250.0}}; // kN, kNm
    Loads_Alloc_Table(m.get(), 3, CHECK_BENDING);
    for (int i = 0; i < 3; ++i) {
        m->loads[CHECK_BENDING][i].n = forces[i][0] * 1e3;   // N
        m->loads[CHECK_BENDING][i].m_y = forces[i][1] * 1e6; // N*mm
        if (example == Example::SHEAR)
            m->loads[CHECK_BENDING][i].v_z = 250.0 * 1e3; // N
    }
    if (example == Example::SERVICE) {
        m->check_stress = m->check_crack = m->check_tightness = m->check_fatigue = 1;
        m->crack_min_restraint = m->crack_width_limit = 1;
        for (int type : {CHECK_STRESS, CHECK_CRACK, CHECK_TIGHTNESS}) {
            Loads_Alloc_Table(m.get(), 1, type);
            m->loads[type][0].m_y = 120.0 * 1e6; // N*mm
        }
        Loads_Alloc_Table(m.get(), 2, CHECK_FATIGUE);
        m->loads[CHECK_FATIGUE][0].m_y = 120.0 * 1e6;
        m->loads[CHECK_FATIGUE][1].m_y = 40.0 * 1e6;
    }
    if (example == Example::FIRE) {
        m->steel_index[0] = m->steel_index[1] = 4; // B500B
        m->check_fire = 1;
        m->fire_method = 0;
        m->fire_hot_design = 1;
        m->fire_profile_method = 0;
        m->fire_log_profile = 1;
        m->fire_profile_only = 0;
        m->fire_sides = 1 | 2 | 8;
        m->fire_duration = 90;
        Loads_Alloc_Table(m.get(), 1, CHECK_FIRE);
        m->loads[CHECK_FIRE][0].m_y = 140.0 * 1e6; // N*mm
    }
    Model_Derive_Values(m.get());
    return m;
}

void Check_Example(const char *folder, Example example, const std::function<int()> &messages)
{
    SCOPED_TRACE(folder);
    const bool durability = example == Example::DURABLE || example == Example::FIRE;
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    const std::string path = std::string(EXAMPLE_DIR) + folder + "/R001_01.INP";
    Model_Ptr model = Example_Model(example);
    Settle(model.get());
    if (std::getenv("K7_REGENERATE_EXAMPLE")) {
        ASSERT_EQ(Model_Write_Input_File(path.c_str(), model.get()), 0);
    }

    FILE *f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    const std::string committed = Stream_Text(f);
    std::rewind(f);
    Model_Ptr m = New_Model();
    EXPECT_EQ(Model_Read(f, m.get()), 0);
    EXPECT_EQ(Nad_Read_Embedded_Keyword(f), 0);
    Nad_Read_Input_Keyword(f);
    std::fclose(f);
    EXPECT_STREQ(Nad_Current_Name(), "EC-Standardparameter");
    EXPECT_EQ(m->section_type, SECTION_RECTANGLE);
    EXPECT_EQ(m->h, 60.0);
    EXPECT_EQ(m->b, 30.0);
    EXPECT_EQ(m->concrete_class, 9);
    EXPECT_EQ(m->steel_index[0], model->steel_index[0]);
    EXPECT_EQ(m->check_fire, model->check_fire);
    EXPECT_EQ(m->exposure_on, durability ? 1 : 0);
    EXPECT_EQ(m->min_reinforcement, model->min_reinforcement);
    ASSERT_EQ(m->load_count[CHECK_BENDING], 3);
    EXPECT_EQ(m->loads[CHECK_BENDING][2].n, -400e3);
    EXPECT_EQ(m->loads[CHECK_BENDING][2].m_y, 250e6);
    EXPECT_EQ(m->shear_on, model->shear_on);
    EXPECT_EQ(m->loads[CHECK_BENDING][2].v_z, model->loads[CHECK_BENDING][2].v_z);
    EXPECT_EQ(messages(), 0);

    // EN 1992-1-1, Table 3.1, C30/37: f_ck 30, f_cm = f_ck + 8 = 38 N/mm2,
    // f_ctm = 0.30 f_ck^(2/3) = 2.90 N/mm2, E_cm = 22 (f_cm/10)^0.3 = 32.84
    // kN/mm2, eps_c1 = 0.7 f_cm^0.31 = 2.16 per mille (the table's rounding:
    // 2.9, 33, 2.2).
    EXPECT_EQ(m->f_ck, 30.0);
    EXPECT_EQ(m->f_cm, 38.0);
    EXPECT_NEAR(m->f_ctm, 2.8965, 0.0001);
    EXPECT_NEAR(m->E_cm, 32837.0, 1.0);
    EXPECT_NEAR(m->eps_c1, -2.1619, 0.0001);

    Settle(m.get());
    FILE *again = std::tmpfile();
    ASSERT_EQ(Model_Write(again, m.get()), 0);
    Nad_Write_Input(again);
    EXPECT_EQ(First_Difference(Stream_Text(again), committed), "")
        << "the example holds values that the read derives or corrects anew: regenerate it with "
           "K7_REGENERATE_EXAMPLE=1";
    std::fclose(again);
}

TEST_F(Example_Input, ExampleInputFilesAreTheirDerivedModels)
{
    Check_Example("rechteck", Example::PLAIN, [this] { return Messages(); });
    Check_Example("rechteck_dauerhaft", Example::DURABLE, [this] { return Messages(); });
    Check_Example("rechteck_schub", Example::SHEAR, [this] { return Messages(); });
    Check_Example("rechteck_nachweise", Example::SERVICE, [this] { return Messages(); });
    Check_Example("rechteck_brand", Example::FIRE, [this] { return Messages(); });
}

namespace {

// The biaxial examples: examples/polygon_l, the L outline (0,0), (60,0),
// (60,20), (20,20), (20,60), (0,60) cm with six single-bar groups of rank 1
// (A_s0 0, A_s1 50 cm2) and three combinations (N, M_y, M_z) = (-200 kN,
// -60 kNm, +40 kNm), (0, +80, 0), (+150, -30, -45); and
// examples/rechteck_zweiachsig, the rectangle 30/60 of examples/rechteck
// in biaxial mode with corner groups, covers top 4, bottom 6, left and
// right 5, and the combinations (0, +200, 0), (-400, +250, +80). Both:
// C30/37, B500A, the recommended values, bending design without minimum
// reinforcement, minimum eccentricity and shear; the output list shows
// every combination with its intermediate results and sketches.
// examples/rechteck_brand_zweiachsig: the rectangle 30/60 in biaxial mode
// with corner groups at 5 cm from every face, B500B, the bending
// combination (0, +200, 0) and the fire design by temperature profile (zone
// method, R 90, ISO 834, exposed on the bottom and both sides, without
// thermal strains) with the hot design of the fire combination (0, +140
// kNm, 0).
// examples/rechteck_zweiachsig_nachweise: that rectangle with the bending
// and shear design of (0, +200, 0) with V_z = 150 kN as the start of the
// service checks (the default position's settings): stresses and crack
// width with the minimum reinforcement under M_y = 120 kNm, and the
// simplified fatigue check of the bars, the concrete and the links under
// the pair (M_y, V_z) = (120 kNm, 150 kN) / (40 kNm, 50 kN).
enum class Biaxial_Example { POLYGON_L, RECTANGLE, FIRE_RECTANGLE, SERVICE };

Model_Ptr Biaxial_Example_Model(Biaxial_Example example)
{
    Model_Ptr m = New_Model();
    Model_Set_Defaults(m.get());
    m->concrete_class = 9;                     // C30/37
    m->steel_index[0] = m->steel_index[1] = 3; // B500A
    m->check_crack = m->check_stress = m->check_fatigue = m->check_tightness = 0;
    m->check_safety = m->check_strain = m->check_fire = 0;
    m->shear_on = 0;
    m->min_reinforcement = 0;
    m->min_eccentricity = 0;
    m->exposure_on = 0;
    m->choose_reinforcement = 0;
    m->uniaxial = 0;
    m->output_control.sketches = 1;
    m->output_control.detail_level = 1; // every combination with its design text
    m->output_control.intermediate_results = 1;
    std::vector<std::array<double, 3>> forces; // kN, kNm, kNm
    if (example == Biaxial_Example::POLYGON_L) {
        m->section_type = SECTION_POLYGON;
        m->auto_ranking = 0; // a polygon keeps its ranks
        Clear_Polygon_Lists(m.get());
        const double outline[6][2] = {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}};
        m->outline.count = 6;
        for (int i = 0; i < 6; ++i)
            m->outline.entries[i] = Point_Entry{i + 1, outline[i][0], outline[i][1], 0.0};
        const double bars[6][2] = {{4, 4}, {56, 4}, {56, 16}, {16, 16}, {16, 56}, {4, 56}};
        m->bar_group_count = 6;
        for (int i = 0; i < 6; ++i) {
            Point_List &g = m->bar_groups[i];
            g.count = 1;
            g.entries[0] = Point_Entry{i + 1, bars[i][0], bars[i][1], 0.0};
            g.group_number = i + 1;
            g.rank = 1;
            g.as0 = 0.0;
            g.as1 = 50.0;
        }
        forces = {{-200.0, -60.0, 40.0}, {0.0, 80.0, 0.0}, {150.0, -30.0, -45.0}};
    } else if (example == Biaxial_Example::RECTANGLE || example == Biaxial_Example::SERVICE) {
        m->section_type = SECTION_RECTANGLE;
        m->reinforcement_variant = 1; // corner groups
        m->h = 60.0;
        m->b = 30.0;
        m->d_top = 4.0;
        m->d_bottom = 6.0;
        m->d_left = m->d_right = 5.0;
        m->auto_ranking = 1;
        forces = {{0.0, 200.0, 0.0}, {-400.0, 250.0, 80.0}};
        if (example == Biaxial_Example::SERVICE)
            forces.pop_back();
    } else {
        m->section_type = SECTION_RECTANGLE;
        m->reinforcement_variant = 1; // corner groups
        m->h = 60.0;
        m->b = 30.0;
        m->d_top = m->d_bottom = m->d_left = m->d_right = 5.0;
        m->auto_ranking = 1;
        m->steel_index[0] = m->steel_index[1] = 4; // B500B
        forces = {{0.0, 200.0, 0.0}};
        m->check_fire = 1;
        m->fire_method = 0;
        m->fire_hot_design = 1;
        m->fire_profile_method = 0;
        m->fire_log_profile = 1;
        m->fire_profile_only = 0;
        m->fire_no_internal_stress = 1;
        m->fire_a_side = 0.0; // no given a_z in biaxial mode (the read clears it)
        m->fire_sides = 1 | 2 | 8;
        m->fire_duration = 90;
        Loads_Alloc_Table(m.get(), 1, CHECK_FIRE);
        m->loads[CHECK_FIRE][0].m_y = 140.0 * 1e6; // N*mm
    }
    Model_Normalise_Groups(m.get());
    for (int k = 0; k < m->group_count; ++k)
        m->groups[k].as_max = 50.0;
    const int n = static_cast<int>(forces.size());
    Loads_Alloc_Table(m.get(), n, CHECK_BENDING);
    for (int i = 0; i < n; ++i) {
        m->loads[CHECK_BENDING][i].n = forces[i][0] * 1e3;   // N
        m->loads[CHECK_BENDING][i].m_y = forces[i][1] * 1e6; // N*mm
        m->loads[CHECK_BENDING][i].m_z = forces[i][2] * 1e6;
    }
    if (example == Biaxial_Example::SERVICE) {
        m->output_control.detail_level = 2; // the checks with their terms
        m->shear_on = 1;
        m->loads[CHECK_BENDING][0].v_z = 150.0 * 1e3; // N
        m->initial_from_bending = 1;
        m->check_stress = m->check_crack = m->check_fatigue = 1;
        for (int type : {CHECK_STRESS, CHECK_CRACK}) {
            Loads_Alloc_Table(m.get(), 1, type);
            m->loads[type][0].m_y = 120.0 * 1e6; // N*mm
        }
        m->fatigue_method = 1;
        m->fatigue_shear = 1;
        Loads_Alloc_Table(m.get(), 2, CHECK_FATIGUE);
        const double pair[2][2] = {{120.0, 150.0}, {40.0, 50.0}}; // kNm, kN
        for (int i = 0; i < 2; ++i) {
            m->loads[CHECK_FATIGUE][i].m_y = pair[i][0] * 1e6;
            m->loads[CHECK_FATIGUE][i].v_z = pair[i][1] * 1e3;
        }
    }
    Model_Derive_Values(m.get());
    return m;
}

void Check_Biaxial_Example(const char *folder, Biaxial_Example example)
{
    SCOPED_TRACE(folder);
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    const std::string path = std::string(EXAMPLE_DIR) + folder + "/R001_01.INP";
    Model_Ptr model = Biaxial_Example_Model(example);
    Settle(model.get());
    if (std::getenv("K7_REGENERATE_EXAMPLE")) {
        ASSERT_EQ(Model_Write_Input_File(path.c_str(), model.get()), 0);
    }
    FILE *f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    const std::string committed = Stream_Text(f);
    std::rewind(f);
    Model_Ptr m = New_Model();
    EXPECT_EQ(Model_Read(f, m.get()), 0);
    EXPECT_EQ(Nad_Read_Embedded_Keyword(f), 0);
    Nad_Read_Input_Keyword(f);
    std::fclose(f);
    EXPECT_EQ(m->section_type, model->section_type);
    EXPECT_EQ(m->uniaxial, 0);
    EXPECT_EQ(m->group_count, example == Biaxial_Example::POLYGON_L ? 6 : 4);
    EXPECT_EQ(m->check_fire, model->check_fire);
    EXPECT_EQ(m->fatigue_shear, model->fatigue_shear);
    ASSERT_EQ(m->load_count[CHECK_BENDING], model->load_count[CHECK_BENDING]);
    const int last = model->load_count[CHECK_BENDING] - 1;
    EXPECT_EQ(m->loads[CHECK_BENDING][last].m_z, model->loads[CHECK_BENDING][last].m_z);
    EXPECT_EQ(m->loads[CHECK_BENDING][last].v_z, model->loads[CHECK_BENDING][last].v_z);
    // Rectangle: 30 x 60 = 1800 cm2; the L: 60 x 20 + 20 x 40 = 2000 cm2.
    EXPECT_NEAR(m->area, example == Biaxial_Example::POLYGON_L ? 2000.0 : 1800.0, 1e-9);

    Settle(m.get());
    FILE *again = std::tmpfile();
    ASSERT_EQ(Model_Write(again, m.get()), 0);
    Nad_Write_Input(again);
    EXPECT_EQ(First_Difference(Stream_Text(again), committed), "")
        << "the example holds values that the read derives or corrects anew: regenerate it with "
           "K7_REGENERATE_EXAMPLE=1";
    std::fclose(again);
}

} // namespace

TEST_F(Example_Input, BiaxialExampleInputFilesAreTheirDerivedModels)
{
    Check_Biaxial_Example("polygon_l", Biaxial_Example::POLYGON_L);
    Check_Biaxial_Example("rechteck_zweiachsig", Biaxial_Example::RECTANGLE);
    Check_Biaxial_Example("rechteck_brand_zweiachsig", Biaxial_Example::FIRE_RECTANGLE);
    Check_Biaxial_Example("rechteck_zweiachsig_nachweise", Biaxial_Example::SERVICE);
}
