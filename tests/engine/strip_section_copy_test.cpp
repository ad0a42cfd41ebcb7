// The work copy of a strip section: every field but the strip and layer
// tables, and of those the entries in use; the rest of the target's tables
// stays as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/strip_section.h"
#include "tests/support/global_state.h"

namespace {

// A section whose every byte differs from the target's pattern.
void Fill(Strip_Section *s, unsigned char pattern)
{
    std::memset(s, pattern, sizeof *s);
}

} // namespace

using StripSectionCopy = Strip_Engine_Test;

TEST_F(StripSectionCopy, FieldsAndTheEntriesInUse)
{
    static Strip_Section source;
    static Strip_Section target;
    struct Case {
        int strips, layers;
        bool whole; // counts outside the tables: the whole record
    } cases[] = {{2, 3, false}, {1, 0, false}, {64, 50, false}, {0, 3, true}, {65, 3, true}, {2, 51, true},
                 {2, -1, true}};
    for (const Case &c : cases) {
        Fill(&source, 0x11);
        Strip_Init_Section(&source); // scalars, laws and entry 0 of the strips
        source.strip_count = c.strips;
        source.layer_count = c.layers;
        source.design_flags = 5;
        source.steel_layers.deduct_concrete = 1;
        Fill(&target, 0xEE);
        Strip_Copy_Section(&target, &source);
        const auto *t = reinterpret_cast<const unsigned char *>(&target);
        const auto *s = reinterpret_cast<const unsigned char *>(&source);
        auto in_table = [&](const void *table, int used, std::size_t byte, int entries) {
            std::size_t begin = static_cast<const unsigned char *>(table) - s;
            return byte >= begin + used * sizeof(double) && byte < begin + entries * sizeof(double);
        };
        int wrong = 0;
        for (std::size_t i = 0; i < sizeof source; ++i) {
            bool unused = in_table(source.strip_top, c.strips, i, STRIP_MAX_STRIPS) ||
                          in_table(source.strip_bottom, c.strips, i, STRIP_MAX_STRIPS) ||
                          in_table(source.width_top, c.strips, i, STRIP_MAX_STRIPS) ||
                          in_table(source.width_bottom, c.strips, i, STRIP_MAX_STRIPS) ||
                          in_table(source.width_slope, c.strips, i, STRIP_MAX_STRIPS) ||
                          in_table(source.width_at_zero, c.strips, i, STRIP_MAX_STRIPS) ||
                          in_table(source.layer_area, c.layers, i, STRIP_MAX_LAYERS) ||
                          in_table(source.layer_depth, c.layers, i, STRIP_MAX_LAYERS);
            unsigned char expected = (unused && !c.whole) ? 0xEE : s[i];
            if (t[i] != expected)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0) << c.strips << " strips, " << c.layers << " layers";
    }
}
