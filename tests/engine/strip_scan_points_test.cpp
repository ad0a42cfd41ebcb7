// The kept grid points of the boundary scan: a design on a section that
// differs from the one before in any input of the scan gives the bits it
// gives with nothing kept, and a repeated design the bits of the first.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/strip_area_design.h"
#include "engine/strip_design_iterations.h"
#include "strip_fixture.h"
#include "tests/support/global_state.h"

using namespace strip_test;

namespace {

// The C30/37 rectangle with both bar rows as layers, a tension branch
// (fctd 1.0 N/mm2 up to 0.05 per mille, nothing beyond 0.1 per mille), and
// a second strip below the first so that every strip table entry in use is
// read.
void Base_Section(Strip_Section *s)
{
    Make_Rectangle(s, true);
    s->strip_count = 2;
    s->strip_bottom[0] = 0.2;
    s->strip_top[1] = 0.2;
    s->strip_bottom[1] = h;
    s->width_top[1] = s->width_bottom[1] = s->width_at_zero[1] = b;
    s->width_slope[1] = 0.0;
    s->concrete.fctd = 1000.0;
    s->concrete.eps_ct = 0.00005;
    s->concrete.eps_ct_limit = 0.0001;
    s->design_flags = 0;
}

struct Outcome {
    int code;
    Strip_Design_Result r;
};

// Designs for a positive and a negative moment (the working section and
// the turned one). The areas of the positive moment's design must be those
// the two-area design gives, without kept points, at the bar strains of
// its state (factor 1).
std::vector<Outcome> Design(const Strip_Section &s)
{
    std::vector<Outcome> out;
    for (double m : {420.0, -380.0}) {
        STRIP_WORK_SECTION = s;
        STRIP_WORK_SECTION.design_flags = 0;
        Outcome o{};
        o.code = Strip_Design_Boundary_Scan(&o.r, -1500.0, m, 1.0);
        out.push_back(o);
        if (m > 0.0 && o.code == 0) {
            double nc = 0.0, mc = 0.0, a1 = 0.0, a2 = 0.0;
            Strip_Two_Area_Design_At(&s, m, -1500.0, o.r.eps_top_bar, o.r.eps_bottom_bar, &nc, &mc, &a1, &a2);
            EXPECT_EQ(std::memcmp(&a1, &o.r.area_top, sizeof a1), 0) << a1 << " " << o.r.area_top;
            EXPECT_EQ(std::memcmp(&a2, &o.r.area_bottom, sizeof a2), 0) << a2 << " " << o.r.area_bottom;
        }
    }
    return out;
}

bool Same_Bits(const std::vector<Outcome> &a, const std::vector<Outcome> &b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        const Strip_Design_Result &x = a[i].r;
        const Strip_Design_Result &y = b[i].r;
        for (auto field : {&Strip_Design_Result::area_top, &Strip_Design_Result::area_bottom,
                           &Strip_Design_Result::eps_top, &Strip_Design_Result::eps_bottom,
                           &Strip_Design_Result::eps_top_bar, &Strip_Design_Result::eps_bottom_bar,
                           &Strip_Design_Result::safety_factor}) {
            if (std::memcmp(&(x.*field), &(y.*field), sizeof(double)) != 0)
                return false;
        }
        if (a[i].code != b[i].code)
            return false;
    }
    return true;
}

} // namespace

using StripScanPoints = Strip_Engine_Test;

TEST_F(StripScanPoints, EveryInputOfTheScanRenewsTheKeptPoints)
{
    struct Change {
        std::string name;
        std::function<void(Strip_Section *)> apply;
    };
    const std::vector<Change> changes = {
        {"height and lower strip", [](Strip_Section *s) { s->height = s->strip_bottom[1] = 0.55; }},
        {"axis", [](Strip_Section *s) { s->axis_depth = 0.22; }},
        {"top bar depth", [](Strip_Section *s) { s->top_bar_depth = 0.06; }},
        {"bottom bar depth", [](Strip_Section *s) { s->bottom_bar_depth = 0.44; }},
        {"fcd", [](Strip_Section *s) { s->concrete.fcd = 20000.0; }},
        {"eps_cu", [](Strip_Section *s) { s->concrete.eps_cu = -0.003; }},
        {"eps_c2", [](Strip_Section *s) { s->concrete.eps_c2 = -0.0022; }},
        {"exponent", [](Strip_Section *s) { s->concrete.exponent = 1.75; }},
        {"fctd", [](Strip_Section *s) { s->concrete.fctd = 3000.0; }},
        {"eps_ct", [](Strip_Section *s) { s->concrete.eps_ct = 0.00008; }},
        {"eps_ct_limit", [](Strip_Section *s) { s->concrete.eps_ct_limit = 0.0003; }},
        {"pre_strain", [](Strip_Section *s) { s->concrete.pre_strain = -0.0002; }},
        {"Sargin curve", [](Strip_Section *s) { s->concrete.law_type = 1; }},
        {"top bar fy_c", [](Strip_Section *s) { s->steel_top.fy_c = 300000.0; }},
        {"bottom bar eps_u", [](Strip_Section *s) { s->steel_bottom.eps_u = 0.003; }},
        {"bottom bar fy", [](Strip_Section *s) { s->steel_bottom.fy = 380000.0; }},
        {"bottom bar Es", [](Strip_Section *s) { s->steel_bottom.es = 1.9e8; }},
        {"layer fy", [](Strip_Section *s) { s->steel_layers.fy = 400000.0; }},
        {"layers displace concrete", [](Strip_Section *s) { s->steel_layers.deduct_concrete = 1; }},
        {"layer count", [](Strip_Section *s) { s->layer_count = 1; }},
        {"second layer area", [](Strip_Section *s) { s->layer_area[1] = 2.0 * As_bottom; }},
        {"first layer depth", [](Strip_Section *s) { s->layer_depth[0] = 0.07; }},
        {"strip count", [](Strip_Section *s) { s->strip_count = 1; }},
        {"lower strip bottom", [](Strip_Section *s) { s->strip_bottom[1] = 0.48; }},
        {"lower strip width", [](Strip_Section *s) { s->width_at_zero[1] = 0.25; }},
        {"upper strip slope", [](Strip_Section *s) { s->width_slope[0] = 0.4; }},
        {"upper strip top", [](Strip_Section *s) { s->strip_top[0] = 0.02; }},
    };

    Strip_Section base{};
    Base_Section(&base);
    Strip_Forget_Scan_Points();
    const std::vector<Outcome> base_cold = Design(base);
    ASSERT_EQ(base_cold[0].code, 0);
    ASSERT_EQ(base_cold[1].code, 0);
    EXPECT_TRUE(Same_Bits(Design(base), base_cold)) << "the same section again";

    for (const Change &c : changes) {
        SCOPED_TRACE(c.name);
        Strip_Section changed = base;
        c.apply(&changed);
        Design(base); // keeps the base section's points
        const std::vector<Outcome> after_base = Design(changed);
        Strip_Forget_Scan_Points();
        const std::vector<Outcome> cold = Design(changed);
        EXPECT_FALSE(Same_Bits(cold, base_cold)) << "the change must matter to the scan";
        EXPECT_TRUE(Same_Bits(after_base, cold));
        // And back: the base section is not served the changed points.
        EXPECT_TRUE(Same_Bits(Design(base), base_cold));
    }
}

TEST_F(StripScanPoints, CombinationsOnOneSectionGiveTheBitsOfFreshScans)
{
    // Many forces on one section: the kept points (grid, bisections and
    // refinements of every scan) are met again and again.
    Strip_Section base{};
    Base_Section(&base);
    std::vector<Strip_Design_Result> kept, fresh;
    std::vector<int> kept_code, fresh_code;
    for (int pass = 0; pass < 2; ++pass) {
        Strip_Forget_Scan_Points();
        for (int k = 0; k < 60; ++k) {
            double n = -2400.0 + 40.0 * k;
            double m = (k % 2 ? -1.0 : 1.0) * (60.0 + 7.0 * k);
            if (pass == 1)
                Strip_Forget_Scan_Points();
            STRIP_WORK_SECTION = base;
            STRIP_WORK_SECTION.design_flags = 0;
            Strip_Design_Result r{};
            int code = Strip_Design_Boundary_Scan(&r, n, m, 1.0);
            (pass == 0 ? kept : fresh).push_back(r);
            (pass == 0 ? kept_code : fresh_code).push_back(code);
        }
    }
    int designed = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept_code[i], fresh_code[i]);
        designed += fresh_code[i] == 0;
        EXPECT_TRUE(Same_Bits({{kept_code[i], kept[i]}}, {{fresh_code[i], fresh[i]}}));
    }
    EXPECT_GT(designed, 30); // most of the forces have a design
}
