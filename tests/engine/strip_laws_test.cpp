// Stress-strain laws of the strip engine at single strains; values worked
// out by hand from the law definitions (EN 1992-1-1, 3.1.7 and 3.2.7).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/strip_laws.h"
#include "engine/strip_section.h"
#include "tests/support/global_state.h"

namespace {

Strip_Section Default_Section()
{
    static Strip_Section section; // zeroed once, as callers allocate it
    Strip_Init_Section(&section);
    return section;
}

} // namespace

// Every test starts from the engine's globals at program start.
using StripLaws = Strip_Engine_Test;

TEST_F(StripLaws, ConcreteLawTable)
{
    Strip_Concrete_Law plain = Default_Section().concrete; // fcd 17500, eps_c2 -0.002, n 2
    Strip_Concrete_Law pre = plain;
    pre.pre_strain = -0.0005;
    Strip_Concrete_Law tension = plain;
    tension.fctd = 2000.0;
    tension.eps_ct = 0.0001;
    tension.eps_ct_limit = 0.00015;
    Strip_Concrete_Law sargin = plain;
    sargin.law_type = 1;
    sargin.exponent = 2.2;

    struct Row {
        const char *what;
        const Strip_Concrete_Law *law;
        double strain;
        double stress;
    } rows[] = {
        {"zero strain", &plain, 0.0, 0.0},
        {"parabola at eta 0.5: 1 - 0.5^2 = 0.75", &plain, -0.001, -0.75 * 17500.0},
        {"at eps_c2", &plain, -0.002, -17500.0},
        {"plateau without a cut beyond eps_cu", &plain, -0.010, -17500.0},
        {"tension without tensile strength", &plain, 0.0003, 0.0},
        {"pre-strain: evaluated at -0.0002, 1 - 0.9^2 = 0.19", &pre, 0.0003, -0.19 * 17500.0},
        {"tension line half way", &tension, 0.00005, 1000.0},
        {"tension plateau", &tension, 0.00012, 2000.0},
        {"beyond the tension limit", &tension, 0.0002, 0.0},
        {"Sargin reaches fcd at eps_c2", &sargin, -0.002, -17500.0},
        // Sargin at eta 0.5, k 2.2: 0.5 * 1.7 / 1.1 = 0.772727...
        {"Sargin at eta 0.5", &sargin, -0.001, -17500.0 * 0.5 * 1.7 / 1.1},
    };
    for (const Row &r : rows)
        EXPECT_NEAR(Strip_Concrete_Stress(r.law, r.strain), r.stress, 1e-9) << r.what;
}

TEST_F(StripLaws, SteelLawTable)
{
    Strip_Section s = Default_Section(); // fy 500000, Es 2.1e8, k 1, eps_u 0.005
    Strip_Steel_Law plain = s.steel_top;
    Strip_Steel_Law hardening = plain;
    hardening.k = 1.08;
    hardening.eps_u = 0.025;
    Strip_Steel_Law degenerate = plain;
    degenerate.eps_u = 500000.0 / 2.1e8; // limit strain equal to the yield strain
    degenerate.k = 1.1;
    Strip_Steel_Law displacing = plain;
    displacing.deduct_concrete = 1;
    double eps_y = 500000.0 / 2.1e8;

    struct Row {
        const char *what;
        const Strip_Steel_Law *law;
        const Strip_Concrete_Law *concrete;
        double strain;
        double stress;
    } rows[] = {
        {"zero strain", &plain, nullptr, 0.0, 0.0},
        {"elastic", &plain, nullptr, 0.001, 210000.0},
        {"yielded, flat line", &plain, nullptr, 0.003, 500000.0},
        {"compression yielded", &plain, nullptr, -0.01, -500000.0},
        {"hardening at eps_u: k fy", &hardening, nullptr, 0.025, 1.08 * 500000.0},
        {"hardening continues beyond eps_u", &hardening, nullptr, 0.05,
         500000.0 + 500000.0 * 0.08 / (0.025 - eps_y) * (0.05 - eps_y)},
        {"degenerate law is unbounded", &degenerate, nullptr, 0.01, STRIP_UNBOUNDED},
        {"degenerate law in compression keeps fy (k_c 1)", &degenerate, nullptr, -0.01, -500000.0},
        {"bar displaces concrete: -420000 + 17500", &displacing, &s.concrete, -0.002, -402500.0},
        {"no concrete law given: nothing deducted", &displacing, nullptr, -0.002, -420000.0},
    };
    for (const Row &r : rows)
        EXPECT_NEAR(Strip_Steel_Stress(r.law, r.concrete, r.strain), r.stress, 1e-6) << r.what;

    // The yield test rounds |s| - fy to 2 decimals: 0.004 kN/m2 above fy is
    // still elastic, 0.006 is yielded.
    double just_below = (500000.0 + 0.004) / 2.1e8;
    double just_above = (500000.0 + 0.006) / 2.1e8;
    EXPECT_NEAR(Strip_Steel_Stress(&plain, nullptr, just_below), 500000.004, 1e-6);
    EXPECT_EQ(Strip_Steel_Stress(&plain, nullptr, just_above), 500000.0);
}

// The prepared law forms fy/Es and the slope of the hardening line before;
// its stresses must be those of the plain law to the bit, on both sides of
// every branch edge (the rounded yield test, the limit strains, 0) and for
// the degenerate and the displacing law.
TEST_F(StripLaws, PreparedSteelLawGivesTheSameBits)
{
    Strip_Section s = Default_Section();
    Strip_Steel_Law hardening = s.steel_top;
    hardening.k = 1.08;
    hardening.eps_u = 0.025;
    Strip_Steel_Law design = s.steel_top; // fyd = 500/1.15 MPa, Es 200 GPa
    design.fy = design.fy_c = 500000.0 / 1.15;
    design.es = design.es_c = 2.0e8;
    design.k = 1.0817;
    design.eps_u = 0.025;
    design.k_c = 1.05;
    design.eps_uc = -0.05;
    Strip_Steel_Law degenerate = s.steel_top;
    degenerate.eps_u = 500000.0 / 2.1e8;
    degenerate.k = 1.1;
    Strip_Steel_Law displacing = design;
    displacing.deduct_concrete = 1;
    const Strip_Steel_Law *laws[] = {&s.steel_top, &hardening, &design, &degenerate, &displacing};
    const double edges[] = {0.0, 500000.004 / 2.1e8, 500000.006 / 2.1e8, 500000.0 / 2.1e8,
                            500000.0 / 1.15 / 2.0e8, 0.002, 0.0035, 0.005, 0.0123, 0.025, 0.05, 0.06};
    for (int l = 0; l < 5; ++l) {
        const Strip_Steel_Law *law = laws[l];
        Strip_Prepared_Steel_Law prepared = Strip_Prepare_Steel_Law(law);
        for (double edge : edges) {
            for (double strain : {edge, -edge, std::nextafter(edge, 1.0), std::nextafter(edge, -1.0),
                                  edge * 0.999, -edge * 1.001}) {
                double plain = Strip_Steel_Stress(law, &s.concrete, strain);
                double fast = Strip_Prepared_Steel_Stress(&prepared, &s.concrete, strain);
                EXPECT_EQ(std::bit_cast<uint64_t>(fast), std::bit_cast<uint64_t>(plain))
                    << "law " << l << " strain " << strain;
            }
        }
    }
    // A hand value through the prepared law: 0.01 on the hardening line,
    // fy + fy (k - 1) / (eps_u - eps_y) (0.01 - eps_y).
    Strip_Prepared_Steel_Law prepared = Strip_Prepare_Steel_Law(&hardening);
    double eps_y = 500000.0 / 2.1e8;
    EXPECT_NEAR(Strip_Prepared_Steel_Stress(&prepared, nullptr, 0.01),
                500000.0 + 500000.0 * 0.08 / (0.025 - eps_y) * (0.01 - eps_y), 1e-6);
}
