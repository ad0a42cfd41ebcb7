// vev_fire_design.cpp - Vev_Fire_Design: the chapter of the calculated
// fire design (EN 1992-1-2, 4.2 and Annex B).
#include "beton_ec2/querschnitt/vev_fire_design.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "beton_ec2/querschnitt/calc_125_design.h"
#include "beton_ec2/querschnitt/calc_125_hot_material.h"
#include "beton_ec2/querschnitt/fire_result.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/result_store.h"
#include "beton_ec2/querschnitt/vev_fire_bar_temperatures.h"
#include "drawings/stress_strain_plot.h"
#include "drawings/vev_temperature_profile.h"
#include "platform/layout/vev_layout.h"
#include "report/vev_hot_section_lost.h"
#include "report/vev_markup.h"
#include "report/vev_material_properties.h"
#include "report/vev_text.h"
#include "stbnch/heat_solver.h"
#include "stbnch/hot_concrete_law.h"

namespace {

constexpr double RAD_TO_DEG = 57.29577951308232;

// Hands out a pointer into the model's run block, not a copy. Whoever keeps it, as Layer::law
// does, sees the values of the design that ran last, so the layers are collected after the design
// and used before another one.
const double *Law(const Section_Model &m, int record)
{
    return m.run_block.groups[record];
}

double Run_Value(const Section_Model &m, int index)
{
    return m.run_block.values[index];
}

// One reinforcement layer of the report: its letter (or group number), its
// hot-law record and its reference values.
struct Layer {
    // Twelve characters hold any 32-bit int in decimal with its terminator, so a group number is
    // never cut off.
    char name[12];
    const double *law;
    double f_yk, E_s;
};

// Fills `out` and returns the number of layers. The order is a contract with Material_Data and
// Plots: a circle gives outer, then inner if hollow; uniaxial design gives top at index 0 and
// bottom at index 1, two layers in any case; otherwise the groups follow in their own order.
// Record 1 goes with face 0 (bottom or outer), record 2 with face 1 (top or inner).
int Layers(const Section_Model &m, Layer out[RESULT_GROUP_COUNT])
{
    const bool circle = m.section_type == SECTION_CIRCLE;
    int n = 0;
    auto add = [&](const char *name, int record, int face) {
        // The limit is one below the array's size, the same as that of the group loop, since
        // record 0 is not a layer here and the highest record is 1 + g.
        if (n >= RESULT_GROUP_COUNT - 1)
            return;
        Layer &l = out[n++];
        std::snprintf(l.name, sizeof l.name, "%s", name);
        l.law = Law(m, record);
        l.f_yk = m.f_yk[face];
        l.E_s = m.E_s[face];
    };
    if (circle) {
        add("a", 1, 0);
        if (m.hollow)
            add("i", 2, 1);
    } else if (m.uniaxial) {
        add("o", 2, 1);
        add("u", 1, 0);
    } else {
        for (int g = 0; g < std::min(m.group_count, RESULT_GROUP_COUNT - 1); ++g) {
            char name[12];
            std::snprintf(name, sizeof name, "%d", g + 1);
            // Groups 1 and 2 take the two faces' reference values; the model
            // keeps no steel of a further group's own, which is the first
            // face's steel (that of the general section's bars).
            add(name, 1 + g, g < 2 ? g : 0);
        }
    }
    return n;
}

// Gives a reduction factor such as 300 / 500 = 0.600. A reference value of 0 or less gives 0, so
// that the list shows 0.000 and not the result of a division by zero.
double Ratio(double value, double reference)
{
    return reference > 0.0 ? value / reference : 0.0;
}

// The concrete a part designs with (RUN_FIRE_PART_CONCRETE); null when the
// section takes one concrete for all its parts.
const double *Part_Concrete(const Section_Model &m, int k)
{
    // Five values a part: temperature, reduction factor, strength and two strains. The strength is
    // printed without a change of sign and the strains without the factor 1000, unlike those of
    // the hot-law records. The temperature of part 0 serves as the switch for all parts: while it
    // is 0, no part has a concrete of its own, whatever its other values are.
    const double *v = m.run_block.values + RUN_FIRE_PART_CONCRETE + 5 * k;
    return m.run_block.values[RUN_FIRE_PART_CONCRETE] > 0.0 && v[0] > 0.0 ? v : nullptr;
}

// The parts of a T- or I-section, each reduced by the zone method (EN
// 1992-1-2, B.2) or the isotherm method (B.1) on its own heated faces:
// which faces were heated and what the part loses there. Nothing for other
// sections.
void Part_Lines(FILE *s, const Section_Model &m)
{
    const bool isotherm = m.fire_profile_method == 1;
    bool heading = false;
    for (int k = 0; k < 3; ++k) {
        const double *p = m.run_block.values + RUN_FIRE_PARTS + k * RUN_FIRE_PART_SIZE;
        // Written as a negated comparison so that a NaN counts as absent too. The heading waits
        // for the first part that is present; a section without parts therefore gets no line at
        // all.
        if (!(p[RUN_PART_PRESENT] > 0.5))
            continue;
        if (!heading) {
            Vev_Printf(s, "%sReduktion der Querschnittsteile (%s):\n", LINE_PREFIX,
                       isotherm ? "Isothermenmethode je Teil, EC 2-1-2, B.1" : "Zonenmethode je Teil, EC 2-1-2, B.2");
            heading = true;
        }
        // The faces are bits: 1 left, 2 right, 4 top, 8 bottom. The table below fixes the order of
        // the words, not the bits' values: 13 = 8 + 4 + 1 becomes "oben, unten, links". A part
        // with no bit set is still named, as not exposed.
        const int faces = static_cast<int>(p[RUN_PART_FACES]);
        Vev_Printf(s, "%s  %s: ", LINE_PREFIX, Vev_Fire_Part_Name(m.section_type, k));
        if (faces == 0) {
            Vev_Printf(s, "nicht beflammt\n");
            continue;
        }
        // The words in the order of the input log's exposure line.
        std::string words;
        static const struct {
            int bit;
            const char *word;
        } FACES[] = {{4, "oben"}, {8, "unten"}, {1, "links"}, {2, "rechts"}};
        for (const auto &f : FACES)
            if (faces & f.bit)
                words += (words.empty() ? "" : ", ") + std::string(f.word);
        if (isotherm) { // a_z: the depth of the critical isotherm on the part's line
            Vev_Printf(s, "beflammt %s; w = %.2lf cm, a╬\\z╬r = %.2lf cm\n", words.c_str(), p[RUN_PART_W],
                       p[RUN_PART_EDGE_ZONE]);
            // Under the web the bottom flange is the web's foot, heated
            // from below only.
            const double *foot = m.run_block.values + RUN_FIRE_UNDER_WEB;
            if (k == 2 && foot[0] > 0.5)
                Vev_Printf(s, "%s  %s unter dem Steg: beflammt unten; w = %.2lf cm, a╬\\z╬r = %.2lf cm\n",
                           LINE_PREFIX, Vev_Fire_Part_Name(m.section_type, k), foot[1], foot[2]);
        }
        else
            Vev_Printf(s,
                       "beflammt %s; w = %.2lf cm, k╬\\cm╬r = %.3lf (░╬\\cm╬r = %.1lf°C), ░╬\\cM╬r = %.1lf°C, "
                       "k╬\\cM╬r = %.3lf, a╬\\z╬r = %.2lf cm\n",
                       words.c_str(), p[RUN_PART_W], p[RUN_PART_K_MEAN], p[RUN_PART_THETA_MEAN], p[RUN_PART_THETA_M],
                       p[RUN_PART_K_M], p[RUN_PART_EDGE_ZONE]);
    }
}

// Step 5: the temperature and edge-zone lines.
void Zone_Lines(FILE *s, const Section_Model &m, const Vev_Profile_Settings &settings, const Vev_Profile_View &view,
                bool *profile_only_done)
{
    const bool circle = m.section_type == SECTION_CIRCLE;
    const int method = m.fire_profile_method;
    // A negative method means that no profile was computed. The edge zones then come from the
    // model's input fields and not from the run block, and the function ends here, since the
    // zones, the parts and point M below are results of a profile.
    if (method < 0) {
        if (circle)
            Vev_Printf(s, "%sstatisch unwirksame Betonrandzone: a╬\\za╬r = %.2lf cm\n", LINE_PREFIX, m.fire_a_bottom);
        else if (m.uniaxial) {
            Vev_Printf(s, "%sstatisch unwirksame Betonrandzone: a╬\\zo╬r = %.2lf cm, a╬\\zu╬r = %.2lf cm",
                       LINE_PREFIX, m.fire_a_top, m.fire_a_bottom);
            // A side zone of 0.001 cm or less counts as none and is left out; the same threshold
            // decides in the computed case below and in the choice of the heading line in
            // Hot_Design.
            if (m.fire_a_side > 0.001)
                Vev_Printf(s, ", a╬\\zs╬r = %.2lf cm", m.fire_a_side);
            Vev_Printf(s, "\n");
        } else {
            Vev_Printf(s,
                       "%sstatisch unwirksame Betonrandzone: a╬\\zo╬r = %.2lf cm, a╬\\zu╬r = %.2lf cm, "
                       "a╬\\zl╬r = %.2lf cm, a╬\\zr╬r = %.2lf cm\n",
                       LINE_PREFIX, m.fire_a_top, m.fire_a_bottom, m.fire_a_left, m.fire_a_right);
        }
        return;
    }
    if (m.fire_log_profile) {
        static const char *const curves[] = {" (Einheits-Temperaturzeitkurve)", " (Außenbrandkurve)",
                                             " (Hydrokarbon-Brandkurve)", " (ZTV-ING-Brandkurve)"};
        Vev_Printf(s, "%sTemperaturprofil:\n", LINE_PREFIX);
        // The curve's number is an index into the table above; a number outside 0 to 3 leaves the
        // name out instead of reading past the table.
        Vev_Printf(s, "%sNäherungsverfahren für instationären Wärmetransport%s\n", LINE_PREFIX,
                   m.fire_curve >= 0 && m.fire_curve < 4 ? curves[m.fire_curve] : "");
        Vev_Printf(s,
                   "%s╬SFinite-Volumen-Methode mit expliziter Zeitintegration unter Berücksichtigung nichtlinearer "
                   "Material- und Randbedingungen\n",
                   LINE_PREFIX);
        Vev_Printf(s, "%s╬STemperatur-Isolinien im 100°C-Abstand, die kälteste Isolinie ist gekennzeichnet.\n",
                   LINE_PREFIX);
        // With the profile alone wanted, the drawing takes 16 by 16 instead of 8 by 8, and the
        // flag tells Vev_Fire_Design to end the chapter, so that no line on zones or hot design
        // follows.
        if (m.fire_profile_only) {
            Vev_Temperature_Profile(s, 16.0, 16.0, 0.5, &settings, &view, 0.0);
            *profile_only_done = true;
            return;
        }
        // The range test relies on the order of the section types: whatever lies from
        // SECTION_T_BEAM to SECTION_I counts as flanged. A type inserted between them would pass
        // the width b to the drawing as well, where the others pass 0.
        const bool flanged = m.section_type >= SECTION_T_BEAM && m.section_type <= SECTION_I;
        Vev_Temperature_Profile(s, 8.0, 8.0, 0.3, &settings, &view, flanged ? m.b : 0.0);
        Vev_End_Text(s);
        VEV_reserveSpaceCM(s, 2.0);
        if (method == 0 || method == 2) {
            const int zones = m.run_block.counts[RUN_COUNT_ZONES];
            // Either pointer may be null; the loop then does not run and the heading stands
            // without values. The index i is the zone's number less one, so both arrays must be
            // read with the same i.
            const double *t = Model_Fire_Zone_Values(&m, RUN_ARRAY_ZONE_TEMPERATURES);
            const double *k = Model_Fire_Zone_Values(&m, RUN_ARRAY_ZONE_FACTORS);
            Vev_Printf(s, "%sTemperaturen für %d Zonen mit zugehörigen Reduktionskoeffizienten:", LINE_PREFIX, zones);
            int written = 0;
            for (int i = 0; t && k && i < zones; ++i) {
                const bool new_line = i == 0 || (written > 0 && written % 4 == 0);
                if (new_line)
                    Vev_Printf(s, "\n%s  ", LINE_PREFIX);
                if (!(t[i] > 1.0))
                    continue; // a cold zone is left out; the others keep their numbers
                if (!new_line)
                    Vev_Printf(s, " / ");
                Vev_Printf(s, "░╬\\%d╬r = %.1lf°C, k╬\\c%d╬r = %.3lf", i + 1, t[i], i + 1, k[i]);
                ++written;
            }
            Vev_Printf(s, "\n");
        }
    }
    // Methods 0 and 2 are those with a mean reduction over zones. These two lines do not depend on
    // fire_log_profile: they are written even when the drawing and the list of zones are switched
    // off.
    if (method == 0 || method == 2) {
        Vev_Printf(s, "%smittlerer Reduktionskoeffizient (zugeh. Temperatur): k╬\\cm╬r = %.3lf (░╬\\cm╬r = %.1lf°C)\n",
                   LINE_PREFIX, Run_Value(m, RUN_FIRE_ZONE_REDUCTION), Run_Value(m, RUN_FIRE_ZONE_REDUCTION_TEMP));
        Vev_Printf(s,
                   "%sTemperatur im Punkt M mit zugehörigen Reduktionskoeffizienten: ░╬\\cM╬r = %.1lf°C, "
                   "k╬\\cM╬r = %.3lf\n",
                   LINE_PREFIX, Run_Value(m, RUN_FIRE_CENTRE_TEMP), Run_Value(m, RUN_FIRE_CENTRE_FACTOR));
    }
    Part_Lines(s, m);
    // From here on the edge zones are the computed ones of the run block, in contrast to the given
    // ones of the first branch. There is one side value for both sides, so the biaxial line prints
    // a_zs as the left and as the right zone.
    const double a_zo = Run_Value(m, RUN_FIRE_ZONE_TOP), a_zu = Run_Value(m, RUN_FIRE_ZONE_BOTTOM);
    const double a_zs = Run_Value(m, RUN_FIRE_ZONE_SIDE);
    Vev_Printf(s, "%sstatisch unwirksame Betonrandzone: ", LINE_PREFIX);
    if (circle) {
        Vev_Printf(s, "a╬\\z╬r = %.2lf cm", a_zu);
    } else if (m.uniaxial) {
        Vev_Printf(s, "a╬\\zo╬r = %.2lf cm, a╬\\zu╬r = %.2lf cm", a_zo, a_zu);
        if (a_zs > 0.001)
            Vev_Printf(s, ", a╬\\zs╬r = %.2lf cm", a_zs);
    } else {
        Vev_Printf(s, "a╬\\zo╬r = %.2lf cm, a╬\\zu╬r = %.2lf cm, a╬\\zl╬r = %.2lf cm, a╬\\zr╬r = %.2lf cm", a_zo,
                   a_zu, a_zs, a_zs);
    }
    Vev_Printf(s, "\n");
}

// Step 11: the hot material data.
void Material_Data(FILE *s, const Section_Model &m, const Layer *layers, int n)
{
    // The concrete record holds the strength as a negative number and its strains as positive
    // fractions. The list wants it the other way round, strength positive and compressive strains
    // negative in per mille: a stored strength of -20 prints as 20.0, a stored strain of 0.0025 as
    // -2.50.
    const double *c = Law(m, RUN_GROUP_CONCRETE);
    Vev_Printf(s, "%sMaterialdaten:\n", LINE_PREFIX);
    Vev_Printf(s, "%sBeton ╬t░╬\\c╬r = %.0lf°C: ╬tf╬\\c,░╬r = %.1lf N/mm² (E╬\\c,░╬r = %.1lf N/mm²)\n", LINE_PREFIX,
               c[HOT_LAW_TEMPERATURE], -c[HOT_LAW_STRENGTH], c[HOT_LAW_MODULUS]);
    // This choice must agree with the one in Plots, otherwise the list would name other strains
    // than the drawing shows. The model holds eps_c2 and eps_cu2 in per mille already, hence no
    // factor 1000; fabs makes the printed sign negative whichever sign they are stored with.
    if (Hot_Section_Concrete_Laws(&m) == 1)
        // The simplified law: the concrete's own parabola-rectangle of EN
        // 1992-1-1, 3.1.7 at f_c,theta (the strength alone falls, EN
        // 1992-1-2, 4.2.4), the law of the hot design; the isotherm
        // method's section left takes it at 20 deg C (B.1.3).
        Vev_Printf(s, "╬t╬t¥╬\\c2╬r = %.2lfë, ¥╬\\cu2╬r = %.2lfë, n = %.2lf", -std::fabs(m.eps_c2),
                   -std::fabs(m.eps_cu2), m.n_c2);
    else
        Vev_Printf(s, "╬t╬t¥╬\\c1,░╬r = %.2lfë, ¥╬\\cu1,░╬r = %.2lfë", -1000.0 * c[HOT_LAW_EPS_1],
                   -1000.0 * c[HOT_LAW_EPS_U]);
    Vev_Printf(s, ", ¥╬\\cV,░╬r = %.2lfë", -1000.0 * c[HOT_LAW_SHIFT]);
    // In the concrete's record the fields EPS_P and EPS_T do not hold steel strains: the first is
    // printed as a curvature in 1/m, the second as its angle, stored in radians. An angle of
    // 0.7854 prints as 45.0°. Without a curvature above 0.001 the angle says nothing and both are
    // left out.
    if (c[HOT_LAW_EPS_P] > 0.001)
        Vev_Printf(s, " (ı╬\\cV,░╬r = %.3lf 1/m, ║╬\\cV,░╬r = %.1lf°)", c[HOT_LAW_EPS_P],
                   c[HOT_LAW_EPS_T] * RAD_TO_DEG);
    Vev_Printf(s, "\n");
    if (m.fire_profile_method == 3)
        Vev_Printf(s, "╬t╬tVordehnung: ¥╬\\cV,░╬r = mittl. Hochtemperaturdehnung in der Querschnittsmittelachse\n");
    // Starts at 1 because part 0, the web, is covered by the concrete line above. Parts 1 and 2
    // appear only where Part_Concrete gives them values of their own.
    for (int k = 1; k < 3; ++k)
        if (const double *v = Part_Concrete(m, k); v && m.fire_law_form == 1)
            // The strains are the concrete's own (the line above).
            Vev_Printf(s, "%sBeton %s ╬t░╬\\c╬r = %.0lf°C: ╬tf╬\\c,░╬r = %.1lf N/mm²\n", LINE_PREFIX,
                       Vev_Fire_Part_Name(m.section_type, k), v[0], v[2]);
        else if (v)
            Vev_Printf(s,
                       "%sBeton %s ╬t░╬\\c╬r = %.0lf°C: ╬tf╬\\c,░╬r = %.1lf N/mm², ¥╬\\c1,░╬r = %.2lfë, "
                       "¥╬\\cu1,░╬r = %.2lfë\n",
                       LINE_PREFIX, Vev_Fire_Part_Name(m.section_type, k), v[0], v[2], -std::fabs(v[3]), -std::fabs(v[4]));
    // The report order: circle outer then inner, uniaxial bottom then top.
    for (int k = 0; k < n; ++k) {
        // Layers gives top before bottom, the report wants the reverse. With n = 2 the uniaxial
        // case reads index 1 and then 0; circle and groups keep their order.
        const int i = m.uniaxial && m.section_type != SECTION_CIRCLE ? n - 1 - k : k;
        const Layer &l = layers[i];
        const double *w = l.law;
        // Form 1 is the bilinear steel law: it has no proportional limit, so f_sp and eps_sp are
        // not printed and a single value stands for both eps_st and eps_su. The other form prints
        // all four strains.
        if (m.fire_law_form == 1) {
            Vev_Printf(s, "%sBewehrung ╬t░╬\\s%s╬r = %.0lf°C: ╬tf╬\\sy,░╬r = %.1lf N/mm², E╬\\s,░╬r = %.1lf N/mm²\n",
                       LINE_PREFIX, l.name, w[HOT_LAW_TEMPERATURE], w[HOT_LAW_STRENGTH], w[HOT_LAW_MODULUS]);
            Vev_Printf(s, "╬t╬t(¥╬\\sy,░╬r = %.2lfë), ¥╬\\st,░╬r = ¥╬\\su,░╬r = %.2lfë, ¥╬\\sV,░╬r = %.2lfë\n",
                       1000.0 * w[HOT_LAW_EPS_1], 1000.0 * w[HOT_LAW_EPS_U], -1000.0 * w[HOT_LAW_SHIFT]);
        } else {
            Vev_Printf(s,
                       "%sBewehrung ╬t░╬\\s%s╬r = %.0lf°C: ╬tf╬\\sp,░╬r = %.1lf N/mm², f╬\\sy,░╬r = %.1lf N/mm², "
                       "E╬\\s,░╬r = %.1lf N/mm²\n",
                       LINE_PREFIX, l.name, w[HOT_LAW_TEMPERATURE], w[HOT_LAW_PROPORTIONAL], w[HOT_LAW_STRENGTH],
                       w[HOT_LAW_MODULUS]);
            Vev_Printf(s,
                       "╬t╬t¥╬\\sp,░╬r = %.2lfë, ¥╬\\sy,░╬r = %.2lfë, ¥╬\\st,░╬r = %.2lfë, ¥╬\\su,░╬r = %.2lfë, "
                       "¥╬\\sV,░╬r = %.2lfë\n",
                       1000.0 * w[HOT_LAW_EPS_P], 1000.0 * w[HOT_LAW_EPS_1], 1000.0 * w[HOT_LAW_EPS_T],
                       1000.0 * w[HOT_LAW_EPS_U], -1000.0 * w[HOT_LAW_SHIFT]);
            if (m.fire_profile_method == 2) {
                // The offset shifts the strengths of the compression side and carries its own
                // sign. The sums stop at 0, since a strength cannot turn negative: with an offset
                // of -60, a limit of 200 becomes 140 and one of 40 becomes 0.
                const double d = w[HOT_LAW_OFFSET];
                Vev_Printf(s,
                           "╬t╬tDruckseite: ú╠╬\\s,░╬r = %.1lf N/mm², f╬\\sp,░╬r = %.1lf N/mm², "
                           "f╬\\sy,░╬r = %.1lf N/mm²\n",
                           d, std::max(w[HOT_LAW_PROPORTIONAL] + d, 0.0), std::max(w[HOT_LAW_STRENGTH] + d, 0.0));
            }
        }
    }
}

// Takes back the left margin that the second column of drawings sets. Whatever is written after
// the plots would otherwise start 8.5 cm to the right.
void Layout_Reset(FILE *s)
{
    VEV_setMarginsCM(s, 1, 0.0, 0.0);
    VEV_setYPositionCM(s, 4, 0.0);
    VEV_setYPositionCM(s, 1, -0.5);
}

// Step 12: the hot stress-strain lines.
void Plots(FILE *s, const Section_Model &m, const Layer *layers, int n)
{
    // The largest ultimate strain of all layers goes to the concrete's drawing and to those of the
    // steel alike, so that they share one strain limit instead of one each.
    double eps_max = 0.0;
    for (int k = 0; k < n; ++k)
        eps_max = std::max(eps_max, layers[k].law[HOT_LAW_EPS_U]);
    const int concrete_kind = Hot_Section_Concrete_Laws(&m) == 0 ? HOT_CONCRETE : HOT_CONCRETE_PARABOLA;
    const int steel_kind = m.fire_law_form == 0 ? HOT_STEEL : HOT_STEEL_BILINEAR;
    Vev_End_Text(s);
    VEV_reserveSpaceCM(s, 3.0);
    Vev_Printf(s, "%sSpannungsdehnungslinie des Betons:", LINE_PREFIX);
    Vev_Printf(s, "\n");
    Vev_End_Text(s);
    double concrete[HOT_LAW_SIZE];
    // Works on a copy because the simplified law overwrites three fields, while the record itself
    // belongs to the model's results and is const here. The strains change from per mille to
    // fractions on the way: 3.5 becomes 0.0035.
    std::copy_n(Law(m, RUN_GROUP_CONCRETE), HOT_LAW_SIZE, concrete);
    if (concrete_kind == HOT_CONCRETE_PARABOLA) {
        // The simplified law as the hot design takes it (Material_Data).
        concrete[HOT_LAW_EPS_1] = 0.001 * std::fabs(m.eps_c2);
        concrete[HOT_LAW_EPS_U] = 0.001 * std::fabs(m.eps_cu2);
        concrete[HOT_LAW_EXPONENT] = m.n_c2;
    }
    if (Vev_Stress_Strain_Plot_Hot(s, 6.5, 2.5, concrete, concrete_kind, eps_max, nullptr, 1))
        Layout_Reset(s);
    VEV_reserveSpaceCM(s, 3.5);
    Vev_Printf(s, "%sSpannungsdehnungslinie des Betonstahls:", LINE_PREFIX);
    Vev_Printf(s, "\n");
    Vev_End_Text(s);
    VEV_reserveSpaceCM(s, 3.0);
    // Remembers the height at which the first drawing's heading starts. The second column returns
    // to it, so this has to come after the space is reserved and before the first heading is
    // written.
    VEV_storeYPosition(s, 3);
    // The heading is used as a format string: it must contain one %s for the line prefix and then
    // one floating-point field for the temperature. Returns whether a drawing was made, which
    // decides on the layout steps that follow.
    auto plot = [&](const Layer &l, const char *heading, int axis) {
        Vev_Printf(s, heading, LINE_PREFIX, l.law[HOT_LAW_TEMPERATURE]);
        Vev_End_Text(s);
        return Vev_Stress_Strain_Plot_Hot(s, 6.5, 2.5, l.law, steel_kind, eps_max, nullptr, axis) != 0;
    };
    if (m.section_type == SECTION_CIRCLE || m.uniaxial) {
        // Two layers side by side: circle outer and inner, uniaxial bottom and top.
        const bool circle = m.section_type == SECTION_CIRCLE;
        // Index 1 is the bottom layer in uniaxial design, and Layers adds both layers there in any
        // case. A circle that is not hollow has one layer, so `second` is null and must be tested
        // before use.
        const Layer &first = circle ? layers[0] : layers[1];
        const Layer *second = circle ? (n > 1 ? &layers[1] : nullptr) : &layers[0];
        const char *h1 = circle ? "%sBewehrung außen (░╬\\sa╬r = %.1lf°)\n" : "%sBewehrung unten (░╬\\su╬r = %.1lf°)\n";
        const char *h2 = circle ? "%sBewehrung innen (░╬\\si╬r = %.1lf°)\n" : "%sBewehrung oben (░╬\\so╬r = %.1lf°)\n";
        // If the first drawing was not made, there is no column to stand beside: the second is
        // drawn at the left margin with its own axis, and the stored height is not restored.
        if (!plot(first, h1, 1)) {
            if (second && plot(*second, h2, 1))
                Layout_Reset(s);
            return;
        }
        if (second) {
            VEV_restoreYPosition(s, 3);
            VEV_setMarginsCM(s, 1, 8.5, 0.0);
            plot(*second, h2, 0);
        }
        Layout_Reset(s);
        return;
    }
    // x is the left margin of the next drawing and doubles as the column marker. It goes from 0 to
    // 8.5 after a left drawing, with the height restored for the right one, and back to 0 after a
    // right drawing, where a new height is stored for the next row. A group without a drawing
    // leaves x as it is, so the next group takes its column.
    double x = 0.0;
    int axis = 1;
    bool any = false;
    for (int g = 0; g < n; ++g) {
        Vev_Printf(s, "%sBewehrung A╬\\s%d╬r (░╬\\s%d╬r = %.1lf°)\n", LINE_PREFIX, g + 1, g + 1,
                   layers[g].law[HOT_LAW_TEMPERATURE]);
        Vev_End_Text(s);
        if (Vev_Stress_Strain_Plot_Hot(s, 6.5, 2.5, layers[g].law, steel_kind, eps_max, nullptr, axis)) {
            any = true;
            if (x >= 1.0) {
                VEV_storeYPosition(s, 3);
                VEV_reserveSpaceCM(s, 3.0);
                axis = 0;
                x = 0.0;
            } else {
                x += 8.5;
                VEV_restoreYPosition(s, 3);
            }
        }
        VEV_setMarginsCM(s, 1, x, 0.0);
    }
    if (any)
        Layout_Reset(s);
}

// Steps 7 to 12 (the hot design).
void Hot_Design(FILE *s, const Section_Model &m)
{
    // The tab stops stay in force beyond this function and its early return; Vev_Fire_Design
    // clears them after the call.
    const double stops[2] = {9.0, 20.0};
    Vev_Set_Tab_Stops(2, nullptr, stops, 2);
    Vev_Printf(s, "%sHeißbemessung:\n", LINE_PREFIX);
    const char *source = m.fire_edge_zone > 0.001 ? " (a╬\\z╬r Vorgabe)" : "";
    // In a circle the reduced depth is the radius left. In uniaxial design without a side zone the
    // width is not reduced, so only the height is printed.
    const double b = Run_Value(m, RUN_FIRE_REDUCED_WIDTH), h = Run_Value(m, RUN_FIRE_REDUCED_DEPTH);
    const bool circle = m.section_type == SECTION_CIRCLE;
    if (circle)
        Vev_Printf(s, "%sreduzierter Querschnittsradius%s: r = %.2lf cm\n", LINE_PREFIX, source, h);
    else if (m.uniaxial && Run_Value(m, RUN_FIRE_ZONE_SIDE) <= 0.001)
        Vev_Printf(s, "%sreduzierte Querschnittshöhe%s: h = %.2lf cm\n", LINE_PREFIX, source, h);
    else
        Vev_Printf(s, "%sreduzierter Querschnitt%s: b = %.2lf cm, h = %.2lf cm\n", LINE_PREFIX, source, b, h);

    Layer layers[RESULT_GROUP_COUNT];
    const int n = Layers(m, layers);
    // Without a computed profile the temperatures are input values and have no reduction factors
    // to go with them. Circle and uniaxial design read the two given steel temperatures, bottom or
    // outer and top or inner.
    if (m.fire_profile_method < 0) {
        Vev_Printf(s, "%sTemperatur im Beton: ░╬\\cm╬r = %.0lf°C\n", LINE_PREFIX, m.fire_t_concrete);
        Vev_Printf(s, "%sTemperatur in der Bewehrung: ", LINE_PREFIX);
        if (circle) {
            Vev_Printf(s, "░╬\\sa╬r = %.0lf°C", m.fire_t_steel_bottom);
            if (m.hollow)
                Vev_Printf(s, ", ░╬\\si╬r = %.0lf°C\n", m.fire_t_steel_top);
            else
                Vev_Printf(s, "\n");
        } else if (m.uniaxial) {
            Vev_Printf(s, "░╬\\so╬r = %.0lf°C, ░╬\\su╬r = %.0lf°C\n", m.fire_t_steel_top, m.fire_t_steel_bottom);
        } else {
            // Each group at the temperature given with its bars, which its
            // hot design takes.
            for (int k = 0; k < n; ++k)
                Vev_Printf(s, "%s░╬\\s%s╬r = %.0lf°C", k > 0 ? ", " : "", layers[k].name,
                           layers[k].law[HOT_LAW_TEMPERATURE]);
            Vev_Printf(s, "\n");
        }
    } else {
        // The isotherm method's section keeps the concrete at 20 deg C
        // (EN 1992-1-2, B.1.1 (3)).
        const char *src = m.fire_t_limit > 0.001          ? " (Vorgabe)"
                          : m.fire_profile_method == 1   ? " (Restquerschnitt, EC 2-1-2, B.1)"
                          : m.fire_coldest_point != 0    ? " (Punkt M)"
                                                         : " (Dehnungsintegral)";
        Vev_Printf(s, "%sTemperatur im Beton%s mit zugehörigem Reduktionskoeffizienten: ░╬\\c╬r = %.1lf°C, "
                      "k╬\\c╬r = %.3lf\n",
                   LINE_PREFIX, src, Run_Value(m, RUN_FIRE_CONCRETE_TEMP), Run_Value(m, RUN_FIRE_CONCRETE_VALUES));
        // The law the section left is designed by (EN 1992-1-2, B.1.3): the
        // normal-temperature method at f_cd,fi(20) = f_ck / gamma_M,fi.
        if (m.fire_profile_method == HOT_ISOTHERM_METHOD)
            Vev_Printf(s,
                       "%sRestquerschnitt wie bei Normaltemperatur bemessen (EC 2-1-2, B.1.3): Spannungsdehnungslinie "
                       "des Betons n. EC 2-1-1, 3.1.7 (Parabel-Rechteck-Diagramm),\n%s  f╬\\cd,fi╬r(20) = %.1lf N/mm², "
                       "¥╬\\c2╬r = %.2lfë, ¥╬\\cu2╬r = %.2lfë, n = %.2lf\n",
                       LINE_PREFIX, LINE_PREFIX, -Law(m, RUN_GROUP_CONCRETE)[HOT_LAW_STRENGTH], -std::fabs(m.eps_c2),
                       -std::fabs(m.eps_cu2), m.n_c2);
        // The flanges of a T or I with their own concrete (EN 1992-1-2,
        // B.2): the line above is the web's.
        for (int k = 1; k < 3; ++k)
            if (const double *v = Part_Concrete(m, k))
                Vev_Printf(s, "%sTemperatur im Beton %s (eigener Punkt M): ░╬\\c╬r = %.1lf°C, k╬\\c╬r = %.3lf\n",
                           LINE_PREFIX, Vev_Fire_Part_Name(m.section_type, k), v[0], v[1]);
        Vev_Printf(s, "%sTemperaturen in der Bewehrung mit zugehörigen Reduktionskoeffizienten:\n", LINE_PREFIX);
        for (int k = 0; k < n; ++k) {
            const Layer &l = layers[k];
            const double *w = l.law;
            // The factors are worked out here from the hot values and the layer's reference values
            // at normal temperature. k_sp follows only for law form 0, the one with a proportional
            // limit.
            Vev_Printf(s, "%s  ░╬\\s%s╬r = %.1lf°C, k╬\\sy,%s╬r = %.3lf", LINE_PREFIX, l.name, w[HOT_LAW_TEMPERATURE],
                       l.name, Ratio(w[HOT_LAW_STRENGTH], l.f_yk));
            if (m.fire_law_form == 0)
                Vev_Printf(s, ", k╬\\sp,%s╬r = %.3lf", l.name, Ratio(w[HOT_LAW_PROPORTIONAL], l.f_yk));
            Vev_Printf(s, ", k╬\\Es,%s╬r = %.3lf\n", l.name, Ratio(w[HOT_LAW_MODULUS], l.E_s));
        }
    }
    // Detail level 1 ends here unless intermediate results are wanted; with them it goes on to the
    // material data and the plots, but the single-bar temperatures also need level 2 and the extra
    // information.
    const Output_Control &o = m.output_control;
    if (o.detail_level == 1 && !o.intermediate_results)
        return;
    if (o.detail_level >= 2 && o.intermediate_results && o.extra_information)
        Vev_Fire_Bar_Temperatures(s, m);
    Material_Data(s, m, layers, n);
    if (o.sketches && (m.fire_law_form == 0 || m.fire_law_form == 1))
        Plots(s, m, layers, n);
}

} // namespace

// Runs the design first and writes afterwards, because everything listed after the material
// properties is read from the run block that Design_Combination leaves in the model. Returns 0
// when the chapter is written or does not apply, otherwise the code of a failure that ends it.
int Vev_Fire_Design(Section_Model *model, FILE *stream)
{
    if (!model || !Check_Switch_On(model, CHECK_FIRE) || model->fire_method > 0)
        return 0;
    const Section_Model &m = *model;
    if (!(m.fire_profile_method >= 0 && m.fire_log_profile && m.fire_profile_only))
        Vev_Material_Properties(model, 1, stream);
    // The temperature profile and the materials at temperature come with
    // the design of a combination, whatever its own result: a combination
    // whose hot design failed leaves them, one whose design at normal
    // temperature failed does not (the fire check does not run then), and
    // the next one is designed for them. The combinations of the chapter
    // give each failure its reason; without any combination that reached
    // the fire check the chapter has no profile to write.
    Heat_Clear_Refusal(); // a refusal after this is the check's own
    int result = 0;
    // Tries the combinations in order and stops at the first that got past the design at normal
    // temperature. With three combinations of which the first two fail there, the third supplies
    // the chapter's values. The design is called once even if the load count is 0.
    for (int i = 0;; ++i) {
        result = Design_Combination(model, CHECK_FIRE, i, nullptr);
        if (result != DESIGN_FIRE_COLD_FAILED || i + 1 >= m.load_count[CHECK_FIRE])
            break;
    }
    if (result == DESIGN_FIRE_COLD_FAILED)
        return 0;
    // A hot design that failed leaves the temperature profile and the
    // materials at temperature (its combination gives the reason); every
    // other failure is the fire check's own and ends the chapter.
    if (result != 0 && result != DESIGN_FIRE_HOT_FAILED)
        return result;
    // Tested after the design and not before, so that a failure of the fire check reaches the
    // caller even when nothing is to be printed.
    if (!stream || m.output_control.detail_level == 0)
        return 0;

    const Run_Block &run = m.run_block;
    const Vev_Profile_Settings settings{m.fire_duration, 0, m.fire_profile_method, m.fire_scale};
    // Initialised by position, so the order must match the members of Vev_Profile_View. The cell
    // and bar pointers are fetched after the design, together with the counts that belong to them.
    const Vev_Profile_View view{run.counts[RUN_COUNT_CELLS],
                                static_cast<int>(run.values[RUN_FIRE_ROTATION]),
                                Model_Fire_Cells(&m),
                                run.values[RUN_FIRE_CENTRE_Y],
                                run.values[RUN_FIRE_CENTRE_Z],
                                run.counts[RUN_COUNT_ZONES],
                                run.counts[RUN_COUNT_BARS],
                                Model_Fire_Bars(&m),
                                run.values[RUN_FIRE_CELL_DX],
                                run.values[RUN_FIRE_CELL_DY],
                                run.values[RUN_FIRE_TIME_STEP]};
    bool profile_only = false;
    Zone_Lines(stream, m, settings, view, &profile_only);
    if (profile_only || !m.fire_hot_design)
        return 0;
    Hot_Design(stream, m);
    Vev_Clear_Tab_Stops();
    return 0;
}
