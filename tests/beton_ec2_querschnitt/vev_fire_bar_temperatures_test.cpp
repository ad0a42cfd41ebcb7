// vev_fire_bar_temperatures_test.cpp - the control list of single-bar
// temperatures of the fire-design chapter: each layer lists the bars the
// hot design computed with their own temperatures, and no bar that was not
// computed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beton_ec2/querschnitt/fire_result.h"
#include "beton_ec2/querschnitt/result_store.h"
#include "beton_ec2/querschnitt/vev_fire_bar_temperatures.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {

class Fire_Bar_Temperatures : public Report_Test {
  protected:
    Model_Ptr m = Bending_Rectangle();

    // The layer records as the hot design leaves them: the computed bars
    // bottom first, counted as the design's transfer counts them, and a
    // stale 0.0 after them in every record.
    void Computed(int average_bottom, int average_top, const std::vector<double> &bars)
    {
        m->fire_average[0] = average_bottom;
        m->fire_average[1] = average_top;
        Run_Block &run = m->run_block;
        run.counts[RUN_COUNT_BARS] = static_cast<int>(bars.size());
        int counts[2] = {};
        Fire_Layer_Bar_Counts(average_bottom, average_top, run.counts[RUN_COUNT_BARS], counts);
        size_t next = 0;
        for (int layer = 0; layer < 2; ++layer) {
            double *record = run.groups[1 + layer];
            for (int k = 0; k < RUN_GROUP_VALUES - RUN_GROUP_BAR_FIRST; ++k)
                record[RUN_GROUP_BAR_FIRST + k] = k < counts[layer] ? bars[next++] : 0.0;
        }
    }
    std::string List()
    {
        return Text_Of([&](FILE *s) { Vev_Fire_Bar_Temperatures(s, *m); });
    }
};

} // namespace

// The 30 x 60 cm section exposed on four faces for R 90 (the isotherm
// case of the example rechteck_brand): without numbers of bars to average
// the design computes one bar per layer, 653.3 degrees C at the top and
// 606.5 at the bottom; with 3 and 2 bars to average each bar of the layer
// has its own temperature.
TEST_F(Fire_Bar_Temperatures, EveryLayerListsItsComputedBarsOnly)
{
    struct Case {
        const char *what;
        int average_bottom, average_top;
        std::vector<double> bars; // bottom first
        std::string top, bottom;  // the two rows
    } cases[] = {
        {"no numbers given", 0, 0, {606.5, 653.3}, " oben (1) ╬tT╬\\s1╬r = 653.3°\n",
         " unten (1) ╬tT╬\\s1╬r = 606.5°\n"},
        {"numbers given",
         3,
         2,
         {612.4, 540.2, 612.4, 655.0, 650.1},
         " oben (2) ╬tT╬\\s1╬r = 655.0°, T╬\\s2╬r = 650.1°\n",
         " unten (3) ╬tT╬\\s1╬r = 612.4°, T╬\\s2╬r = 540.2°, T╬\\s3╬r = 612.4°\n"},
        {"no bars computed", 0, 0, {}, " \n", " \n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Computed(c.average_bottom, c.average_top, c.bars);
        const std::string text = List();
        EXPECT_EQ(text, " Zur Kontrolle: Temperaturen der Einzelstäbe einer Linienbewehrung:\n " + c.top + " " + c.bottom);
        EXPECT_EQ(text.find("= 0.0°"), std::string::npos) << text;
    }
}
