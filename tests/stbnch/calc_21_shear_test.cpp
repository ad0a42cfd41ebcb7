// calc_21_shear_test.cpp - the shear and torsion hand-over of the biaxial
// design: which combinations reach the shear engine, the section, depth,
// lever arm and A_sl it receives (against a record filled by hand), the
// calls per direction and without direction, the merge of the engine's
// flag words and the link envelopes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_21_section_internal.h"
#include "stbnch/shear_design.h"
#include "tests/support/calc21_block.h"

namespace {

using calc21_test::Block;
using calc21_test::Prepared;

// The design list with shear forces and torsion: N, M_y, M_z, V_y, V_z, T.
struct Shear_Row {
    double n, m_y, m_z, v_y, v_z, t;
};

void Shear_Rows(Block &block, const std::vector<Shear_Row> &rows)
{
    std::vector<calc21_test::Forces> forces;
    for (const Shear_Row &r : rows)
        forces.push_back({r.n, r.m_y, r.m_z});
    block.Rows(forces);
    for (size_t i = 0; i < rows.size(); ++i) {
        Calc21_Combination_Row &row = block.b->design_list.rows[i];
        row.v_y = rows[i].v_y;
        row.v_z = rows[i].v_z;
        row.t = rows[i].t;
    }
}

// Shear design on, links B500A with their minimum, one axis by M_y.
void Shear_Settings(Calc21_Block *b)
{
    b->shear_on = 1;
    b->link_steel = calc15_test::B500A;
    b->min_links_on = 1;
    b->v_min_on = 1;
    b->distribution_mode = 1;
}

} // namespace

TEST(Calc21_Shear, HandsTheEngineTheSectionOfTheBendingDesign)
{
    // Rectangle 30/60, covers 5: N 0, M_y +150 kNm (tension at z = H), V_z
    // 250 kN, A_sl given 12 cm2. Direction z: d = 60 - top cover 5 = 55
    // cm, z = 0.9 d = 49.5 cm (EN 1992-1-1, 6.2.3 (1)), x from the bending
    // strains 60 eps_c1 / (eps_c1 - eps_c2). The links equal those of a
    // record filled by hand with these values.
    Block block(0);
    Calc21_Block *b = block.b;
    b->height = 60.0;
    Shear_Settings(b);
    b->shear_long_reinforcement = 12.0;
    Shear_Rows(block, {{0.0, 150.0, 0.0, 0.0, 250.0, 0.0}});
    ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    const Calc21_Result &r = b->results[0];
    ASSERT_EQ(r.flags & 0x10, 0);
    ASSERT_LT(r.strain_c1, 0.0);
    ASSERT_GT(r.strain_c2, 0.0);
    const double x = 60.0 * r.strain_c1 / (r.strain_c1 - r.strain_c2);

    Shear_Params rec;
    Calc15_Init_Shear_Params(&rec);
    rec.section_kind = 0;
    rec.materials = &b->materials;
    rec.web_width = 30.0;
    rec.h = 60.0;
    rec.d = 55.0;
    rec.xi = x / 55.0;
    rec.lever_factor = 0.9;
    rec.area = 1800.0;
    rec.second_moment = 30.0 * 60.0 * 60.0 * 60.0 / 12.0;
    rec.centroid_depth = 30.0;
    rec.edge_distance_1 = 5.0; // z = 0
    rec.edge_distance_2 = 5.0; // z = H, the tension side
    rec.flange_width_1 = 30.0;
    rec.m_ed = 150.0;
    rec.as_tension = 12.0;
    rec.v_ed = rec.v_ed_strut = 250.0;
    rec.link_steel = calc15_test::B500A;
    rec.min_links = 1;
    rec.v_min_switch = 1;
    rec.depth_switch = 1;
    const uint32_t word = Shear_Design(1, &rec);
    ASSERT_EQ(word & SHEAR_NO_RESULT, 0u);
    ASSERT_GT(rec.a_sw[0], 1.0);

    EXPECT_NEAR(rec.z, 49.5, 1e-9);
    EXPECT_NEAR(r.shear_z[CALC21_SHEAR_LEVER_ARM], 49.5, 1e-9);
    // The depth comes from the auxiliary rectangle's own strain state of the
    // same forces and areas: equal within the engine's iteration.
    EXPECT_NEAR(r.shear_z[CALC21_SHEAR_DEPTH], x, 1e-4);
    EXPECT_DOUBLE_EQ(r.shear_combined[2], rec.a_sw[0]);
    EXPECT_DOUBLE_EQ(r.shear_combined[0], rec.a_sw[0]);
    EXPECT_DOUBLE_EQ(r.shear_z[CALC21_SHEAR_V_RD_C], rec.v_rd_c);
    EXPECT_DOUBLE_EQ(r.shear_z[CALC21_SHEAR_THETA], rec.theta);
    EXPECT_DOUBLE_EQ(r.shear_z[CALC21_SHEAR_RHO_L], rec.rho_l);
    EXPECT_EQ(r.flags & 0x80000, 0x80000); // A_sl taken
    // No V_y and no torsion: direction y is not designed.
    EXPECT_EQ(r.shear_combined[1], 0.0);
    EXPECT_EQ(r.shear_y[CALC21_SHEAR_LEVER_ARM], 0.0);
    EXPECT_DOUBLE_EQ(b->links_envelope, rec.a_sw[0]);
}

TEST(Calc21_Shear, WhichCombinationsReachTheEngine)
{
    // Row 0 without V and T: no values and no flags; row 1 pure torsion:
    // both directions with V_Ed 0.01 and -0.01 at the strut angle 45 deg,
    // T = 40 kNm above the cracking moment of the 30/50 rectangle (t = 1500
    // /160 = 9.375 cm, A_k = 206.25 * 406.25 = 837.9 cm2, T_Rd,c = 2 A_k t
    // f_ctd = 2 * 83789 * 93.75 * 1.3517 = 21.2 kNm, EN 1992-1-1, 6.3.2
    // (5)), so torsion links are designed; row 2 has no bending result
    // (failed): "not carried out".
    Block block(0);
    Calc21_Block *b = block.b;
    Shear_Settings(b);
    Shear_Rows(block, {{0.0, -60.0, 0.0, 0.0, 0.0, 0.0}, {0.0, -60.0, 0.0, 0.0, 0.0, 40.0}});
    ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    const Calc21_Result &none = b->results[0];
    EXPECT_EQ(none.flags2 & 8, 0);
    EXPECT_EQ(none.flags & ~0x1500000, 0); // classification bits only
    for (int i = 0; i < CALC21_SHEAR_VALUES; ++i) {
        EXPECT_EQ(none.shear_y[i], i == CALC21_SHEAR_DELTA_F_TD ? -1.0 : 0.0) << i;
        EXPECT_EQ(none.shear_z[i], i == CALC21_SHEAR_DELTA_F_TD ? -1.0 : 0.0) << i;
    }
    const Calc21_Result &torsion = b->results[1];
    EXPECT_DOUBLE_EQ(torsion.shear_y[CALC21_SHEAR_THETA], 45.0);
    EXPECT_DOUBLE_EQ(torsion.shear_z[CALC21_SHEAR_THETA], 45.0);
    EXPECT_GT(torsion.torsion[4], 0.0); // torsion links of y
    EXPECT_GT(torsion.torsion[7], 0.0); // and of z
    EXPECT_GT(torsion.torsion[0], 0.0);
    EXPECT_DOUBLE_EQ(b->torsion_links_envelope, torsion.torsion[0]);

    // A failed bending result: flags2 8 and no shear values.
    Block failed(0);
    Calc21_Block *f = failed.b;
    Shear_Settings(f);
    Shear_Rows(failed, {{0.0, -60.0, 0.0, 0.0, 100.0, 0.0}});
    Prepared p(f);
    f->results[0].flags = 0x10;
    Calc21_Shear_Combinations(f, p.section, p.handles);
    EXPECT_EQ(f->results[0].flags2, 8);
    EXPECT_EQ(f->results[0].shear_z[CALC21_SHEAR_LEVER_ARM], 0.0);
    EXPECT_EQ(f->links_envelope, 0.0);
}

TEST(Calc21_Shear, DesignWithoutDirection)
{
    // Lever mode 1 on a rectangle: one call with V_z and V_y, its values in
    // the slots of z, the note 0x4000000; the lever arm z/d of the bending
    // design.
    Block block(0);
    Calc21_Block *b = block.b;
    Shear_Settings(b);
    b->shear_lever_mode = 1;
    Shear_Rows(block, {{0.0, -100.0, 0.0, 40.0, 150.0, 0.0}});
    ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    const Calc21_Result &r = b->results[0];
    EXPECT_EQ(r.flags & 0x4000000, 0x4000000);
    EXPECT_NEAR(r.shear_z[CALC21_SHEAR_LEVER_ARM], r.lever_arm, 1e-9);
    EXPECT_NEAR(r.shear_z[CALC21_SHEAR_DEPTH], r.compression_depth, 1e-9);
    EXPECT_GT(r.shear_combined[2], 0.0);
    EXPECT_EQ(r.shear_combined[1], 0.0);
    EXPECT_EQ(r.shear_y[CALC21_SHEAR_LEVER_ARM], 0.0);
}

TEST(Calc21_Shear, MergeOfTheTwoFlagWords)
{
    struct Case {
        const char *what;
        uint32_t w_y, w_z;
        bool ran_y, ran_z;
        double links_y, links_z;
        int flags, flags2;
    };
    const Case cases[] = {
        {"minimum links in both", 2, 2, true, true, 1.5, 1.5, 0x800, 0},
        {"minimum links in y, z needs links", 2, 0, true, true, 1.5, 4.0, 0, 0},
        {"minimum links in y, z needs none", 2, 0, true, true, 1.5, 0.0, 0x800, 0},
        {"z alone", 0, 2, false, true, 0.0, 1.5, 0x800, 0},
        {"V_Rd,max exceeded in y", 9, 2, true, true, 0.0, 1.5, 0x200, 0},
        {"0.5 nu b_w d f_cd exceeded in z", 2, 9 | 1048576, true, true, 1.5, 0.0, 0x200, 32},
        {"0.5 nu b_w d f_cd exceeded in y, V_Rd,max in z", 9 | 1048576, 9, true, true, 0.0, 0.0, 0x200, 16},
        {"torsion failed in z", 0, 33, true, true, 1.0, 1.0, 0x400, 0},
        {"torsion not needed in both", 16, 16, true, true, 1.0, 1.0, 0x2000, 0},
        {"torsion not needed in one", 16, 0, true, true, 1.0, 1.0, 0, 0},
        {"interaction", 64 | 1, 0, true, true, 1.0, 1.0, 0x4000, 0},
        {"V_Rd,max raised", 131072, 131072, true, true, 1.0, 1.0, 0, 1},
        {"strut angle adapted", 512, 512, true, true, 1.0, 1.0, (int)0x80000000u, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Calc21_Result r{};
        r.shear_combined[0] = 7.0;
        r.shear_combined[1] = c.links_y;
        r.shear_combined[2] = c.links_z;
        r.torsion[0] = 3.0;
        r.torsion[4] = r.torsion[7] = 1.25; // torsion links of y and z
        Calc21_Merge_Shear_Flags(c.w_y, c.w_z, c.ran_y, c.ran_z, c.links_y, c.links_z, &r);
        EXPECT_EQ(r.flags, c.flags);
        EXPECT_EQ(r.flags2, c.flags2);
        EXPECT_EQ(r.shear_combined[0], (c.flags & 0x200) ? 0.0 : 7.0);
        // A direction whose shear or torsion check failed has its links (and
        // bars) marked failed; the other keeps its own.
        EXPECT_EQ(r.shear_combined[1], (c.w_y & 8) ? -1.0 : c.links_y);
        EXPECT_EQ(r.shear_combined[2], (c.w_z & 8) ? -1.0 : c.links_z);
        EXPECT_EQ(r.torsion[4], (c.w_y & 32) ? -1.0 : 1.25);
        EXPECT_EQ(r.torsion[7], (c.w_z & 32) ? -1.0 : 1.25);
        EXPECT_EQ(r.torsion[0], (c.flags & 0x400) ? 0.0 : 3.0);
    }
}

TEST(Calc21_Shear, EnvelopesAndTheirFailureMarks)
{
    // Start links 2 cm2/m raise the link envelope; a direction whose V_Rd,max
    // is exceeded (V_z 2000 kN on 30/50) marks links_envelope and the total
    // links failed. 2000 kN is above 0.5 nu b_w d f_cd (EN 1992-1-1, 6.2.2
    // (6)) of the C30/37 section, below 0.5 x 0.528 x 300 x 500 x 20 = 792
    // kN with d < 50 cm: the direction z names that bound and has its links
    // marked failed.
    Block block(0);
    Calc21_Block *b = block.b;
    Shear_Settings(b);
    b->start_links = 2.0;
    Shear_Rows(block, {{0.0, -60.0, 0.0, 0.0, 0.001, 0.0}});
    ASSERT_EQ(Calc21_Check_Driver(b, nullptr, 0), 0);
    EXPECT_GE(b->links_envelope, 2.0);
    EXPECT_GE(b->total_links_envelope, 2.0);

    Block over(0);
    Calc21_Block *o = over.b;
    Shear_Settings(o);
    Shear_Rows(over, {{0.0, -60.0, 0.0, 0.0, 2000.0, 0.0}});
    ASSERT_EQ(Calc21_Check_Driver(o, nullptr, 0), 0);
    EXPECT_EQ(o->results[0].flags & 0x200, 0x200);
    EXPECT_EQ(o->results[0].flags2 & (CALC21_FLAG2_UPPER_BOUND_Y | CALC21_FLAG2_UPPER_BOUND_Z),
              CALC21_FLAG2_UPPER_BOUND_Z);
    EXPECT_EQ(o->results[0].shear_combined[2], -1.0);
    EXPECT_EQ(o->links_envelope, -1.0);
    EXPECT_EQ(o->total_links_envelope, -1.0);
}
