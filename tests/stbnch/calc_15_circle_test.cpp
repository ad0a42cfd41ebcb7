// calc_15_circle_test.cpp - circles and rings in the section calculation:
// the bar rings handed to the engine, a design checked by the safety check
// of its own reinforcement, the lever arm of a ring without compression
// zone, and the clean-up of negligible areas.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_section_internal.h"
#include "tests/stbnch/calc_15_section_fixture.h"

using calc15_test::Calc15_Section_Test;

namespace {

// A circle (inner radius 0) or ring of outer radius r [cm], bars 5 cm from
// the faces.
void Circle(Calc15_Block *b, double r, double r_i)
{
    b->section_kind = 3;
    b->dim_h = r;
    b->dim_hf = r_i;
    b->dim_b = 0.0;
    b->axis_dist_1 = b->axis_dist_2 = 5.0;
    b->concrete_area = std::numbers::pi * (r * r - r_i * r_i) * 0.0001;
}

} // namespace

// 32 outer bars; an inner ring of trunc(32 A_in / A_out) bars (at most 32)
// comes first when the section is a ring with inner reinforcement.
TEST_F(Calc15_Section_Test, BarRingsOfCirclesAndRings)
{
    const struct {
        double r_i, a_out, a_in;
        int bars;
    } cases[] = {
        {0.0, 16.0, 8.0, 32},     // full circle: no inner ring
        {15.0, 16.0, 0.00001, 32}, // no inner reinforcement
        {15.0, 16.0, 16.0, 64},
        {15.0, 16.0, 8.0, 48},
        {15.0, 16.0, 16.0005, 64}, // slightly more inside: still 32 inner bars
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a_in);
        Circle(b, 30.0, c.r_i);
        Strip_Init_Section(&section);
        ASSERT_EQ(Brand_Build_Std_Section(&section, 3, 30.0, 0.0, c.r_i, 0.0, 0.0, 0.0, 5.0, 5.0, -1.0,
                                          &b->materials),
                  1);
        Calc15_Run run{};
        run.block = b;
        run.section = &section;
        run.positions = 2;
        run.n_dir = 1;
        Calc15_Place_Bars(&run, 0, c.a_out, c.a_in);
        ASSERT_EQ(run.n_bars, c.bars);
        const int inner = c.bars - 32;
        double sum_in = 0.0, sum_out = 0.0;
        for (int j = 0; j < run.n_bars; ++j)
            (j < inner ? sum_in : sum_out) += CALC15_LAYER_AREA[j];
        EXPECT_NEAR(sum_out, c.a_out, 1e-12);
        EXPECT_NEAR(sum_in, inner > 0 ? c.a_in : 0.0, 1e-12);
        // Outer bar 8 at the bottom of the ring (sin(pi/2)), bar 24 at the top.
        const double centre = section.axis_depth;
        EXPECT_NEAR(CALC15_LAYER_DEPTH[inner + 8], centre + 0.25, 1e-12);
        EXPECT_NEAR(CALC15_LAYER_DEPTH[inner + 24], centre - 0.25, 1e-12);
        EXPECT_NEAR(section.top_bar_depth, centre - 0.25, 1e-12);
        EXPECT_NEAR(section.bottom_bar_depth, centre + 0.25, 1e-12);
    }
}

// The design of a full circle (r = 25 cm) for (-300, 150) is checked with
// its own bars: load factor 1.
TEST_F(Calc15_Section_Test, CircleDesignCarriesItsForces)
{
    Circle(b, 25.0, 0.0);
    Rows({{-300.0, 150.0}});
    ASSERT_EQ(Calculate(), 0);
    const double a_out = Row(0).as_bottom;
    EXPECT_EQ(Row(0).flags & CALC15_FAILURE_MASK, 0);
    EXPECT_GT(a_out, 1.0);
    EXPECT_EQ(Row(0).as_top, 0.0);
    EXPECT_EQ(Result().design_as[0], a_out);
    EXPECT_GT(Row(0).compression_width, 0.0);
    EXPECT_LE(Row(0).compression_width, 50.0);

    TearDown();
    SetUp();
    Circle(b, 25.0, 0.0);
    b->calc_kind = 1;
    b->work_as[0] = a_out * 0.0001;
    b->work_as[1] = 0.0;
    Rows({{-300.0, 150.0}});
    ASSERT_EQ(Calculate(), 0);
    EXPECT_NEAR(Row(0).load_factor, 1.0, 0.01);
}

// A ring in centric tension has no compression zone: z = I / S of the half
// ring, 3 pi (r^4 - r_i^4) / (8 (r^3 - r_i^3)) = 37.867 cm for r = 30,
// r_i = 15, over d = r.
TEST_F(Calc15_Section_Test, RingWithoutCompressionZoneTakesTheElasticLever)
{
    Circle(b, 30.0, 15.0);
    Rows({{500.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    const Calc15_Result_Row &r = Row(0);
    EXPECT_EQ(r.flags & CALC15_FAILURE_MASK, 0);
    EXPECT_EQ(r.flags & CALC15_NO_COMPRESSION_ZONE, CALC15_NO_COMPRESSION_ZONE);
    const double z = 3.0 * std::numbers::pi * (std::pow(30.0, 4) - std::pow(15.0, 4)) / (8.0 * (std::pow(30.0, 3) - std::pow(15.0, 3)));
    EXPECT_NEAR(z, 37.867, 0.001);
    EXPECT_EQ(r.d_eff, 30.0);
    EXPECT_NEAR(r.lever_ratio, z / 30.0, 1e-12);
}

// After the minimum rules an area in (0, 0.05) opposite one of at least
// 0.05 cm2 is dropped.
TEST_F(Calc15_Section_Test, NegligibleAreaOppositeARealOneIsDropped)
{
    Rows({{0.0, 0.0}});
    Calc15_Run run{};
    run.block = b;
    run.section = &section;
    run.new_code = true;
    run.positions = 2;
    const struct {
        double bottom, top, want_bottom, want_top;
    } cases[] = {
        {2.0, 0.03, 2.0, 0.0},
        {0.03, 2.0, 0.0, 2.0},
        {0.05, 0.049, 0.05, 0.0},
        {0.04, 0.04, 0.04, 0.04},
        {2.0, 0.0, 2.0, 0.0},
    };
    for (const auto &c : cases) {
        Calc15_Result_Row *r = &b->results[0];
        r->as_bottom = c.bottom;
        r->as_top = c.top;
        Calc15_Minimum_Reinforcement(&run, 0);
        EXPECT_EQ(r->as_bottom, c.want_bottom) << c.bottom << " / " << c.top;
        EXPECT_EQ(r->as_top, c.want_top) << c.bottom << " / " << c.top;
        EXPECT_FALSE(std::signbit(r->as_bottom) || std::signbit(r->as_top));
    }
}
