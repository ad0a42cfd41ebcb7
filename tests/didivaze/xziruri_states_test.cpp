// The gradients of strain fields, which the engine keeps for the last few
// fields asked for: every answer is the one std::hypot and std::atan2 give
// for that very field, whatever was asked before it (the signs of zeros,
// values met again after others, NaN).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/didivaze/xziruri_fixture.h"

namespace {

using States = ziruri_test::Engine;

uint64_t Bits(double x)
{
    return std::bit_cast<uint64_t>(x);
}

TEST_F(States, KeptGradientsAsComputedAnew)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double tiny = std::numeric_limits<double>::denorm_min();
    // Each field next to ones that differ only a little from it, and the
    // whole run twice, so that every field is asked for again after others.
    const std::vector<Ziruri_Linear_Field> fields = {
        {0.0, 0.0, 0.0},  {0.0, -0.0, 0.0}, {0.0, 0.0, -0.0}, {0.0, -0.0, -0.0}, {0.0, 1.0, 0.0},
        {0.0, 1.0, -0.0}, {5.0, 1.0, 0.0},  {0.0, -1.0, 0.0}, {0.0, -1.0, -0.0}, {0.0, 3.0, 4.0},
        {0.0, 4.0, 3.0},  {0.0, 3.0, 4.0},  {0.0, tiny, 0.0}, {0.0, 0.0, tiny},  {0.0, nan, 0.0},
        {0.0, inf, nan},  {0.0, -inf, 1.0}, {0.0, 3.0, 4.0}};
    for (int pass = 0; pass < 2; pass++) {
        for (const Ziruri_Linear_Field &f : fields) {
            const double k_ref = std::hypot(f.ky, f.kz);
            const double phi_ref = f.ky != 0.0 || f.kz != 0.0 ? std::atan2(f.kz, f.ky) : 0.0;
            double k = 0.0, phi = 0.0;
            Ziruri_Field_Direction(f, &k, &phi);
            EXPECT_EQ(Bits(k), Bits(k_ref)) << f.ky << " " << f.kz;
            EXPECT_EQ(Bits(phi), Bits(phi_ref)) << f.ky << " " << f.kz;
            const Ziruri_Strain_State state = Ziruri_Field_State(f, 0.25);
            EXPECT_EQ(Bits(state.k), Bits(k_ref)) << f.ky << " " << f.kz;
            EXPECT_EQ(Bits(state.theta), Bits(phi_ref)) << f.ky << " " << f.kz;
            EXPECT_EQ(Bits(state.e0), Bits(f.e0));
            EXPECT_EQ(state.lambda, 0.25);
        }
    }
}

} // namespace
