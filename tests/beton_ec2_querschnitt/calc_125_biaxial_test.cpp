// The design on the general section in the calculation run: the block
// filled from the model (section kinds, covers by position, polygon with
// its openings, runs and point openings, refused group counts), the load
// rows, the transfer of hand-filled driver results, and the agreement of
// the biaxial with the uniaxial road for sections both can design.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>

#include "beton_ec2/querschnitt/calc_125_biaxial.h"
#include "beton_ec2/querschnitt/calc_125_biaxial_block.h"
#include "beton_ec2/querschnitt/calc_125_biaxial_internal.h"
#include "beton_ec2/querschnitt/calc_125_design.h"
#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/fire_result.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/result_store.h"
#include "calc_run_fixture.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_model.h"
#include "didivaze/xziruri_section.h"
#include "drawings/stress_strain_plot.h"
#include "stbem/dru_brand_store.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/calc_21_section.h"
#include "tests/report/report_fixture.h"

namespace {

class Biaxial_Run : public Calc_Run {
  protected:
    Calc21_Block *b = &CALC21_BLOCK;

    void SetUp() override
    {
        Calc_Run::SetUp();
        Calc21_Reset_State();
        Reset_Ziruri_Engine_Globals();
        Fresh_Materials();
        CHECK_COUNTERS[0] = CHECK_COUNTERS[6] = 0;
        m->uniaxial = 0;
        Covers(4.0, 6.0, 5.0, 5.0);
    }

    void TearDown() override
    {
        Release_Biaxial_Rows(b);
        if (b->ziruri) {
            b->ziruri->section_flags &= ~ZIRURI_SF_KEEP;
            Ziruri_Free_Section(b->ziruri);
            b->ziruri = nullptr;
        }
        Fresh_Materials();
        Calc21_Reset_State();
        Reset_Ziruri_Engine_Globals();
        Calc_Run::TearDown();
    }

    // The block's material set as the first design leaves it (one concrete,
    // two steels): a test that runs the plausibility step by hand leaves it
    // with a steel entry per group.
    void Fresh_Materials()
    {
        if (!CALC21_SETUP_DONE)
            return;
        Stbmat_Free(&b->materials);
        ASSERT_EQ(Stbmat_Alloc(&b->materials, 1, 2), 0);
    }

    // Covers top, bottom, left, right [cm]; the corner groups follow them.
    void Covers(double top, double bottom, double left, double right)
    {
        m->d_top = top;
        m->d_bottom = bottom;
        m->d_left = left;
        m->d_right = right;
        Model_Normalise_Groups(m.get());
        Model_Derive_Values(m.get());
    }

    // Load table `type` and fresh result arrays.
    void Table(int type, const std::vector<Run_Load> &loads)
    {
        Loads(type, loads);
        Model_Reset_Results(m.get());
    }

    int Fill(int type = CHECK_BENDING, FILE *stream = nullptr)
    {
        if (!CALC21_SETUP_DONE) {
            Calc21_Init_Block(b);
            EXPECT_EQ(Stbmat_Alloc(&b->materials, 1, 2), 0);
            CALC21_SETUP_DONE = 1;
        } else {
            Calc21_Clear_Block(b);
            Stbmat_Reset(&b->materials);
        }
        return Fill_Biaxial_Block(m.get(), type, b, stream);
    }

    // A polygon position: the outline (y, z) [cm] and bar groups of one bar each.
    void Polygon(const std::vector<std::pair<double, double>> &outline,
                 const std::vector<std::pair<double, double>> &bars)
    {
        m->section_type = SECTION_POLYGON;
        Clear_Polygon_Lists(m.get());
        m->outline.count = (int)outline.size();
        for (size_t i = 0; i < outline.size(); ++i)
            m->outline.entries[i] = Point_Entry{(int)i + 1, outline[i].first, outline[i].second, 0.0};
        m->bar_group_count = (int)bars.size();
        for (size_t i = 0; i < bars.size(); ++i) {
            Point_List &g = m->bar_groups[i];
            g.count = 1;
            g.entries[0] = Point_Entry{1, bars[i].first, bars[i].second, 0.0};
            g.group_number = (int)i + 1;
            g.rank = 1;
            g.as0 = 0.0;
            g.as1 = 50.0;
        }
        Model_Normalise_Groups(m.get());
        Model_Derive_Values(m.get());
    }

    // The slab strip 100/20 as a general rectangle (corner groups 3 cm
    // from the faces, start areas 1.875 cm2 in the drawn bottom pair), R 60
    // by the zone method, exposed from below, hot design on.
    void Fire_Slab()
    {
        Dru_Brand_Clear_Profile_Store();
        m->section_type = SECTION_RECTANGLE;
        m->h = 20.0;
        m->b = 100.0;
        m->reinforcement_variant = 1; // corner groups
        Covers(3.0, 3.0, 3.0, 3.0);
        for (int k = 0; k < m->group_count; ++k)
            m->groups[k].as_min = Drawn_Bottom(k) ? 1.875 : 0.0;
        m->check_fire = 1;
        m->fire_method = 0;
        m->fire_hot_design = 1;
        m->fire_profile_method = 0;
        m->fire_behaviour = 0; // slab
        m->fire_sides = 8;     // the drawn bottom
        m->fire_duration = 60;
        m->fire_accuracy = 0;
        Model_Derive_Values(m.get());
    }

    bool Drawn_Bottom(int k) const { return m->groups[k].z > 0.5 * m->h; }

    // The rectangle's hot design by the zone method, R 90, exposed on the
    // drawn bottom and both sides, with the list's terms.
    void Fire_Rectangle()
    {
        m->section_type = SECTION_RECTANGLE;
        m->check_fire = 1;
        m->fire_method = 0;
        m->fire_hot_design = 1;
        m->fire_profile_method = 0;
        m->fire_sides = 1 | 2 | 8;
        m->fire_duration = 90;
        m->fire_accuracy = 0; // the coarse grid is enough here
        m->output_control.detail_level = 2;
    }
};

Ziruri_Node *Bar_Node(Ziruri_Group *group)
{
    Ziruri_Point *p = group ? Ziruri_Get_Point(group, 0) : nullptr;
    return p ? p->node : nullptr;
}

} // namespace

TEST_F(Biaxial_Run, RectangleCoversByPositionPutTheBarsOnTheModelsGroups)
{
    // Covers top 4, bottom 6, left 3, right 7: the block's "bottom" is the
    // drawn top (z = 0), its "right" the drawn left (+y).
    Covers(4.0, 6.0, 3.0, 7.0);
    ASSERT_EQ(Fill(), 0);
    EXPECT_EQ(b->section_kind, 0);
    EXPECT_EQ(b->bar_layout, 1);
    EXPECT_DOUBLE_EQ(b->bottom_cover, 4.0);
    EXPECT_DOUBLE_EQ(b->top_cover, 6.0);
    EXPECT_DOUBLE_EQ(b->right_cover, 3.0);
    EXPECT_DOUBLE_EQ(b->left_cover, 7.0);
    EXPECT_NEAR(b->concrete_area, 0.18, 1e-12); // 30 x 60 cm

    ASSERT_EQ(Calc21_Check_Plausibility(b, nullptr), 0);
    Ziruri_Group *handles[MSQ_HANDLE_COUNT] = {};
    Ziruri_Section *section = nullptr;
    ASSERT_EQ(Calc21_Build_Section(b, handles, &section), 1);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        Ziruri_Node *node = Bar_Node(handles[b->first_bar_group + k]);
        ASSERT_NE(node, nullptr);
        // Group 1 at (15 - 3, 60 - 6), 2 at (7 - 15, 54), 3 at (-8, 4), 4 at (12, 4) cm.
        EXPECT_NEAR(node->y, 0.01 * m->groups[k].y, 1e-12);
        EXPECT_NEAR(node->z, 0.01 * m->groups[k].z, 1e-12);
    }
    Ziruri_Free_Section(section);
}

TEST_F(Biaxial_Run, SectionKindsAndGroupCounts)
{
    m->reinforcement_variant = 2; // bars at given places: one group per entry
    m->group_count = 7;
    for (int k = 0; k < 7; ++k)
        m->groups[k] = Reinforcement_Group{k + 1, 1, 4, 10.0 - 3.0 * k, 30.0, 0.0, 10.0, 0.0, -1.0, 0.0};
    ASSERT_EQ(Fill(), 0);
    EXPECT_EQ(b->bar_layout, 3);
    EXPECT_EQ(b->group_count, 7);
    EXPECT_EQ(b->free_bar_count, 7);
    EXPECT_DOUBLE_EQ(b->free_bars[6].y, -8.0);
    EXPECT_DOUBLE_EQ(b->free_bars[6].z, 0.0); // 30 cm from the top of 60: the centre
    for (int variant : {0, 1}) {
        m->reinforcement_variant = variant;
        Covers(4.0, 6.0, 5.0, 5.0);
        ASSERT_EQ(Fill(), 0);
        EXPECT_EQ(b->group_count, 4);
        EXPECT_EQ(b->bar_layout, variant == 0 ? 2 : 1);
    }
    // Upstand beam h 60 with its slab h_p 20, b_p 100 at the drawn bottom.
    m->section_type = SECTION_UPSTAND;
    m->h_bottom = 20.0;
    m->b_bottom = 100.0;
    Covers(4.0, 6.0, 5.0, 5.0);
    ASSERT_EQ(Fill(), 0);
    EXPECT_EQ(b->section_kind, 1);
    EXPECT_DOUBLE_EQ(b->step_height, 40.0);
    EXPECT_DOUBLE_EQ(b->width, 100.0);
    EXPECT_DOUBLE_EQ(b->lower_width, 30.0);
}

TEST_F(Biaxial_Run, PolygonWithTooManyGroupsIsRefusedNotCut)
{
    Polygon({{0, 0}, {60, 0}, {60, 60}, {0, 60}}, {{5, 5}});
    m->bar_group_count = 60;
    m->line_group_count = 10;
    for (int i = 0; i < 60; ++i)
        m->bar_groups[i] = m->bar_groups[0];
    m->group_count = 70;
    FILE *out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Fill(CHECK_BENDING, out), 1);
    EXPECT_NE(Stream_Text(out).find("Polygon: zu viele Bewehrungsgruppen (höchstens 62)"), std::string::npos);
    std::fclose(out);
    // A group list that does not match the bar and line groups.
    m->bar_group_count = 2;
    m->line_group_count = 0;
    m->group_count = 3;
    EXPECT_EQ(Fill(), 1);
}

// The outline is built counter-clockwise whatever its stored flag says: an
// outline entered clockwise runs backwards from its first point (with the
// flag or without it, as a file written by hand may have it), one entered
// counter-clockwise keeps its order even with a stray flag, and the model's
// list is back in its entered order after the build. All four design the
// same section: 40/40 with bars 5 cm from the faces, M_y = 50 kNm.
TEST_F(Biaxial_Run, OutlineIsBuiltCounterClockwiseWhateverItsFlag)
{
    const std::vector<std::pair<double, double>> ccw = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const std::vector<std::pair<double, double>> cw = {{0, 0}, {0, 40}, {40, 40}, {40, 0}};
    const std::vector<std::pair<double, double>> bars = {{5, 5}, {35, 5}, {35, 35}, {5, 35}};
    struct Case {
        const std::vector<std::pair<double, double>> *outline;
        int flag;
    };
    const Case cases[] = {{&ccw, 0}, {&cw, 1}, {&cw, 0}, {&ccw, 1}};
    double first_areas[4] = {};
    for (const Case &c : cases) {
        SCOPED_TRACE((c.outline == &cw ? "clockwise, flag " : "counter-clockwise, flag ") + std::to_string(c.flag));
        Polygon(*c.outline, bars);
        m->reversed[0] = c.flag;
        ASSERT_EQ(Fill(), 0);
        ASSERT_NE(b->ziruri, nullptr);
        Ziruri_Group *outline = Ziruri_Get_Group(b->ziruri, 0);
        ASSERT_NE(outline, nullptr);
        ASSERT_EQ(Ziruri_Count_Boundary_Edges(outline), 4);
        // Point 1 first, then towards (40, 0) cm.
        Ziruri_Edge *first = Ziruri_Get_Boundary_Edge(outline, 0);
        EXPECT_NEAR(first->anf->y, 0.0, 1e-12);
        EXPECT_NEAR(first->end->y, 0.40, 1e-12);
        EXPECT_NEAR(first->end->z, 0.0, 1e-12);
        EXPECT_DOUBLE_EQ(m->outline.entries[1].y, (*c.outline)[1].first);
        EXPECT_DOUBLE_EQ(m->outline.entries[1].z, (*c.outline)[1].second);
        EXPECT_EQ(b->section_kind, 4);
        EXPECT_DOUBLE_EQ(b->step_height, 4.0); // single-bar groups
        EXPECT_DOUBLE_EQ(b->width, 0.0);

        Table(CHECK_BENDING, {{0.0, 50.0}});
        m->min_reinforcement = 0;
        ASSERT_EQ(Design_Combination(m.get(), CHECK_BENDING, 0, nullptr), 0);
        EXPECT_NEAR(CALC21_BLOCK.concrete_area, 0.16, 1e-9); // m2
        const double *a = Amounts(CHECK_BENDING, 0);
        for (int k = 0; k < 4; ++k) {
            if (&c == &cases[0])
                first_areas[k] = a[AMOUNT_GROUP_FIRST + k];
            EXPECT_NEAR(a[AMOUNT_GROUP_FIRST + k], first_areas[k], 1e-6) << "group " << k + 1;
        }
    }
    EXPECT_GT(first_areas[0] + first_areas[1] + first_areas[2] + first_areas[3], 1.0); // cm2: designed
}

TEST_F(Biaxial_Run, PointOpeningTakesItsAreaOffTheConcrete)
{
    // Square 40 x 40 cm = 1600 cm2, a point opening of 100 cm2: 1500 cm2.
    Polygon({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, {{5, 5}, {35, 5}, {35, 35}, {5, 35}});
    m->point_openings.count = 1;
    m->point_openings.entries[0] = Point_Entry{1, 20.0, 20.0, 100.0};
    Model_Derive_Values(m.get());
    ASSERT_EQ(Fill(), 0);
    EXPECT_DOUBLE_EQ(b->width, 1.0);
    Table(CHECK_BENDING, {{0.0, 50.0}});
    m->min_reinforcement = 0;
    EXPECT_EQ(Design_Combination(m.get(), CHECK_BENDING, 0, nullptr), 0);
    EXPECT_NEAR(CALC21_BLOCK.concrete_area, 0.15, 1e-9);
}

TEST_F(Biaxial_Run, LoadRowsScaleAndDropWhatTheTypeDoesNotTake)
{
    Table(CHECK_BENDING, {{0.0, 0.0}});
    Load_Combination &l = m->loads[CHECK_BENDING][0];
    l.n = 0.9;        // 0.0009 kN
    l.m_y = 150.0e6;  // 150 kNm
    l.m_z = -20.0e6;
    l.v_z = 80.0e3;
    l.t = 5.0e6;
    m->shear_on = 0;
    ASSERT_EQ(Fill(), 0);
    Calc21_Combination_List *list = Fill_Biaxial_Settings_And_Loads(m.get(), CHECK_BENDING, 0, 1, b);
    ASSERT_EQ(list, &b->design_list);
    const Calc21_Combination_Row &row = list->rows[0];
    EXPECT_EQ(row.n, 0.0);
    EXPECT_DOUBLE_EQ(row.m_y, 150.0);
    EXPECT_DOUBLE_EQ(row.m_z, -20.0);
    EXPECT_EQ(row.v_z, 0.0);
    EXPECT_EQ(row.t, 0.0);
    EXPECT_DOUBLE_EQ(row.factor, 1.0);
    Release_Biaxial_Rows(b);

    // A fatigue call for one combination still has two rows.
    m->check_fatigue = 1;
    Table(CHECK_FATIGUE, {{0.0, 100.0}});
    list = Fill_Biaxial_Settings_And_Loads(m.get(), CHECK_FATIGUE, 0, 1, b);
    ASSERT_EQ(list, &b->fatigue_list);
    EXPECT_EQ(list->count, 2);
    Release_Biaxial_Rows(b);

    // The tightness check has no design on the general section.
    m->check_tightness = 1;
    Table(CHECK_TIGHTNESS, {{0.0, 100.0}});
    EXPECT_EQ(Design_Combination(m.get(), CHECK_TIGHTNESS, 0, nullptr), 0);
    EXPECT_EQ(m->results[CHECK_TIGHTNESS][0].forces[FORCE_M_Y], 0.0);
}

TEST_F(Biaxial_Run, SlabsAndCirclesGoTheUniaxialWay)
{
    for (int type : {SECTION_SLAB, SECTION_CIRCLE}) {
        m->section_type = type;
        m->r_outer = 30.0;
        m->d_outer = 5.0;
        Model_Derive_Values(m.get());
        m->uniaxial = 0;
        EXPECT_TRUE(Model_Designs_Uniaxial(m.get()));
        EXPECT_EQ(Design_Combination(m.get(), CHECK_BENDING, 0, nullptr), 0) << type;
        EXPECT_GT(Amounts(CHECK_BENDING, 0)[AMOUNT_TOTAL], 0.0) << type;
    }
}

namespace {

// A block with hand-filled results of `rows` rows (4 groups), as the driver
// leaves it.
struct Hand_Block {
    Calc21_Block block{};
    explicit Hand_Block(int rows)
    {
        block.group_count = 4;
        EXPECT_EQ(Calc21_Alloc_Combinations(&block.design_list.rows, rows), -1);
        block.design_list.count = rows;
        EXPECT_EQ(Calc21_Alloc_Results(&block.results, rows), -1);
    }
    ~Hand_Block() { Release_Biaxial_Rows(&block); }
};

} // namespace

TEST_F(Biaxial_Run, BendingTransferOfHandFilledResults)
{
    Table(CHECK_BENDING, {{0.0, 0.0}});
    m->min_reinforcement = 0;
    m->output_control.detail_level = 0;
    Hand_Block h(1);
    Calc21_Block &hb = h.block;
    hb.start_links = 2.0;
    hb.groups[0].base_area = 1.5;
    Calc21_Combination_Row &row = hb.design_list.rows[0];
    row = Calc21_Combination_Row{1.0, -120.0, 150.0, -30.0, 0, 0, 0, 0, 0, 40.0, -60.0, 8.0};
    Calc21_Result &r = hb.results[0];
    r.effective_depth = 54.0;
    const double areas[4] = {1.5, 2.5, 0.0, 4.0};
    for (int k = 0; k < 4; ++k)
        r.group_area[k] = areas[k];
    r.strain_c1 = -3.5;
    r.strain_c2 = 1.2;
    r.strain_s_max = 10.0;
    r.strain_s_min = -2.1;
    r.zero_line_angle = 200.0;
    r.shear_combined[0] = 4.0;
    r.shear_combined[3] = 3.0;
    r.shear_combined[4] = 1.0;
    r.torsion[0] = -3.0; // an error code of the torsion links
    r.torsion[1] = 6.0;
    r.torsion[9] = -2.0; // interaction codes without 0x4000 become 0
    r.torsion[10] = 0.8;
    EXPECT_EQ(Transfer_Biaxial_Results(m.get(), &hb, CHECK_BENDING, 0, 1, false, nullptr), 0);
    const Combination_Result &q = m->results[CHECK_BENDING][0];
    EXPECT_DOUBLE_EQ(q.forces[FORCE_N], -120000.0);
    EXPECT_DOUBLE_EQ(q.forces[FORCE_M_Y], 150.0e6);
    EXPECT_DOUBLE_EQ(q.forces[FORCE_M_Z], -30.0e6);
    EXPECT_DOUBLE_EQ(q.forces[FORCE_V_Y], 40000.0);
    EXPECT_DOUBLE_EQ(q.forces[FORCE_V_Z], -60000.0);
    EXPECT_DOUBLE_EQ(q.forces[FORCE_T], 8.0e6);
    const double *a = q.amounts.value;
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(a[AMOUNT_GROUP_FIRST + k], areas[k]);
    EXPECT_DOUBLE_EQ(a[AMOUNT_LINKS_SHEAR], 4.0);
    EXPECT_DOUBLE_EQ(a[AMOUNT_LINKS_TORSION], -3.0); // a code, never doubled
    EXPECT_DOUBLE_EQ(a[AMOUNT_SHEAR_FURTHER], -3.0); // a code as operand stays a code
    EXPECT_DOUBLE_EQ(a[AMOUNT_TORSION_BARS], 6.0);
    EXPECT_DOUBLE_EQ(a[AMOUNT_TORSION_U_Y], 0.0);
    EXPECT_DOUBLE_EQ(a[AMOUNT_TORSION_U_Z], 0.8);
    // Total: 1.5 + 2.5 + 0 + 4 = 8 cm2 over A_c 1800 cm2.
    EXPECT_NEAR(a[AMOUNT_TOTAL], 8.0 / 1800.0, 1e-12);
    const double strains[5] = {-3.5, 1.2, 10.0, -2.1, 200.0}; // eps_c1, eps_c2, eps_s2, eps_s1, angle
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(Result_Value(&q, RESULT_EPS_C1 + i), strains[i]);
    EXPECT_DOUBLE_EQ(m->base_amounts.value[AMOUNT_GROUP_FIRST], 1.5);
    EXPECT_DOUBLE_EQ(m->base_amounts.value[AMOUNT_LINKS_SHEAR], 2.0);

    // Links 2.0 of one leg: 4.0, and 12 = max(1, 2, 4 + 3) = 7.
    r.torsion[0] = 2.0;
    EXPECT_EQ(Transfer_Biaxial_Results(m.get(), &hb, CHECK_BENDING, 0, 1, false, nullptr), 0);
    EXPECT_DOUBLE_EQ(a[AMOUNT_LINKS_TORSION], 4.0);
    EXPECT_DOUBLE_EQ(a[AMOUNT_SHEAR_FURTHER], 7.0);
    // The links-failed flag before element 12 is formed.
    r.flags = 0x200;
    EXPECT_EQ(Transfer_Biaxial_Results(m.get(), &hb, CHECK_BENDING, 0, 1, false, nullptr), 0);
    EXPECT_DOUBLE_EQ(a[AMOUNT_LINKS_SHEAR], -1.0);
}

TEST_F(Biaxial_Run, NoEffectiveDepthFailsWithAndWithoutStream)
{
    Table(CHECK_BENDING, {{0.0, -150.0}});
    m->min_reinforcement = 0;
    for (bool with_stream : {false, true}) {
        m->output_control.detail_level = with_stream ? 1 : 0;
        Hand_Block h(1);
        h.block.design_list.rows[0] = Calc21_Combination_Row{1.0, 0.0, -150.0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int k = 0; k < 4; ++k)
            h.block.results[0].group_area[k] = 3.0;
        FILE *out = with_stream ? std::tmpfile() : nullptr;
        EXPECT_NE(Transfer_Biaxial_Results(m.get(), &h.block, CHECK_BENDING, 0, 1, false, out), 0);
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(Amounts(CHECK_BENDING, 0)[AMOUNT_GROUP_FIRST + k], -1.0) << with_stream;
        if (out)
            std::fclose(out);
    }
}

TEST_F(Biaxial_Run, BeamMinimumRowsFillFourDistinctSlots)
{
    Table(CHECK_BENDING, {{0.0, 100.0}});
    m->min_reinforcement = 2;
    m->output_control.detail_level = 0;
    // One combination and six appended rows [kNm].
    const double pairs[6][2] = {{36.25, 0}, {0, 21.75}, {-36.25, 0}, {0, -21.75}, {36.25, 0}, {10, 10}};
    Hand_Block h(7);
    h.block.design_list.rows[0] = Calc21_Combination_Row{1.0, 0.0, 100.0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 7; ++k) {
        h.block.results[k].effective_depth = 54.0;
        h.block.results[k].group_area[0] = 1.0 + k;
    }
    for (int k = 0; k < 6; ++k) {
        h.block.design_list.rows[k + 1].m_y = pairs[k][0];
        h.block.design_list.rows[k + 1].m_z = pairs[k][1];
    }
    EXPECT_EQ(Transfer_Biaxial_Results(m.get(), &h.block, CHECK_BENDING, 0, 1, false, nullptr), 0);
    for (int s = 0; s < 4; ++s) {
        const Combination_Result &slot = m->extra_results[s];
        EXPECT_DOUBLE_EQ(slot.forces[FORCE_M_Y], pairs[s][0] * 1e6) << s;
        EXPECT_DOUBLE_EQ(slot.forces[FORCE_M_Z], pairs[s][1] * 1e6) << s;
        EXPECT_DOUBLE_EQ(slot.amounts.value[AMOUNT_GROUP_FIRST], 2.0 + s) << s; // the row's own groups
        EXPECT_DOUBLE_EQ(Result_Value(&slot, RESULT_MINIMUM_MARK), 1.0);
    }
}

TEST_F(Biaxial_Run, SafetyAndStrainStateTransfers)
{
    struct Case {
        double t;
        int failed;
        const char *text;
        int counter;
    };
    // t = 1.25: U_t = 1/1.25 = 0.800; t = 0.95 below 1: not ok; within the
    // engine's precision of 1e-5 below 1 t is 1, further below not ok.
    const Case cases[] = {
        {1.25, 0, "t = 1.25 > 1 ", 0},
        {0.95, 0, "t = 0.95 < 1 ", 1},
        {0.999995, 0, "t = 1.00 \xF3 1 ", 0},
        {0.99998, 0, "t = 0.99998 < 1 ", 1},
        {0.0, 1, "Sicherheit nicht ermittelbar", 0},
    };
    m->check_safety = 1;
    m->output_control.detail_level = 1;
    Table(CHECK_SAFETY, {{0.0, 100.0}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        CHECK_COUNTERS[CHECK_SAFETY] = 0;
        Hand_Block h(1);
        h.block.design_list.rows[0] = Calc21_Combination_Row{1.0, 0.0, 100.0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        h.block.groups[0].base_area = 5.0;
        h.block.results[0].load_factor = c.t;
        std::string text = Text_Of([&](FILE *f) {
            EXPECT_EQ(Transfer_Biaxial_Results(m.get(), &h.block, CHECK_SAFETY, 0, 1, false, f), c.failed);
        });
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
        EXPECT_EQ(CHECK_COUNTERS[CHECK_SAFETY], c.counter);
        EXPECT_DOUBLE_EQ(Result_Value(&m->results[CHECK_SAFETY][0], RESULT_SAFETY), c.t == 0.999995 ? 1.0 : c.t);
        if (c.t == 1.25) {
            EXPECT_NE(text.find(std::string(Vev_Mark_Ok()) + "╬r  (U╬\\t╬r = 1/t = 0.800)"), std::string::npos);
            EXPECT_NE(text.find("Bewehrung: A╬\\s1╬r = 5.00 cm², A╬\\s2╬r = 0.00 cm²"), std::string::npos);
        }
    }
    m->check_strain = 1;
    Table(CHECK_STRAIN, {{0.0, 100.0}});
    Hand_Block h(1);
    h.block.results[0].flags = 0x10;
    std::string text = Text_Of([&](FILE *f) {
        EXPECT_EQ(Transfer_Biaxial_Results(m.get(), &h.block, CHECK_STRAIN, 0, 1, false, f), 1);
    });
    EXPECT_DOUBLE_EQ(Result_Value(&m->results[CHECK_STRAIN][0], RESULT_STRAIN_FAILED), 1.0);
    EXPECT_NE(text.find("Dehnungszustand nicht ermittelbar"), std::string::npos);
}

// The section safety fails below 1 however little, on both roads and at
// every detail level. Hand value: the rectangle 30/60 with 10 cm2 at d = 55
// cm (C30/37, B500A, recommended values) carries M_Rd = 229.7806 kNm (x =
// 9.248 cm, concrete at 3.5, steel at 17.31 per mille with 449.20 N/mm2 on
// its hardening branch); M_Rd x 1.0005 gives t = 0.99950 < 1, M_Rd x 0.9995
// t = 1.0005.
TEST_F(Biaxial_Run, SectionSafetyJustBelowOneFailsOnBothRoadsAtEveryLevel)
{
    const double M_RD = 229.7806; // kNm
    Covers(4.0, 5.0, 5.0, 5.0);
    m->min_reinforcement = 0;
    m->check_bending = 0;
    m->check_safety = 1;
    m->base_on = 1;
    m->face_area[0] = 10.0; // bottom, on the strip road
    m->face_area[1] = 0.0;
    for (int k = 0; k < m->group_count; ++k)
        m->groups[k].as_min = k < 2 ? 5.0 : 0.0; // the two bottom corners, on the general road
    Model_Derive_Values(m.get());
    const struct {
        double factor;
        bool fails;
        const char *line;
    } cases[] = {{1.0005, true, "t = 0.9995 < 1 "}, {0.9995, false, "t = 1.00 > 1 "}};
    for (int road : {1, 0}) {
        m->uniaxial = road;
        for (const auto &c : cases) {
            for (int level : {0, 1, 3}) {
                SCOPED_TRACE(testing::Message() << "road " << road << " M_Rd x " << c.factor << " level " << level);
                m->output_control.detail_level = level;
                Table(CHECK_SAFETY, {{0.0, M_RD * c.factor}});
                const std::string text = Report();
                const double t = Result_Value(&m->results[CHECK_SAFETY][0], RESULT_SAFETY);
                EXPECT_NEAR(t * c.factor, 1.0, 1e-5);
                EXPECT_EQ(text.find(Vev_Design_Failure_Text()) != std::string::npos, c.fails);
                EXPECT_EQ(text.find(Vev_Design_Success_Text()) != std::string::npos, !c.fails);
                EXPECT_NE(text.find(std::string(c.line) + (c.fails ? NOT_OK : OK)), std::string::npos) << text;
            }
        }
    }
}

// A design's own areas carry its forces in the safety check on either road:
// under N -1500 kN, M 300 kNm the strip road designs 2 x 1.9223 cm2 (by
// hand their load factor is 0.9999985), whose safety its engine's walk
// finds 7.1e-5 below 1, within its precision.
TEST_F(Biaxial_Run, DesignedAreasHoldTheirSafetyCheck)
{
    Covers(4.0, 5.0, 5.0, 5.0);
    m->min_reinforcement = 0;
    for (int road : {1, 0}) {
        SCOPED_TRACE(road);
        m->uniaxial = road;
        m->check_bending = 1;
        m->check_safety = 0;
        m->base_on = 0;
        Model_Derive_Values(m.get());
        Table(CHECK_BENDING, {{-1500.0, 300.0}});
        Run_Position_Calculation(m.get(), nullptr, 1);
        const double *a = Amounts(CHECK_BENDING, 0);
        m->face_area[0] = a[AMOUNT_BOTTOM];
        m->face_area[1] = a[AMOUNT_TOP];
        for (int k = 0; k < m->group_count && k < 4; ++k)
            m->groups[k].as_min = a[AMOUNT_GROUP_FIRST + k];
        m->check_bending = 0;
        m->check_safety = 1;
        m->base_on = 1;
        Model_Derive_Values(m.get());
        Table(CHECK_SAFETY, {{-1500.0, 300.0}});
        Run_Position_Calculation(m.get(), nullptr, 1);
        EXPECT_EQ(CHECK_COUNTERS[CHECK_SAFETY], 0);
        EXPECT_EQ(m->error_flags[RUN_INPUT_FAILED], 0);
        EXPECT_GE(Result_Value(&m->results[CHECK_SAFETY][0], RESULT_SAFETY), 1.0);
    }
}

TEST_F(Biaxial_Run, BothRoadsAgreeOnTheRectangleAndTheSlabBeam)
{
    struct Case {
        const char *what;
        int type;
        double m_y; // kNm
    };
    for (const Case &c : {Case{"rectangle 30/60", SECTION_RECTANGLE, 200.0}, Case{"slab beam", SECTION_T_BEAM, 350.0}}) {
        SCOPED_TRACE(c.what);
        m->section_type = c.type;
        m->h_top = 15.0;
        m->b_top = 100.0;
        m->min_reinforcement = 0;
        m->auto_ranking = 1;
        Covers(4.0, 6.0, 5.0, 5.0);
        for (int k = 0; k < 4; ++k)
            m->groups[k].as_max = 100.0;
        Table(CHECK_BENDING, {{0.0, c.m_y}});
        Set_Check_Design_Values(m.get(), CHECK_BENDING); // gamma_c 1.5, gamma_s 1.15 as the run sets them

        m->uniaxial = 1;
        ASSERT_EQ(Design_Combination(m.get(), CHECK_BENDING, 0, nullptr), 0);
        const double a_su = Amounts(CHECK_BENDING, 0)[AMOUNT_BOTTOM];
        // Bounds by hand: d = 60 - 6 = 54 cm, the steel at the B500A limit
        // strain 22.5 per mille carries 434.8 + 21.7 x (22.5 - 2.17) / (25 -
        // 2.17) = 454.1 N/mm2 (EN 1992-1-1, 3.2.7, k = 1.05); the lever arm
        // lies between 0.9 d and d: M / (d sigma) <= A_s <= M / (0.9 d sigma).
        EXPECT_GE(a_su, 100.0 * c.m_y / (54.0 * 45.41)); // kNcm over cm and kN/cm2
        EXPECT_LE(a_su, 100.0 * c.m_y / (0.9 * 54.0 * 45.41));

        m->uniaxial = 0;
        ASSERT_EQ(Design_Combination(m.get(), CHECK_BENDING, 0, nullptr), 0);
        const double *a = Amounts(CHECK_BENDING, 0);
        // Groups 1 and 2 lie at the drawn bottom (z = h - 6 cm).
        const double total = a[AMOUNT_GROUP_FIRST] + a[AMOUNT_GROUP_FIRST + 1];
        EXPECT_NEAR(total, a_su, 0.003 * a_su) << a_su;
        EXPECT_NEAR(a[AMOUNT_GROUP_FIRST + 2], 0.0, 1e-9);
        EXPECT_NEAR(a[AMOUNT_GROUP_FIRST + 3], 0.0, 1e-9);
    }
}

// A second run of the same position (the user calculates again, or the
// block was emptied for a new position) designs exactly as the first: the L of examples/polygon_l with its three
// combinations.
TEST_F(Biaxial_Run, SecondRunOfThePositionGivesTheFirstRunsResults)
{
    Polygon({{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}},
            {{4, 4}, {56, 4}, {56, 16}, {16, 16}, {16, 56}, {4, 56}});
    Loads_Alloc_Table(m.get(), 3, CHECK_BENDING);
    const double forces[3][3] = {{-200.0, -60.0, 40.0}, {0.0, 80.0, 0.0}, {150.0, -30.0, -45.0}}; // kN, kNm
    for (int k = 0; k < 3; ++k) {
        m->loads[CHECK_BENDING][k].n = forces[k][0] * 1.0e3;
        m->loads[CHECK_BENDING][k].m_y = forces[k][1] * 1.0e6;
        m->loads[CHECK_BENDING][k].m_z = forces[k][2] * 1.0e6;
    }
    Model_Derive_Values(m.get());
    m->output_control.sketches = 1;
    ASSERT_EQ(Run_Position_Calculation(m.get(), nullptr, 1), 1);
    EXPECT_EQ(m->error_flags[CHECK_BENDING], 0);
    std::vector<double> first;
    for (int k = 0; k < 3; ++k)
        for (int g = 0; g < 6; ++g)
            first.push_back(Amounts(CHECK_BENDING, k)[AMOUNT_GROUP_FIRST + g]);
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.0); // the L needs reinforcement
    for (int run = 2; run <= 4; ++run) { // with the output list
        SCOPED_TRACE(run);
        FILE *list = std::tmpfile();
        ASSERT_NE(list, nullptr);
        Run_Position_Calculation(m.get(), list, 1);
        std::fclose(list);
        ASSERT_EQ(m->error_flags[CHECK_BENDING], 0);
    }
    // Also after the block was emptied as for a new position.
    Calc21_Reset_State();
    ASSERT_EQ(Run_Position_Calculation(m.get(), nullptr, 1), 1);
    EXPECT_EQ(m->error_flags[CHECK_BENDING], 0);
    for (int k = 0, i = 0; k < 3; ++k)
        for (int g = 0; g < 6; ++g, ++i)
            EXPECT_DOUBLE_EQ(Amounts(CHECK_BENDING, k)[AMOUNT_GROUP_FIRST + g], first[i]) << k << " " << g;
}

// A section without tensioned reinforcement has no effective depth and is
// still designed: the rectangle 30/60 under N = -300 kN, M_y = 10 kNm (or
// -500 kN, 30 kNm: e = 6 cm = h/10) needs no reinforcement (plain concrete alone carries 0.30 m x 0.60 m x 20 MN/m2 =
// 3600 kN centrically), on both roads; with tension under the forces (N =
// -100 kN, M_y = 20 kNm: e = 20 cm = h/3, beyond the kern h/6; the
// concrete alone carries it: 100 x (0.30 - 0.416 x 0.02) = 29 kNm) d is
// 60 - 6 = 54 cm.
TEST_F(Biaxial_Run, WhollyCompressedSectionIsDesignedWithoutEffectiveDepth)
{
    m->min_reinforcement = 0;
    m->auto_ranking = 1;
    Covers(4.0, 6.0, 5.0, 5.0);
    for (int k = 0; k < 4; ++k)
        m->groups[k].as_max = 100.0;
    const double cases[4][2] = {{-100.0, 20.0}, {-300.0, 10.0}, {-500.0, 30.0}, {-2000.0, 10.0}}; // kN, kNm
    for (const auto &c : cases) {
        const double n = c[0];
        SCOPED_TRACE(n);
        Table(CHECK_BENDING, {{n, c[1]}});
        Set_Check_Design_Values(m.get(), CHECK_BENDING);
        m->uniaxial = 1;
        ASSERT_EQ(Design_Combination(m.get(), CHECK_BENDING, 0, nullptr), 0);
        EXPECT_DOUBLE_EQ(Amounts(CHECK_BENDING, 0)[AMOUNT_TOTAL], 0.0);
        m->uniaxial = 0;
        FILE *list = std::tmpfile();
        ASSERT_NE(list, nullptr);
        m->output_control.detail_level = 2;
        EXPECT_EQ(Design_Combination(m.get(), CHECK_BENDING, 0, list), 0);
        const std::string text = Stream_Text(list);
        std::fclose(list);
        EXPECT_NEAR(Amounts(CHECK_BENDING, 0)[AMOUNT_TOTAL], 0.0, 0.01);
        for (int k = 0; k < 4; ++k)
            EXPECT_GE(Amounts(CHECK_BENDING, 0)[AMOUNT_GROUP_FIRST + k], 0.0);
        EXPECT_NE(text.find("Dehnungen im Bruchzustand"), std::string::npos);
        if (n == -100.0) {
            EXPECT_NE(text.find("statische Höhe d = 54.0 cm"), std::string::npos);
        } else { // no d or lever arm to show without tensioned bars
            EXPECT_EQ(text.find("Bemessungshilfswerte"), std::string::npos);
        }
    }
}

// The fire design of the rectangle 30/60 in biaxial mode (zone method, R 90,
// exposed on the drawn bottom and both sides, M_y = 140 kNm): the hot
// design raises the groups of the cold design's first rank (the tensioned
// bottom pair, equal areas, more than the cold section needs) and leaves
// the compressed top pair without area; the materials at temperature and
// the temperature profile go into the model, and the list shows the
// forces, the groups and the hot strains; no failure is marked.
TEST_F(Biaxial_Run, HotDesignOfTheRectangleIntoTheModel)
{
    Dru_Brand_Clear_Profile_Store();
    Fire_Rectangle();
    Model_Derive_Values(m.get());
    Table(CHECK_FIRE, {{0.0, 140.0}});
    Captured_Stream list;
    ASSERT_EQ(Design_Combination(m.get(), CHECK_FIRE, 0, list.get()), 0);
    EXPECT_EQ(m->error_flags[CHECK_FIRE], 0);
    const double *a = Amounts(CHECK_FIRE, 0);
    EXPECT_GT(a[AMOUNT_GROUP_FIRST], b->group_areas[0][0]); // the hot section needs more than the cold one
    EXPECT_NEAR(a[AMOUNT_GROUP_FIRST + 1], a[AMOUNT_GROUP_FIRST], 1e-9);
    EXPECT_EQ(a[AMOUNT_GROUP_FIRST + 2], 0.0);
    EXPECT_EQ(a[AMOUNT_GROUP_FIRST + 3], 0.0);
    const Run_Block &run = m->run_block;
    EXPECT_GT(run.counts[RUN_COUNT_CELLS], 0);
    EXPECT_EQ(run.counts[RUN_COUNT_BARS], 4);
    EXPECT_GT(run.groups[1][HOT_LAW_TEMPERATURE], 300.0); // a bar at the exposed corner after 90 min
    EXPECT_LT(run.groups[0][HOT_LAW_STRENGTH], 0.0);
    // The concrete at the temperature of point M, EN 1992-1-2, Table 3.1
    // (siliceous): k_c = 1.0 up to 100 degC, 0.95 at 200 degC.
    const double theta_c = run.values[RUN_FIRE_CONCRETE_TEMP];
    ASSERT_GT(theta_c, 20.0);
    ASSERT_LT(theta_c, 200.0);
    const double k_c = theta_c <= 100.0 ? 1.0 : 1.0 - 0.05 * (theta_c - 100.0) / 100.0;
    EXPECT_NEAR(run.values[RUN_FIRE_CONCRETE_VALUES], k_c, 1e-6);
    Vev_End_Text(list.get());
    const std::string text = list.Text();
    EXPECT_EQ(Count(text, "M╬\\y,Ed╬r = 140.00 kNm"), 1u) << text;
    EXPECT_EQ(Count(text, "A╬\\s4╬r = "), 1u) << text;
    EXPECT_EQ(Count(text, "Temperaturprofil kann nicht"), 0u) << text;
}

// The slab strip 100/20 (C30/37, bars 3 cm from the faces) as a general
// rectangle under R 60 (zone method, exposed from below), M_y = 30 kNm in
// fire, start areas 1.875 cm2 in the two bottom groups: the hot design
// starts from that layout and the cold design's ranks, so the fire
// reinforcement goes into the bottom groups alone, and together they
// carry what the standard road designs for the same position (its layer
// trials take the bottom layer alone); within 3 %, the two roads'
// integrators and bar temperatures (corner bars against the layer) differing
// slightly.
TEST_F(Biaxial_Run, HotDesignOfTheSlabKeepsTheLayoutOfTheStandardRoad)
{
    Fire_Slab();
    Table(CHECK_FIRE, {{0.0, 30.0}});
    ASSERT_EQ(Design_Combination(m.get(), CHECK_FIRE, 0, nullptr), 0);
    EXPECT_EQ(m->error_flags[CHECK_FIRE], 0);
    const double *a = Amounts(CHECK_FIRE, 0);
    double bottom = 0.0;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        if (Drawn_Bottom(k)) {
            EXPECT_GT(a[AMOUNT_GROUP_FIRST + k], 0.5);
            bottom += a[AMOUNT_GROUP_FIRST + k];
        } else {
            EXPECT_EQ(a[AMOUNT_GROUP_FIRST + k], 0.0);
        }
    }

    // The same position on the standard road.
    Dru_Brand_Clear_Profile_Store();
    m->uniaxial = 1;
    Model_Derive_Values(m.get());
    Table(CHECK_FIRE, {{0.0, 30.0}});
    ASSERT_EQ(Design_Combination(m.get(), CHECK_FIRE, 0, nullptr), 0);
    const double *u = Amounts(CHECK_FIRE, 0);
    EXPECT_EQ(u[AMOUNT_TOP], 0.0);
    ASSERT_GT(u[AMOUNT_BOTTOM], 1.0);
    EXPECT_NEAR(bottom, u[AMOUNT_BOTTOM], 0.03 * u[AMOUNT_BOTTOM]) << bottom << " " << u[AMOUNT_BOTTOM];
}

// The hot design starts from the cold design of the position: the bending
// design (M_y = -40 kNm, the drawn top in tension) put its reinforcement
// into the top pair, and with "Anfangsbewehrung von der Biegebemessung"
// the fire run keeps it there; the fire combination (M_y = +30 kNm) raises
// the bottom pair, its first rank, and leaves the top pair at the bending
// areas, which stay in the hot section: 3 cm below the top face they lie
// under the small compression depth of the slab and carry tension
// themselves, so the bottom pair needs less than without them.
TEST_F(Biaxial_Run, HotDesignKeepsTheBendingReinforcementOfThePosition)
{
    Fire_Slab();
    Table(CHECK_FIRE, {{0.0, 30.0}});
    ASSERT_EQ(Design_Combination(m.get(), CHECK_FIRE, 0, nullptr), 0);
    double alone = 0.0; // the bottom pair without the top reinforcement
    for (int k = 0; k < 4; ++k)
        alone += Drawn_Bottom(k) ? Amounts(CHECK_FIRE, 0)[AMOUNT_GROUP_FIRST + k] : 0.0;

    m->initial_from_bending = 1;
    Loads(CHECK_BENDING, {{0.0, -40.0}});
    Loads(CHECK_FIRE, {{0.0, 30.0}});
    Report();
    ASSERT_EQ(m->error_flags[CHECK_BENDING], 0);
    ASSERT_EQ(m->error_flags[CHECK_FIRE], 0);
    const double *bending = m->envelopes[CHECK_BENDING].value;
    const double *fire = Amounts(CHECK_FIRE, 0);
    double bottom = 0.0;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        if (Drawn_Bottom(k)) {
            bottom += fire[AMOUNT_GROUP_FIRST + k];
        } else {
            ASSERT_GT(bending[AMOUNT_GROUP_FIRST + k], 1.0);
            EXPECT_NEAR(fire[AMOUNT_GROUP_FIRST + k], bending[AMOUNT_GROUP_FIRST + k], 1e-9);
        }
    }
    EXPECT_GT(bottom, 0.5 * alone);
    EXPECT_LT(bottom, alone);
}

// "keine inneren Spannungen berücksichtigen" on the general rectangle of
// examples/rechteck_brand_zweiachsig (30/60, four corner groups 5 cm from
// the faces, B500B, zone method, R 90 exposed on the drawn bottom and both
// sides, M_y = 140 kNm in fire): as on the standard section it drops the
// thermal strains (concrete and steel eps_V = 0) and keeps the accurate
// laws of EN 1992-1-2, 3.2.3 that the input log names: eps_sy,theta = 0.02
// (Table 3.2a) above eps_sp,theta = f_sp,theta / E_s,theta, the elliptic
// branch between them; the fire chapter prints eps_sy,theta = 20.00 per mille.
TEST_F(Biaxial_Run, NoInternalStressesDropThermalStrainsAndKeepTheAccurateSteelLaw)
{
    m->reinforcement_variant = 1;
    Covers(5.0, 5.0, 5.0, 5.0);
    m->steel_index[0] = m->steel_index[1] = 4; // B500B
    Fire_Rectangle();
    for (const int no_stress : {0, 1}) {
        SCOPED_TRACE(no_stress);
        Dru_Brand_Clear_Profile_Store();
        m->fire_no_internal_stress = no_stress;
        Model_Derive_Values(m.get());
        Table(CHECK_FIRE, {{0.0, 140.0}});
        const std::string text = Report();
        EXPECT_EQ(m->error_flags[CHECK_FIRE], 0);
        // Every group's line of the fire chapter.
        EXPECT_EQ(Count(text, "¥╬\\sy,░╬r = 20.00ë"), 4u) << text;
        const Run_Block &run = m->run_block;
        for (int k = 0; k < 4; ++k) {
            const double *law = run.groups[1 + k];
            SCOPED_TRACE(k);
            EXPECT_DOUBLE_EQ(law[HOT_LAW_EPS_1], 0.02);
            EXPECT_NEAR(law[HOT_LAW_EPS_P], law[HOT_LAW_PROPORTIONAL] / law[HOT_LAW_MODULUS], 1e-12);
            EXPECT_LT(law[HOT_LAW_EPS_P], 0.005); // f_sp,theta / E_s,theta: a few per mille
            if (no_stress) {
                EXPECT_EQ(law[HOT_LAW_SHIFT], 0.0);
            } else {
                EXPECT_LT(law[HOT_LAW_SHIFT], -1e-4); // thermal elongation, kept negative
            }
        }
        if (no_stress) {
            EXPECT_EQ(run.groups[0][HOT_LAW_SHIFT], 0.0);
        }
    }
}

// The fatigue check's second pass through the driver: the rectangle 30/60
// with four corner groups of 10 cm2 at 5 cm from every face, check only,
// under (N, M_y) = (+1000 kN, +50 kNm) and (+500 kN, 0). Both states are
// wholly in tension, so the cracked concrete carries nothing and the steel
// stays elastic (at most 1.5 per mille < 500 / 200000): the bottom pair
// (groups 1, 2, lever 0.25 m from the centroid) takes 1000 / 2 + 50 / (2 x
// 0.25) = 600 kN, the top pair 400 kN. Per combination alone (EN 1992-1-1,
// 6.8.2: gamma_F,fat = 1.0): 600 kN / 20 cm2 = 300 N/mm2 below, 200 N/mm2
// above; 500 kN / 40 cm2 = 125 N/mm2 in each group. The ranges of the first
// pass are 300 - 125 = 175 and 200 - 125 = 75 N/mm2.
TEST_F(Biaxial_Run, FatigueSecondPassGivesEachCombinationsSteelStresses)
{
    m->section_type = SECTION_RECTANGLE;
    m->check_bending = 0;
    m->check_fatigue = 1;
    m->fatigue_method = 0;
    m->fatigue_steel = 1;
    m->fatigue_concrete = 0;
    m->fatigue_shear = 0;
    m->fatigue_check_only = 1;
    Covers(5.0, 5.0, 5.0, 5.0);
    for (int k = 0; k < 4; ++k)
        m->groups[k].as_min = 10.0;
    Loads(CHECK_FATIGUE, {{1000.0, 50.0}, {500.0, 0.0}});
    Model_Reset_Results(m.get());
    Set_Check_Design_Values(m.get(), CHECK_FATIGUE);
    ASSERT_EQ(Design_Combination(m.get(), CHECK_FATIGUE, -1, nullptr), 0);
    EXPECT_EQ(m->error_flags[CHECK_FATIGUE], 0);
    const double expected[2][4] = {{300.0, 300.0, 200.0, 200.0}, {125.0, 125.0, 125.0, 125.0}}; // N/mm2
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(Result_Value(&m->results[CHECK_FATIGUE][c], RESULT_FATIGUE_STRESS_GROUP + k), expected[c][k],
                        0.01)
                << c << " " << k;
    const double *sum = Fatigue_Summary(m.get());
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(sum[FATIGUE_RANGE_GROUP_FIRST + k], k < 2 ? 175.0 : 75.0, 0.01) << k;
    for (int k = 0; k < 4; ++k) // the check started from the groups' areas
        EXPECT_DOUBLE_EQ(m->base_amounts.value[AMOUNT_GROUP_FIRST + k], 10.0) << k;
}

// The stress check of the rectangle through the driver (check only, four
// corner groups of 5 cm2, M_y = 120 kNm): the check's result reaches the
// list with the strain state of its combination, and the strain drawing's
// outline points carry that state (their extremes are the two concrete
// strains written), not the state of an earlier calculation; its start
// reinforcement is the groups' 5 cm2.
TEST_F(Biaxial_Run, StressCheckThroughTheDriverShowsItsOwnStrainState)
{
    m->section_type = SECTION_RECTANGLE;
    m->check_bending = 0;
    m->check_stress = m->stress_steel = m->stress_concrete = 1;
    m->stress_check_only = 1;
    m->output_control.detail_level = 2;
    m->output_control.intermediate_results = 1;
    m->output_control.sketches = 1;
    for (int k = 0; k < 4; ++k)
        m->groups[k].as_min = 5.0;
    Table(CHECK_STRESS, {{0.0, 120.0}});
    Set_Check_Design_Values(m.get(), CHECK_STRESS);
    for (double &e : OUTLINE_POINT_STRAINS)
        e = 9.0; // what an earlier calculation left
    Captured_Stream list;
    ASSERT_EQ(Design_Combination(m.get(), CHECK_STRESS, 0, list.get()), 0);
    ASSERT_EQ(b->service_state_set, 1);
    const Combination_Result &q = m->results[CHECK_STRESS][0];
    EXPECT_LT(Result_Value(&q, RESULT_EPS_C1), 0.0); // compressed top
    EXPECT_GT(Result_Value(&q, RESULT_EPS_C2), 0.0);
    const double *corner = OUTLINE_POINT_STRAINS;
    EXPECT_NEAR(*std::min_element(corner, corner + 4), Result_Value(&q, RESULT_EPS_C1), 1e-9);
    EXPECT_NEAR(*std::max_element(corner, corner + 4), Result_Value(&q, RESULT_EPS_C2), 1e-9);
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(m->base_amounts.value[AMOUNT_GROUP_FIRST + k], 5.0) << k;
    Vev_End_Text(list.get());
    const std::string text = list.Text();
    EXPECT_EQ(Count(text, "╬_Dehnungen im Gebrauchszustand (GZG)\n"), 1u) << text;
    EXPECT_EQ(Count(text, "╬HZusammenfassung\n"), 1u) << text;
}

// Groups all given (A_s1 = A_s0 = 8 cm2 in each corner of 30/60, covers 4
// top, 6 bottom): nothing is left to raise, so the given areas are checked.
// Hand bounds of M_Rd (C30/37, f_cd = 20, B500A, EN 1992-1-1, 3.1.7 and
// 3.2.7): the bottom pair alone, 16 cm2 at f_yd = 434.8 N/mm2 = 695.7 kN,
// x = 695.7 / (0.810 x 30 x 2.0) = 14.32 cm, eps_s = 3.5 (54 - 14.32) /
// 14.32 = 9.7 per mille (yielded), z = 54 - 0.416 x 14.32 = 48.04 cm:
// M_Rd >= 334 kNm (the top pair only adds to it); at most the steel's
// largest stress 454.1 N/mm2 on the lever d = 54 cm: M_Rd <= 16 x 45.41 x
// 0.54 = 392 kNm. So 200 kNm is carried by the given areas - a success with
// them - and 450 kNm is not: a failed combination that says why.
TEST_F(Biaxial_Run, GivenGroupsAreCheckedWhenNothingIsLeftToRaise)
{
    m->min_reinforcement = 0;
    for (int k = 0; k < 4; ++k)
        m->groups[k].as_min = m->groups[k].as_max = 8.0;
    m->output_control.detail_level = 2;

    Table(CHECK_BENDING, {{0.0, 200.0}});
    std::string text = Report();
    EXPECT_EQ(m->error_flags[CHECK_BENDING], 0) << text;
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(Amounts(CHECK_BENDING, 0)[AMOUNT_GROUP_FIRST + k], 8.0, 1e-9) << "group " << k + 1;
    EXPECT_NE(text.find("Bemessung erfolgreich"), std::string::npos) << text;

    Table(CHECK_BENDING, {{0.0, 450.0}});
    text = Report();
    EXPECT_NE(m->error_flags[CHECK_BENDING], 0);
    // The combination's forces and the reason, not a bare failure.
    const size_t forces = text.find("M╬\\y,Ed╬r = 450.00 kNm");
    ASSERT_NE(forces, std::string::npos) << text;
    EXPECT_NE(text.find("Biegebemessung: ╬tTraglast erreicht", forces), std::string::npos) << text;
    EXPECT_EQ(text.find("Bemessung erfolgreich"), std::string::npos);
}

// The limit strains of a biaxial bending design are written once per
// combination, by its bending block, also with intermediate results on (the
// strain output of the run adds only its sketch), in both forms.
TEST_F(Biaxial_Run, LimitStrainsOncePerCombination)
{
    m->min_reinforcement = 0;
    m->output_control.intermediate_results = 1;
    m->output_control.sketches = 0;
    Table(CHECK_BENDING, {{0.0, 200.0}, {-400.0, 250.0}});
    struct Case {
        int detail;
        const char *title;
    } cases[] = {{1, "Grenzdehnungen"}, {2, "Dehnungen im Bruchzustand"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.detail);
        m->output_control.detail_level = c.detail;
        const std::string text = Report();
        EXPECT_EQ(m->error_flags[CHECK_BENDING], 0);
        EXPECT_EQ(Count(text, c.title), 2u) << text;
    }
}

// The shear-torsion interaction of the general road (EN 1992-1-1, (6.29))
// fails the combination's design at every detail level. Rectangle 30/60,
// C30/37, M_y = 200 kNm, V_z = 100 kN, each direction apart: in z the lever
// arm 0.9 d = 0.9 x 54 = 48.6 cm, cot theta 2.5, V_Rd,max = 0.30 x 0.486 x
// 0.528 x 20000 / 2.9 = 530.91 kN; T_Rd,max = 2 x 0.528 x 20000 x 0.10 x
// 0.10 / 2.9 = 72.828 kNm (t_ef 10 cm, A_k 20 x 50 cm): T/72.828 + 100/530.91
// = 0.9985 (59.0 kNm), 1.0005 (59.15 kNm).
TEST_F(Biaxial_Run, InteractionAboveOneFailsTheDesignAtEveryLevel)
{
    m->shear_on = 1;
    m->torsion_on = 1;
    const struct {
        double t; // kNm
        double u; // by hand
    } cases[] = {{59.0, 0.99849}, {59.15, 1.00055}};
    for (const auto &c : cases)
        for (int level : {0, 1, 3}) {
            SCOPED_TRACE(::testing::Message() << "T " << c.t << " level " << level);
            Table(CHECK_BENDING, {{0.0, 200.0}});
            m->loads[CHECK_BENDING][0].v_z = 100.0e3; // N
            m->loads[CHECK_BENDING][0].t = c.t * 1e6;  // N*mm
            m->output_control.detail_level = level;
            Expect_Interaction_Verdict(c.u, Report());
        }
}

// The simplified concrete check of the general road (EN 1992-1-1, (6.77))
// with its right-hand side above 0.9 (f_ck 30): E = sigma_c,max / f_cd,fat
// against 0.9, at every detail level: the rectangle with 2 phi 16 in each
// drawn-bottom corner group under M_y = 122 / 121 kNm, checked without
// raising; a first run gives sigma_c,max and sigma_c,min (from the terms and
// f_cd,fat, which the stresses do not depend on), then gamma_c,fat puts
// f_cd,fat at sigma_c,max / E with E = 0.898 (holds, 0.99778) and 0.902
// (fails, 1.00222); the right-hand side 0.5 + 0.45 sigma_c,min / f_cd,fat
// lies above 0.9 in both.
TEST_F(Biaxial_Run, FatigueConcreteRightHandSideAboveItsCapIsCappedAtEveryLevel)
{
    m->section_type = SECTION_RECTANGLE;
    m->check_bending = 0;
    m->check_fatigue = 1;
    m->fatigue_method = 1;
    m->fatigue_steel = 0;
    m->fatigue_concrete = 1;
    m->fatigue_shear = 0;
    m->fatigue_check_only = 1;
    Covers(5.0, 5.0, 5.0, 5.0);
    for (int k = 0; k < m->group_count; ++k)
        m->groups[k].as_min = Drawn_Bottom(k) ? 4.0212 : 0.0;
    Table(CHECK_FATIGUE, {{0.0, 122.0}, {0.0, 121.0}});
    m->output_control.detail_level = 0;
    Report();
    const double *sum = Fatigue_Summary(m.get());
    const double f = sum[FATIGUE_F_CD_FAT], rhs = sum[FATIGUE_U_C2];
    ASSERT_GT(f, 10.0);
    ASSERT_GT(rhs, 0.5);
    const double c_low = (rhs - 0.5) * f / 0.45, c_high = sum[FATIGUE_U_C1] * f; // [N/mm2]
    const double gamma = m->gamma_c_used > 0.0 ? m->gamma_c_used : 1.5;
    for (const double e : {0.898, 0.902}) {
        const double f_new = c_high / e;
        m->safety = Safety_Factors{0, 1.5, 1.15, 1.0, 1.0, gamma * f / f_new, 1.15, 4};
        for (int level : {0, 1, 3}) {
            SCOPED_TRACE(::testing::Message() << "E " << e << " level " << level);
            m->output_control.detail_level = level;
            const std::string list = Report();
            EXPECT_NEAR(sum[FATIGUE_U_C1], e, 1e-6);
            EXPECT_NEAR(sum[FATIGUE_U_C2], 0.5 + 0.45 * c_low / f_new, 1e-6);
            EXPECT_GT(sum[FATIGUE_U_C2], 0.9);
            EXPECT_NEAR(sum[FATIGUE_U_C], e / 0.9, 1e-6);
            EXPECT_EQ(list.find("Bemessung erfolgreich") != std::string::npos, e < 0.9) << list;
        }
    }
}
