// vev_chosen_links.cpp - links from shear and torsion, longitudinal torsion
// bars and transverse flange bars in the chapter "Gewählte Bewehrung"
// (contracts in vev_chosen_reinforcement.h).
#include <cmath>

#include "beton_ec2/querschnitt/model_125.h"
#include "itools/bar_diameter.h"
#include "report/vev_chosen_reinforcement.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

namespace {
const double SPACE = 0.3; // cm before a block of the chapter

// The provided value p of a quantity and, when a requirement r above 0.01
// exists, on a new line its comparison; otherwise after an arrow.
void _Verdict(FILE *stream, double p, double r, const char *symbol, const char *unit)
{
    if (r <= 0.01)
        Vev_Printf(stream, "  ê  ");
    else
        Vev_Printf(stream, "\n%sBewehrung ", LINE_PREFIX);
    Vev_Printf(stream, "vorh %s = %.2lf %s", symbol, p, unit);
    if (r > 0.01)
        Chosen_Required_Text(stream, p, r, symbol, unit);
}

// "î<diameter> " of a diameter choice; Format_Bar_Diameter answers a static
// buffer, so it is printed at once.
void _Diameter(FILE *stream, int index, double free_diameter, const char *after)
{
    Vev_Printf(stream, "î%s%s", Format_Bar_Diameter(index, free_diameter), after);
}
} // namespace

void Chosen_Links_And_Flanges(const Section_Model *m, const std::vector<Chosen_Comparison> &list, FILE *stream,
                              int level)
{
    const double *env = m->envelopes[LOAD_TABLE_COUNT].value;
    bool slab = m->section_type == SECTION_SLAB;
    const char *unit = slab ? "cm²/m²" : "cm²/m";

    // In uniaxial design the interface reinforcement counts with the links
    // from shear (the comparison's requirement).
    double interface = env[AMOUNT_JOINT];
    bool bond = m->uniaxial && std::fabs(interface) > 0.001;
    const char *with_bond = bond ? "(einschl. Verbund) " : "";
    double a_sbv = env[AMOUNT_LINKS_SHEAR];
    if (bond && a_sbv > -0.1 && a_sbv < interface)
        a_sbv = interface;
    double a_sbt = env[AMOUNT_LINKS_TORSION];
    // The verdict of a line: where its level writes it, and wherever it fails.
    auto verdict = [&](const Chosen_Comparison *c, const char *symbol, const char *verdict_unit) {
        if (Chosen_Written(c, level > 0))
            _Verdict(stream, c->provided, c->required, symbol, verdict_unit);
    };
    auto fails = [&](Chosen_Check check) {
        const Chosen_Comparison *c = Chosen_Find(list, check, 0);
        return c && c->fails;
    };

    // 15. The link block.
    bool shear_links = m->link_legs > 0 && (m->link_spacing > 0.01 || m->torsion_link_spacing > 0.01);
    bool torsion_links = m->torsion_link_spacing > 0.01;
    bool torsion_bars = m->torsion_bar_count > 0;
    if (shear_links || torsion_links || torsion_bars) {
        if (level == 2)
            Vev_Add_Space_Before(SPACE);
        Vev_Printf(stream, "%s╬_Schubbewehrung:\n", LINE_PREFIX);

        // 16. One line for two-legged links of a beam.
        bool combined = m->link_legs == 2 && !slab;
        if (combined) {
            Vev_Printf(stream, "%sBügelbewehrung ", LINE_PREFIX);
            if (a_sbv > 0.001) {
                Vev_Printf(stream, "aus Querkraft %s", with_bond);
                if (a_sbt > 0.001)
                    Vev_Printf(stream, "und aus Torsion ");
            } else if (a_sbt > 0.001) {
                Vev_Printf(stream, "aus Torsion ");
            }
            _Diameter(stream, m->link_diameter, m->link_free_diameter, " ");
            Vev_Printf(stream, "/ %.1lf cm", m->link_spacing);
            Vev_Printf(stream, ", 2-schnittig");
            verdict(Chosen_Find(list, CHOSEN_LINKS, 0), "a╬\\sb╬r", unit);
            Vev_Printf(stream, "\n");
        }

        // 17. Shear and torsion links on lines of their own: without the
        // combined line, at the detailed level, and a line that fails.
        const bool separate = !combined || level == 2;
        if (m->link_legs > 0 && m->link_spacing > 0.01 && (separate || fails(CHOSEN_SHEAR_LINKS))) {
            Vev_Printf(stream, "%sBügelbewehrung aus Querkraft %s", LINE_PREFIX, with_bond);
            _Diameter(stream, m->link_diameter, m->link_free_diameter, " ");
            Vev_Printf(stream, "/ %.1lf cm", m->link_spacing);
            Vev_Printf(stream, ", %d-schnittig", m->link_legs);
            verdict(Chosen_Find(list, CHOSEN_SHEAR_LINKS, 0), "a╬\\sbV╬r", unit);
            Vev_Printf(stream, "\n");
        }
        if (torsion_links && (separate || fails(CHOSEN_TORSION_LINKS))) {
            Vev_Printf(stream, "%sBügelbewehrung aus Torsion ", LINE_PREFIX);
            _Diameter(stream, m->torsion_link_diameter, m->torsion_link_free_diameter, " ");
            Vev_Printf(stream, "/ %.1lf cm", m->torsion_link_spacing);
            Vev_Printf(stream, ", 2-schnittig");
            verdict(Chosen_Find(list, CHOSEN_TORSION_LINKS, 0), "a╬\\sbT╬r", unit);
            Vev_Printf(stream, "\n");
        }

        // 18. Longitudinal torsion bars.
        if (torsion_bars) {
            Vev_Printf(stream, "%sLängsbewehrung aus Torsion ", LINE_PREFIX);
            Vev_Printf(stream, "%d x ", m->torsion_bar_count);
            _Diameter(stream, m->torsion_bar_diameter, m->torsion_bar_free_diameter, "");
            verdict(Chosen_Find(list, CHOSEN_TORSION_BARS, 0), "A╬\\sT╬r", "cm²");
            Vev_Printf(stream, "\n");
        }
    }

    // 19. Transverse bars of the flanges.
    if (m->flange_spacing[0] > 0.01 || m->flange_spacing[1] > 0.01) {
        if (level > 0)
            Vev_Add_Space_Before(SPACE);
        Vev_Printf(stream, "%s╬_Querbewehrung im Gurt:\n", LINE_PREFIX);
        const char *lead[2] = {"oben: ", "unten: "};
        const char *symbol[2] = {"a╬\\sfo╬r", "a╬\\sfu╬r"};
        for (int i = 0; i < 2; ++i) {
            if (m->flange_spacing[i] <= 0.01)
                continue;
            Vev_Printf(stream, "%s", lead[i]);
            _Diameter(stream, m->flange_diameter[i], m->flange_free_diameter[i], " ");
            Vev_Printf(stream, "/ %.1lf cm", m->flange_spacing[i]);
            verdict(Chosen_Find(list, CHOSEN_FLANGE, i), symbol[i], unit);
            Vev_Printf(stream, "\n");
        }
    }
}
