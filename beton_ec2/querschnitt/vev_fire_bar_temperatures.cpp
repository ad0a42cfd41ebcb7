// vev_fire_bar_temperatures.cpp - the control list of single-bar
// temperatures of the fire-design chapter.
#include "beton_ec2/querschnitt/vev_fire_bar_temperatures.h"

#include <algorithm>

#include "beton_ec2/querschnitt/fire_result.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/result_store.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

namespace {

constexpr int BARS_PER_RECORD = 10; // single-bar temperatures of a layer record

void Bar(FILE *s, int k, double t)
{
    Vev_Printf(s, "T╬\\s%d╬r = %.1lf°", k, t);
}

} // namespace

// Reads the run block and computes no temperature itself, so a fire design must have filled the
// block first; Vev_Fire_Design does that through Design_Combination before Hot_Design calls this.
void Vev_Fire_Bar_Temperatures(FILE *s, const Section_Model &m)
{
    const Run_Block &run = m.run_block;
    if (m.uniaxial && m.section_type != SECTION_CIRCLE) {
        Vev_Printf(s, "%sZur Kontrolle: Temperaturen der Einzelstäbe einer Linienbewehrung:\n", LINE_PREFIX);
        // Only the bars the design computed: with no numbers of bars to
        // average, one bar a layer.
        int counts[2] = {0, 0};
        Fire_Layer_Bar_Counts(m.fire_average[0], m.fire_average[1], run.counts[RUN_COUNT_BARS], counts);
        // The counts come bottom first and the report wants top first, so the rows swap both
        // together: "oben" pairs record 2 with counts[1], "unten" record 1 with counts[0].
        // Changing one without the other prints a layer with the wrong number of bars.
        const struct {
            const char *name;
            int record, count;
        } rows[2] = {{"oben", 2, counts[1]}, {"unten", 1, counts[0]}};
        for (const auto &r : rows) {
            const int n = std::min(r.count, BARS_PER_RECORD);
            const double *law = run.groups[r.record];
            Vev_Printf(s, "%s ", LINE_PREFIX);
            if (n > 0)
                Vev_Printf(s, "%s (%d) ╬t", r.name, n);
            for (int k = 0; k < n; ++k) {
                Bar(s, k + 1, law[RUN_GROUP_BAR_FIRST + k]);
                if (k + 1 < n) {
                    Vev_Printf(s, ", ");
                    // Breaks after the sixth bar only if at least two bars follow, so that a
                    // single one never stands alone: 7 bars stay on one line, 8 are split into 6
                    // and 2.
                    if ((k + 1) % 6 == 0 && n - (k + 1) >= 2)
                        Vev_Printf(s, "\n%s ╬t", LINE_PREFIX);
                }
            }
            Vev_Printf(s, "\n");
        }
    } else if (!m.uniaxial && m.section_type == SECTION_RECTANGLE && m.reinforcement_variant == 0) {
        Vev_Printf(s, "%sZur Kontrolle: Temperaturen der Einzelstäbe einer Bewehrungsgruppe:\n", LINE_PREFIX);
        // Group g lies in record 1 + g, hence one group less than RESULT_GROUP_COUNT.
        for (int g = 0; g < std::min(m.group_count, RESULT_GROUP_COUNT - 1); ++g) {
            const double *law = run.groups[1 + g];
            Vev_Printf(s, "%s Grp. %d ╬t", LINE_PREFIX, g + 1);
            for (int k = 0; k < BARS_PER_RECORD; ++k) {
                Bar(s, k + 1, law[RUN_GROUP_BAR_FIRST + k]);
                if (k < BARS_PER_RECORD - 1)
                    Vev_Printf(s, ", ");
                // Ten bars are laid out as 3, 3 and 4.
                if (k == 2 || k == 5)
                    Vev_Printf(s, "\n%s ╬t", LINE_PREFIX);
            }
            Vev_Printf(s, "\n");
        }
    }
}
