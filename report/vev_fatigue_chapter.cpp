// vev_fatigue_chapter.cpp - the fatigue chapter (vev_fatigue_chapter.h):
// damage-equivalent stress ranges, EN 1992-1-1, 6.8.5 with the concrete
// check of 6.8.7 (1) (method 0), or the simplified check of 6.8.6 with
// 6.8.7 (2) (method 1).
#include "report/vev_fatigue_chapter.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "beton_ec2/querschnitt/fatigue_shear_notes.h"
#include "beton_ec2/querschnitt/fatigue_utilisation.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_result_lines.h"
#include "report/vev_text.h"

namespace {

const double TOL = 0.001;

bool _Present(double x)
{
    return std::fabs(x) > TOL;
}

// The decimals (3 to 6) at which a and b, if they differ, print apart.
int _Digits_Apart(double a, double b)
{
    int digits = 3;
    char x[40], y[40];
    for (; a != b && digits < 6; ++digits) {
        std::snprintf(x, sizeof x, "%.*f", digits, a);
        std::snprintf(y, sizeof y, "%.*f", digits, b);
        if (std::strcmp(x, y) != 0)
            break;
    }
    return digits;
}

const char *_Sign(double a, double b)
{
    return Vev_Relation_Sign_Le(static_cast<float>(a), static_cast<float>(b));
}

// A stress range and its permissible range as the chapter prints them
// (N/mm2, 2 decimals), with the relation sign of the check's verdict
// (Fatigue_Range_Ok): a range that fails reads above its limit
// (Vev_Above_Limit_Texts); one below its limit that would print as the
// limit takes the decimals (up to 6) that show it below; one that the check
// takes as at its limit (equal, or above it within the check's precision)
// prints as the limit, with the sign "less or equal", and so does one below
// it that six decimals do not tell from it (a range designed to its limit,
// below it by the last digits of a double): the list's 2 decimals. Without
// a positive limit both print as they are, with the sign of the two values.
struct Range_Texts {
    char range[32];
    char zul[32];
    const char *sign;
};

Range_Texts _Range_Texts(double range, double zul)
{
    Range_Texts t{};
    if (!(zul > 0.0)) {
        std::snprintf(t.range, sizeof t.range, "%.2lf", range);
        std::snprintf(t.zul, sizeof t.zul, "%.2lf", zul);
        t.sign = _Sign(range, zul);
        return t;
    }
    if (!Fatigue_Range_Ok(range, zul)) {
        Vev_Above_Limit_Texts(t.range, t.zul, sizeof t.range, range, zul, 2, 2);
        t.sign = ">";
        return t;
    }
    int digits = 2;
    std::snprintf(t.zul, sizeof t.zul, "%.*lf", digits, zul);
    std::snprintf(t.range, sizeof t.range, "%.*lf", digits, range);
    while (digits < 6 && !(std::strtod(t.range, nullptr) < std::strtod(t.zul, nullptr))) {
        ++digits;
        std::snprintf(t.range, sizeof t.range, "%.*lf", digits, range);
        std::snprintf(t.zul, sizeof t.zul, "%.*lf", digits, zul);
    }
    if (std::strtod(t.range, nullptr) < std::strtod(t.zul, nullptr)) {
        t.sign = "<";
        return t;
    }
    std::snprintf(t.zul, sizeof t.zul, "%.2lf", zul);
    std::snprintf(t.range, sizeof t.range, "%s", t.zul);
    t.sign = "\xF3";
    return t;
}

// What the whole chapter reads once.
struct Chapter {
    const Section_Model *m;
    FILE *s;
    const double *sum;   // fatigue summary
    const double *as0;   // initial reinforcement A_s,0
    const double *fat;   // reinforcement of the fatigue check A_s,fat
    int method;          // 0 damage-equivalent ranges, 1 simplified
    int level;           // detail level
    bool detailed;       // levels 2 to 5
    bool magnify;        // the dynamic factor shows
    double phi;          // Delta phi_fat
    double gamma;        // gamma_s,fat
    const char *sfx;     // ",equ" or ""
    const char *dir;     // "z," in biaxial mode
    int combinations;    // fatigue combinations
    double a_sbv0;       // initial links
};

// Texts of one reinforcement member (face or group).
struct Member {
    int element;          // per-combination stress
    int range;            // entry of the stress range in the summary
    int amount;           // entry in A_s,0 and A_s,fat
    int group;            // group number, 0 for a face
    const char *name;     // subscript: "so", "su", "sa", "si" or "s"
};

// The formulas of the member without links (EN 1992-1-1, 6.8.7 (4)),
// under either method.
void _Unlinked_Formula_Lines(const Chapter &c)
{
    FILE *s = c.s;
    Vev_Printf(s, "╬tQuerkraft ohne Querkraftbewehrung:\n");
    Vev_Printf(s,
               "╬tV╬\\Ed,min╬r/V╬\\Ed,max╬r ‗ 0: U╬\\c1v╬r = |V╬\\Ed,max╬r|/V╬\\Rd,c╬r  ¾  U╬\\c2v╬r = "
               "0.5+0.45%s|V╬\\Ed,min╬r|/V╬\\Rd,c╬r  ¾  %.1lf\n",
               MARKUP_MUL_DOT, c.sum[FATIGUE_SHEAR_LIMIT]);
    Vev_Printf(s, "╬tV╬\\Ed,min╬r/V╬\\Ed,max╬r < 0: U╬\\c1v╬r = |V╬\\Ed,max╬r|/V╬\\Rd,c╬r  ¾  "
                  "U╬\\c2v╬r = 0.5-|V╬\\Ed,min╬r|/V╬\\Rd,c╬r\n");
}

void _Formula_Lines(const Chapter &c)
{
    const Section_Model &m = *c.m;
    FILE *s = c.s;
    const int k = c.method;
    const double rsk = m.delta_sigma_rsk[k], rsk_v = m.delta_sigma_rsk_v[k];
    const char *per_phi = c.magnify ? "/ú┌╬\\fat╬r" : "";
    char phi[24]; // Delta phi_fat as given
    const double f_cd_fat = c.sum[FATIGUE_F_CD_FAT], u_c2_limit = c.sum[FATIGUE_U_C2_LIMIT];
    auto f_cd_line = [&]() {
        Vev_Printf(s, "╬tBemessungswert der Zylinderdruckfestigkeit f╬\\cd,fat╬r = %.2lf N/mm²", f_cd_fat);
        if (c.level > 1)
            Vev_Printf(s, "  bei t╬\\0╬r = %.0lf d", m.fatigue_t0);
        Vev_Printf(s, "\n");
    };
    if (k == 0) {
        if (m.fatigue_steel) {
            // U_s2 as the check compares it: over Delta phi_fat where it shows.
            Vev_Printf(s,
                       "%sBewehrung: ╬tU╬\\s1╬r = └╬\\F,fat╬r%s└╬\\Ed,fat╬r%sú╠╬\\s,equ╬r  ¾  U╬\\s2╬r = "
                       "ú╠╬\\Rsk╬r(N╬/*╬r)%s/└╬\\s,fat╬r = %.2lf N/mm²\n",
                       LINE_PREFIX, MARKUP_MUL_DOT, MARKUP_MUL_DOT, per_phi, Fatigue_Permissible_Range(c.m, 0));
            if (c.level > 1) {
                Vev_Printf(s, "╬tMaterialsicherheit ");
                // gamma_F,fat as applied to the stresses (Fatigue_Gamma_F).
                const double gamma_f = Fatigue_Gamma_F(c.m);
                char text[24];
                if (gamma_f == 1.0)
                    Vev_Printf(s, "└╬\\F,fat╬r = └╬\\Ed,fat╬r = 1.0, ");
                else
                    Vev_Printf(s, "└╬\\F,fat╬r = %s, └╬\\Ed,fat╬r = 1.0, ",
                               Vev_Given_Value_Text(text, sizeof text, gamma_f, 1));
                Vev_Printf(s, "└╬\\s,fat╬r = %.2lf\n", c.gamma);
            }
            Vev_Printf(s, "╬tschädigungsäquivalente Spannungsschwingbreite ú╠╬\\s,equ╬r = ╠╬\\s,max╬r-╠╬\\s,min╬r\n");
            Vev_Printf(s, "╬tzul. Spannungsschwingbreite ú╠╬\\Rsk╬r(N╬/*╬r)%s", per_phi);
            Vev_Printf(s, " = %.1lf N/mm²", rsk / c.phi);
            if (c.magnify && c.level > 1)
                Vev_Printf(s, "  mit ú┌╬\\fat╬r = %s", Vev_Given_Value_Text(phi, sizeof phi, c.phi, 2));
            Vev_Printf(s, "\n");
            if (m.fatigue_shear) {
                Vev_Printf(s, "╬tQuerkraft: ú╠╬\\Rsk,v╬r(N╬/*╬r)%s", per_phi);
                Vev_Printf(s, " = %.1lf N/mm²  ê  U╬\\s2v╬r = ú╠╬\\Rsk,v╬r(N╬/*╬r)%s", rsk_v / c.phi, per_phi);
                Vev_Printf(s, "/└╬\\s,fat╬r = %.2lf N/mm²\n", Fatigue_Permissible_Range(c.m, 1));
            }
        }
        if (m.fatigue_concrete) {
            Vev_Printf(s,
                       "%sBeton: ╬tU╬\\c1╬r = |╠╬\\cd,max,equ╬r|/f╬\\cd,fat╬r+0.43%s(1-╠╬\\cd,min,equ╬r/"
                       "╠╬\\cd,max,equ╬r)╬/1/2╬r  ¾  U╬\\c2╬r = %.1lf\n",
                       LINE_PREFIX, MARKUP_MUL_DOT, u_c2_limit);
            f_cd_line();
            // The struts by (6.77) with nu f_cd,fat (EN 1992-1-1, 6.8.7 (3)),
            // not by the 0.43 form above; a member without links by (6.78)
            // and (6.79) (6.8.7 (4)), as under the simplified method.
            if (m.fatigue_shear && _Present(c.a_sbv0)) {
                const double nu = c.sum[FATIGUE_NU];
                Vev_Printf(s,
                           "╬tQuerkraft: U╬\\cv1╬r = |╠╬\\cd,max╬r|/f╬\\cdv,fat╬r  ¾  U╬\\cv2╬r = "
                           "0.5+0.45%s|╠╬\\cd,min╬r|/f╬\\cdv,fat╬r  ¾  %.1lf mit f╬\\cdv,fat╬r = Ã%sf╬\\cd,fat╬r = "
                           "%.2lf N/mm² (Ã = %.2lf)\n",
                           MARKUP_MUL_DOT, c.sum[FATIGUE_SHEAR_LIMIT], MARKUP_MUL_DOT, nu * f_cd_fat, nu);
            } else if (m.fatigue_shear) {
                _Unlinked_Formula_Lines(c);
            }
        }
        return;
    }
    if (m.fatigue_steel) {
        Vev_Printf(s, "%sBewehrung: ╬tSpannungsschwingbreite ú╠╬\\s╬r = ╠╬\\s,max╬r-╠╬\\s,min╬r  ¾  ú╠╬\\s,zul╬r%s",
                   LINE_PREFIX, per_phi);
        Vev_Printf(s, " = %.1lf N/mm²", rsk / c.phi);
        if (c.magnify && c.level > 1)
            Vev_Printf(s, "  mit ú┌╬\\fat╬r = %s", Vev_Given_Value_Text(phi, sizeof phi, c.phi, 2));
        Vev_Printf(s, "\n");
        if (m.fatigue_shear) {
            Vev_Printf(s, "╬tQuerkraft: ú╠╬\\sv╬r = ╠╬\\sv,max╬r-╠╬\\sv,min╬r  ¾  ú╠╬\\sv,zul╬r%s", per_phi);
            Vev_Printf(s, " = %.1lf N/mm²\n", rsk_v / c.phi);
        }
    }
    if (m.fatigue_concrete) {
        Vev_Printf(s,
                   "%sBeton: ╬tU╬\\c1╬r = |╠╬\\cd,max╬r|/f╬\\cd,fat╬r  ¾  U╬\\c2╬r = 0.5+0.45%s|╠╬\\cd,min╬r|/"
                   "f╬\\cd,fat╬r  ¾  %.1lf\n",
                   LINE_PREFIX, MARKUP_MUL_DOT, u_c2_limit);
        f_cd_line();
        if (m.fatigue_shear) {
            const double nu = c.sum[FATIGUE_NU];
            Vev_Printf(s,
                       "╬tQuerkraft: U╬\\cv1╬r,U╬\\cv2╬r analog U╬\\c1╬r,U╬\\c2╬r mit f╬\\cdv,fat╬r = Ã%sf╬\\cd,fat╬r = "
                       "%.2lf N/mm² (Ã = %.2lf)\n",
                       MARKUP_MUL_DOT, nu * f_cd_fat, nu);
            // Without links at the end of the check (a_sbv,0 holds the
            // links a design gave a member that could not do without).
            if (!_Present(c.a_sbv0))
                _Unlinked_Formula_Lines(c);
        }
    }
}

// Step 4: the initial state of the members that fatigue concerns.
void _Initial_State(const Chapter &c, int k)
{
    if (c.level < 1 || (k == 0 && !_Present(c.a_sbv0)))
        return;
    FILE *s = c.s;
    int n = 0;
    auto next = [&]() {
        if (n == 5 || (n > 5 && (n - 5) % 12 == 0))
            Vev_Printf(s, "\n╬t");
        else if (n > 0)
            Vev_Printf(s, ", ");
        ++n;
    };
    Vev_Printf(s, "%sAnfangszustand: ╬t", LINE_PREFIX);
    static const char *const FACES[4] = {"A╬\\so,0╬r = %.2lf cm²", "A╬\\su,0╬r = %.2lf cm²", "A╬\\sa,0╬r = %.2lf cm²",
                                         "A╬\\si,0╬r = %.2lf cm²"};
    for (int f = AMOUNT_TOP; f <= AMOUNT_INNER; ++f) {
        if (_Present(c.fat[f])) {
            next();
            Vev_Printf(s, FACES[f], c.as0[f]);
        }
    }
    for (int g = 0; g < c.m->group_count && g < GROUP_CAPACITY; ++g) {
        if (_Present(c.fat[AMOUNT_GROUP_FIRST + g])) {
            next();
            Vev_Printf(s, "A╬\\s%d,0╬r = %.2lf cm²", g + 1, c.as0[AMOUNT_GROUP_FIRST + g]);
        }
    }
    // The links that the check concerns, with their initial area: the
    // fatigue area follows under its own symbol a_sbv,fat.
    if (_Present(c.a_sbv0)) {
        next();
        Vev_Printf(s, "a╬\\sbv,0╬r = %.2lf cm²/m", c.as0[AMOUNT_LINKS_SHEAR]);
    }
    Vev_Printf(s, "\n");
}

// " = max-min" of a stress range; a negative subtrahend in parentheses,
// " = -12.57 - (-37.72)".
void _Difference(FILE *s, double max, double min)
{
    if (min < -0.005) // prints as negative with two decimals
        Vev_Printf(s, " = %.2lf - (%.2lf)", max, min);
    else
        Vev_Printf(s, " = %.2lf-%.2lf", max, min);
}

void _Member(const Chapter &c, const Member &mb, double zul)
{
    FILE *s = c.s;
    const Section_Model &m = *c.m;
    const Fatigue_Extremes e = Fatigue_Result_Extremes(c.m, mb.element);
    const double range = c.sum[mb.range];
    const bool error = range < -TOL;
    // The range and its limit with the digits and the sign of the verdict.
    Range_Texts t = _Range_Texts(range, zul);
    if (error)
        std::snprintf(t.range, sizeof t.range, "%.2lf", range);
    char sub[16];
    if (mb.group)
        std::snprintf(sub, sizeof sub, "s");
    else
        std::snprintf(sub, sizeof sub, "%s", mb.name);
    auto range_line = [&](bool extremes) {
        Vev_Printf(s, "%sú╠╬\\%s%s╬r", LINE_PREFIX, sub, c.sfx);
        if (extremes)
            _Difference(s, e.max, e.min);
        Vev_Printf(s, " = %s N/mm²", t.range);
    };
    if (c.detailed) {
        if (c.combinations > 0) {
            Vev_Printf(s, "%sLk %d: ╠╬\\%s%s,min╬r = %.2lf N/mm²\n", LINE_PREFIX, e.k_min, sub, c.sfx, e.min);
            Vev_Printf(s, "%sLk %d: ╠╬\\%s%s,max╬r = %.2lf N/mm²\n", LINE_PREFIX, e.k_max, sub, c.sfx, e.max);
        }
        range_line(true);
    } else if (c.method == 1) {
        range_line(false);
    }
    if (c.method == 0) {
        if (c.detailed)
            Vev_Printf(s, "\n");
        if (mb.group)
            Vev_Printf(s, "%sU╬\\s1,%d╬r = %s N/mm²", LINE_PREFIX, mb.group, t.range);
        else
            Vev_Printf(s, "%sU╬\\s1%c╬r = %s N/mm²", LINE_PREFIX, mb.name[1], t.range);
        if (!error) {
            if (mb.group)
                Vev_Printf(s, "  %s  U╬\\s2╬r = %s N/mm²", t.sign, t.zul);
            else
                Vev_Printf(s, "  %s  U╬\\s2%c╬r = %s N/mm²", t.sign, mb.name[1], t.zul);
        }
    } else if (!error) {
        Vev_Printf(s, "  %s  ú╠╬\\%s%s,zul╬r = %s N/mm²", t.sign, sub, c.sfx, t.zul);
    }
    if (error) {
        Vev_Printf(s, " < 0 %s\n", Vev_Mark_Not_Ok());
        return;
    }
    if (m.fatigue_check_only) {
        Vev_Printf(s, "  %s", Fatigue_Range_Ok(range, zul) ? Vev_Mark_Ok() : Vev_Mark_Not_Ok());
    } else {
        const double a_fat = c.fat[mb.amount], delta = std::fmax(a_fat - c.as0[mb.amount], 0.0);
        char name[16];
        if (mb.group)
            std::snprintf(name, sizeof name, "s%d", mb.group);
        else
            std::snprintf(name, sizeof name, "%s", mb.name);
        Vev_Printf(s, "  ê  A╬\\%s,fat╬r = %.2lf cm²", name, a_fat);
        if (delta > TOL)
            Vev_Printf(s, " (úA╬\\%s,fat╬r = %.2lf cm²)", name, delta);
        else
            Vev_Printf(s, " = A╬\\%s,0╬r", name);
    }
    Vev_Printf(s, "\n");
}

// Step 6: the longitudinal reinforcement.
void _Longitudinal(const Chapter &c, int k)
{
    const Section_Model &m = *c.m;
    FILE *s = c.s;
    const double zul = Fatigue_Permissible_Range(c.m, 0);
    if (c.level >= 1)
        Vev_Printf(s, "%s╬HLängsbewehrung\n", LINE_PREFIX);
    if (k == 0) {
        if (c.level >= 1)
            Vev_Printf(s, "%sNachweis nicht geführt %s\n", LINE_PREFIX, Vev_Mark_Note());
        return;
    }
    if (m.section_type == SECTION_CIRCLE) {
        if (c.as0[AMOUNT_OUTER] > TOL)
            _Member(c, {RESULT_FATIGUE_STRESS + 2, FATIGUE_RANGE_OUTER, AMOUNT_OUTER, 0, "sa"}, zul);
        if (c.as0[AMOUNT_INNER] > TOL)
            _Member(c, {RESULT_FATIGUE_STRESS + 3, FATIGUE_RANGE_INNER, AMOUNT_INNER, 0, "si"}, zul);
    } else if (m.uniaxial) {
        // Both faces as soon as either needs a fatigue area; a face without
        // bars and without area has no stress range to check.
        if (c.fat[AMOUNT_TOP] > TOL || c.fat[AMOUNT_BOTTOM] > TOL) {
            if (Fatigue_Face_Has_Steel(c.m, AMOUNT_TOP))
                _Member(c, {RESULT_FATIGUE_STRESS, FATIGUE_RANGE_TOP, AMOUNT_TOP, 0, "so"}, zul);
            if (Fatigue_Face_Has_Steel(c.m, AMOUNT_BOTTOM))
                _Member(c, {RESULT_FATIGUE_STRESS + 1, FATIGUE_RANGE_BOTTOM, AMOUNT_BOTTOM, 0, "su"}, zul);
        }
    } else {
        for (int g = 0; g < m.group_count && g < GROUP_CAPACITY; ++g)
            if (c.fat[AMOUNT_GROUP_FIRST + g] > TOL)
                _Member(c, {RESULT_FATIGUE_STRESS_GROUP + g, FATIGUE_RANGE_GROUP_FIRST + g, AMOUNT_GROUP_FIRST + g,
                            g + 1, "s"},
                        zul);
    }
}

// The sign of the shear force of combination k (1-based) in direction y or
// z as the list names it: "V > 0" or "V < 0" ("V_y", "V_z" in biaxial
// mode).
const char *_Shear_Sign(const Chapter &c, bool y, int k, char *text, size_t size)
{
    double v = 0.0;
    if (k >= 1 && k <= c.combinations)
        v = c.m->results[CHECK_FATIGUE][k - 1].forces[y ? FORCE_V_Y : FORCE_V_Z];
    const char *name = c.m->uniaxial ? "V" : y ? "V╬\\y╬r" : "V╬\\z╬r";
    std::snprintf(text, size, "%s %s 0", name, v < 0.0 ? "<" : ">");
    return text;
}

// Where the shear force changes sign, which range of the links was taken
// (EN 1992-1-1, 6.8.2, (6.71)): the links of either sign pass through 0
// between the two, so the range is the largest stress (combination k_max)
// against 0; links inclined at alpha < 90 deg serve their own sign, each
// set against the 0 of the other sign.
void _Link_Reversal_Line(const Chapter &c, int kind, bool y, const char *sub, int k_max)
{
    char sign[40];
    _Shear_Sign(c, y, k_max, sign, sizeof sign);
    if (kind == FATIGUE_REVERSAL_INCLINED)
        Vev_Printf(c.s,
                   "%sVorzeichenwechsel der Querkraft: Schrägbügel je Vorzeichen, ú╠╬\\%s%s╬r der unter %s "
                   "beanspruchten (Lk %d) gegen 0 (unter dem anderen Vorzeichen unbeansprucht)\n",
                   LINE_PREFIX, sub, c.sfx, sign, k_max);
    else
        Vev_Printf(c.s,
                   "%sVorzeichenwechsel der Querkraft: ú╠╬\\%s%s╬r von ╠╬\\%s%s,max╬r (Lk %d, %s) gegen 0 "
                   "(Bügel beim Wechsel spannungslos)\n",
                   LINE_PREFIX, sub, c.sfx, sub, c.sfx, k_max, sign);
}

// Step 7: the links, y then z direction.
void _Links(const Chapter &c)
{
    const Section_Model &m = *c.m;
    FILE *s = c.s;
    const double zul_v = Fatigue_Permissible_Range(c.m, 1);
    if (c.level >= 1)
        Vev_Printf(s, "%s╬HQuerkraftbewehrung\n", LINE_PREFIX);
    // Links that the design gave a member declared without them.
    Vev_Fatigue_Unlinked_Note(c.m, s);
    bool written = false, not_ok = false;
    struct Direction {
        int element, range;
        bool y;
        const char *heading, *sub, *u1, *u2, *zul;
    };
    const Direction dirs[2] = {
        {RESULT_FATIGUE_LINKS_Y, FATIGUE_RANGE_LINKS_Y, true, "%s╬_y-Richtung:\n", "y,sv", "U╬\\y,s1v╬r",
         "U╬\\y,s2v╬r", "y,sv,zul"},
        {RESULT_FATIGUE_LINKS_Z, FATIGUE_RANGE_LINKS_Z, false, "%s╬_z-Richtung:\n", "sv", "U╬\\s1v╬r", "U╬\\s2v╬r",
         "sv,zul"}};
    for (const Direction &d : dirs) {
        const Fatigue_Extremes e = Fatigue_Result_Extremes(c.m, d.element);
        if (!_Present(e.max) && !_Present(e.min))
            continue;
        if (written)
            Vev_Printf(s, "\n");
        written = true;
        const double range = c.sum[d.range];
        // The range and its limit with the digits and the sign of the verdict.
        const Range_Texts t = _Range_Texts(range, zul_v);
        // A shear force that changes sign: the range from 0.
        const int reversal = Fatigue_Reversal(c.m, true, d.y ? FATIGUE_NOTE_Y : FATIGUE_NOTE_Z);
        if (c.detailed) {
            Vev_Printf(s, d.heading, LINE_PREFIX);
            if (!reversal)
                Vev_Printf(s, "%sLk %d: ╠╬\\%s%s,min╬r = %.2lf N/mm²\n", LINE_PREFIX, e.k_min, d.sub, c.sfx, e.min);
            Vev_Printf(s, "%sLk %d: ╠╬\\%s%s,max╬r = %.2lf N/mm²\n", LINE_PREFIX, e.k_max, d.sub, c.sfx, e.max);
        }
        if (reversal)
            _Link_Reversal_Line(c, reversal, d.y, d.sub, e.k_max);
        if (c.detailed) {
            Vev_Printf(s, "%sú╠╬\\%s%s╬r", LINE_PREFIX, d.sub, c.sfx);
            _Difference(s, e.max, reversal ? 0.0 : e.min);
            Vev_Printf(s, " = %s N/mm²", t.range);
        } else if (c.method == 1) {
            Vev_Printf(s, "%sú╠╬\\%s%s╬r", LINE_PREFIX, d.sub, c.sfx);
            Vev_Printf(s, " = %s N/mm²", t.range);
        }
        if (c.method == 0)
            Vev_Printf(s, "%s%s%s = %s N/mm²  %s  %s = %s N/mm²", c.detailed ? "\n" : "", LINE_PREFIX, d.u1,
                       t.range, t.sign, d.u2, t.zul);
        else
            Vev_Printf(s, "  %s  ú╠╬\\%s╬r = %s N/mm²", t.sign, d.zul, t.zul);
        if (m.fatigue_check_only) {
            if (Fatigue_Range_Ok(range, zul_v)) {
                Vev_Printf(s, "  %s", Vev_Mark_Ok());
            } else {
                Vev_Printf(s, "  %s", Vev_Mark_Not_Ok());
                not_ok = true;
            }
        }
    }
    if (written) {
        if (!not_ok) {
            const double a_fat = c.fat[AMOUNT_LINKS_SHEAR];
            const double delta = std::fmax(a_fat - c.as0[AMOUNT_LINKS_SHEAR], 0.0);
            Vev_Printf(s, "  ê  a╬\\sbv,fat╬r = %.2lf cm²/m", a_fat);
            if (delta > TOL)
                Vev_Printf(s, " (úa╬\\sbv,fat╬r = %.2lf cm²/m)", delta);
            else
                Vev_Printf(s, " = a╬\\sbv,0╬r");
        }
        Vev_Printf(s, "\n");
    } else if (c.level >= 1) {
        Vev_Printf(s, "%sNachweis nicht geführt %s\n", LINE_PREFIX, Vev_Mark_Note());
    }
}

// Verdict of a shear utilisation u with its text (a format with "%s" for
// the value in the decimals that show its side of 1, the relation sign and
// the mark, after an optional direction text).
void _Shear_Verdict(FILE *s, double u, const char *format, const char *dir)
{
    if (u <= -TOL) {
        Vev_Printf(s, " < 0 %s\n", Vev_Mark_Not_Ok());
        return;
    }
    Vev_Printf(s, "  ê  ");
    const char *mark = Fatigue_Utilisation_Ok(u) ? Vev_Mark_Ok() : Vev_Mark_Not_Ok();
    char text[24];
    Vev_Ratio_Text(text, sizeof text, u);
    if (dir)
        Vev_Printf(s, format, dir, text, Vev_Ratio_Sign(u), mark);
    else
        Vev_Printf(s, format, text, Vev_Ratio_Sign(u), mark);
}

// Step 8: the concrete.
void _Concrete(const Chapter &c)
{
    FILE *s = c.s;
    if (c.level >= 1)
        Vev_Printf(s, "%s╬HBeton\n", LINE_PREFIX);
    const Fatigue_Extremes e = Fatigue_Result_Extremes(c.m, RESULT_FATIGUE_CONCRETE);
    if (c.detailed && c.combinations > 0) {
        Vev_Printf(s, "%sLk %d: ╠╬\\c%s,max╬r = %.2lf N/mm²", LINE_PREFIX, e.k_max, c.sfx, e.max);
        if (c.method == 1 && e.max < 0.0)
            Vev_Printf(s, " < 0  ê  ╠╬\\c%s,max╬r = 0", c.sfx);
        Vev_Printf(s, "\n");
        Vev_Printf(s, "%sLk %d: ╠╬\\c%s,min╬r = %.2lf N/mm²", LINE_PREFIX, e.k_min, c.sfx, e.min);
        if (c.method == 1 && e.min < 0.0)
            Vev_Printf(s, " < 0  ê  ╠╬\\c%s,min╬r = 0", c.sfx);
        Vev_Printf(s, "\n");
    }
    const double u_c = c.sum[FATIGUE_U_C];
    if (!_Present(u_c)) {
        if (c.level >= 1)
            Vev_Printf(s, "%sNachweis nicht geführt %s\n", LINE_PREFIX, Vev_Mark_Note());
        return;
    }
    const double u1 = c.sum[FATIGUE_U_C1], u2 = c.sum[FATIGUE_U_C2], limit = c.sum[FATIGUE_U_C2_LIMIT];
    const double f_cd_fat = c.sum[FATIGUE_F_CD_FAT];
    const double u = u1;
    Vev_Printf(s, "%sU╬\\c1╬r", LINE_PREFIX);
    if (c.detailed) {
        Vev_Printf(s, " = %.2lf/%.2lf", e.max, f_cd_fat);
        if (c.method == 0)
            Vev_Printf(s, "+0.43%s(1-%.2lf/%.2lf)╬/1/2╬r", MARKUP_MUL_DOT, e.min, e.max);
    }
    // Two terms that differ show the digits that tell them apart.
    const int digits = _Digits_Apart(u, u2);
    Vev_Printf(s, " = %.*f", digits, u);
    if (u > -TOL) {
        Vev_Printf(s, "  %s  U╬\\c2╬r", _Sign(u, u2));
        if (c.detailed && c.method == 1)
            Vev_Printf(s, " = 0.5+0.45%s%.2lf/%.2lf", MARKUP_MUL_DOT, e.min, f_cd_fat);
        Vev_Printf(s, " = %.*f", digits, u2);
        if (c.method == 1 && u2 > -TOL)
            Vev_Printf(s, "  %s  %.1f", _Sign(u2, limit), limit);
    }
    if (u_c > 0.0) {
        Vev_Printf(s, "  ê  ");
        char text[24];
        Vev_Printf(s, "U╬\\c╬r = %s  %s  1  %s\n", Vev_Ratio_Text(text, sizeof text, u_c), Vev_Ratio_Sign(u_c),
                   Fatigue_Utilisation_Ok(u_c) ? Vev_Mark_Ok() : Vev_Mark_Not_Ok());
    } else {
        Vev_Printf(s, " < 0 %s\n", Vev_Mark_Not_Ok());
    }
}

// The two terms of a strut utilisation line (step 9). Both methods check
// the struts by EN 1992-1-1, (6.77) with f_cdv,fat = nu f_cd,fat (6.8.7
// (3)), E_cd,max <= 0.5 + 0.45 E_cd,min <= 0.9 (0.8), and the line shows
// those terms (never the 0.43 form of (6.72), which the struts are not
// checked by).
void _Strut_Terms(const Chapter &c, const char *u1_text, const char *u2_text, const char *dir,
                  const Fatigue_Extremes &e, double term1, double term2, double f_cdv)
{
    FILE *s = c.s;
    const double u = term1;
    const double limit = c.sum[FATIGUE_SHEAR_LIMIT];
    Vev_Printf(s, u1_text, LINE_PREFIX, dir);
    if (c.detailed)
        Vev_Printf(s, " = %.2lf/%.2lf", e.max, f_cdv);
    const int digits = _Digits_Apart(u, term2);
    Vev_Printf(s, " = %.*f", digits, u);
    if (u > -TOL) {
        Vev_Printf(s, u2_text, _Sign(u, term2), dir);
        if (c.detailed)
            Vev_Printf(s, " = 0.5+0.45%s%.2lf/%.2lf", MARKUP_MUL_DOT, e.min, f_cdv);
        Vev_Printf(s, " = %.*f", digits, term2);
        if (term2 > -TOL)
            Vev_Printf(s, "  %s  %.1f", _Sign(term2, limit), limit);
    }
}

// Where the shear force changes sign, the smaller strut stress taken
// (EN 1992-1-1, (6.77)): the struts of one sign are unloaded under the
// other, sigma_cd,min = 0.
void _Strut_Reversal_Line(const Chapter &c, const char *dir)
{
    Vev_Printf(c.s,
               "%sVorzeichenwechsel der Querkraft: ╠╬\\%scv,min╬r = 0 (die Druckstrebe des einen Vorzeichens "
               "ist unter dem anderen unbelastet)\n",
               LINE_PREFIX, dir);
}

// Step 9: the compression strut.
void _Strut(const Chapter &c)
{
    FILE *s = c.s;
    if (c.level >= 1)
        Vev_Printf(s, "%s╬HBetondruckstrebe (Querkraft)\n", LINE_PREFIX);
    const double f_cdv = c.sum[FATIGUE_NU] * c.sum[FATIGUE_F_CD_FAT];
    bool any = false;
    if (_Present(c.sum[FATIGUE_U_Y_CV])) {
        any = true;
        // The y direction shows the strut stress of that direction.
        Fatigue_Extremes e = Fatigue_Result_Extremes(c.m, RESULT_FATIGUE_STRUT_Y);
        const bool reversal = Fatigue_Reversal(c.m, false, FATIGUE_NOTE_Y) != FATIGUE_ONE_SIGN;
        if (c.detailed) {
            Vev_Printf(s, "%s╬_y-Richtung:\n", LINE_PREFIX);
            if (!reversal)
                Vev_Printf(s, "%sLk %d: ╠╬\\y,cv,min╬r = %.2lf N/mm²\n", LINE_PREFIX, e.k_min, e.min);
            Vev_Printf(s, "%sLk %d: ╠╬\\y,cv,max╬r = %.2lf N/mm²\n", LINE_PREFIX, e.k_max, e.max);
        }
        if (reversal) {
            _Strut_Reversal_Line(c, "y,");
            e.min = 0.0;
        }
        _Strut_Terms(c, "%sU╬\\y,cv1╬r%s", "  %s  U╬\\y,cv2╬r%s", "", e, c.sum[FATIGUE_U_Y_CV1], c.sum[FATIGUE_U_Y_CV2],
                     f_cdv);
        _Shear_Verdict(s, c.sum[FATIGUE_U_Y_CV], "U╬\\y,cv╬r = %s  %s  1  %s\n", nullptr);
    }
    if (_Present(c.sum[FATIGUE_U_CV])) {
        any = true;
        Fatigue_Extremes e = Fatigue_Result_Extremes(c.m, RESULT_FATIGUE_STRUT_Z);
        const bool reversal = Fatigue_Reversal(c.m, false, FATIGUE_NOTE_Z) != FATIGUE_ONE_SIGN;
        if (c.detailed) {
            if (!c.m->uniaxial)
                Vev_Printf(s, "%s╬_z-Richtung:\n", LINE_PREFIX);
            if (!reversal)
                Vev_Printf(s, "%sLk %d: ╠╬\\%scv,min╬r = %.2lf N/mm²\n", LINE_PREFIX, e.k_min, c.dir, e.min);
            Vev_Printf(s, "%sLk %d: ╠╬\\%scv,max╬r = %.2lf N/mm²\n", LINE_PREFIX, e.k_max, c.dir, e.max);
        }
        if (reversal) {
            _Strut_Reversal_Line(c, c.dir);
            e.min = 0.0;
        }
        _Strut_Terms(c, "%sU╬\\%scv1╬r", "  %s  U╬\\%scv2╬r", c.dir, e, c.sum[FATIGUE_U_CV1], c.sum[FATIGUE_U_CV2],
                     f_cdv);
        _Shear_Verdict(s, c.sum[FATIGUE_U_CV], "U╬\\%scv╬r = %s  %s  1  %s\n", c.dir);
    }
    if (!any && c.level >= 1)
        Vev_Printf(s, "%sNachweis nicht geführt %s\n", LINE_PREFIX, Vev_Mark_Note());
}

// One direction of the member without shear reinforcement (step 10).
void _Unreinforced_Direction(const Chapter &c, bool y, double term1, double term2, double u_stored)
{
    FILE *s = c.s;
    const Section_Model &m = *c.m;
    const char *d = y ? "y," : c.dir;
    const int force = y ? 3 : 4, vrd = y ? RESULT_FATIGUE_VRDC_Y : RESULT_FATIGUE_VRDC_Z;
    double v_max = 0.0, v_min = 0.0, r_max = 0.0, r_min = 0.0;
    int k_max = 0, k_min = 0;
    for (int k = 0; k < c.combinations; ++k) {
        const Combination_Result &q = m.results[CHECK_FATIGUE][k];
        const double v = q.forces[force] * 0.001, r = Result_Value(&q, vrd);
        if (k == 0 || v > v_max) {
            v_max = v;
            r_max = r;
            k_max = k + 1;
        }
        if (k == 0 || v < v_min) {
            v_min = v;
            r_min = r;
            k_min = k + 1;
        }
    }
    // V_Ed,max the force of larger magnitude (the larger one on a tie within
    // 0.001), as the check takes it.
    if (std::fabs(v_min) > std::fabs(v_max) + TOL) {
        std::swap(v_max, v_min);
        std::swap(r_max, r_min);
        std::swap(k_max, k_min);
    }
    if (c.detailed) {
        if (y || !m.uniaxial)
            Vev_Printf(s, y ? "%s╬_y-Richtung:\n" : "%s╬_z-Richtung:\n", LINE_PREFIX);
        Vev_Printf(s, "%sLk %d: V╬\\%sEd,min╬r = %.2lf kN, zugeh.V╬\\%sRdct╬r = %.2lf kN\n", LINE_PREFIX, k_min, d, v_min,
                   d, r_min);
        Vev_Printf(s, "%sLk %d: V╬\\%sEd,max╬r = %.2lf kN, zugeh.V╬\\%sRdct╬r = %.2lf kN\n", LINE_PREFIX, k_max, d, v_max,
                   d, r_max);
    }
    const double u = term1, limit = c.sum[FATIGUE_SHEAR_LIMIT];
    const bool opposite = v_max * v_min < 0.0;
    Vev_Printf(s, opposite ? "%sV╬\\%sEd,min╬r/V╬\\%sEd,max╬r < 0: " : "%sV╬\\%sEd,min╬r/V╬\\%sEd,max╬r ‗ 0: ",
               LINE_PREFIX, d, d);
    if (c.detailed)
        Vev_Printf(s, "\n%s", LINE_PREFIX);
    Vev_Printf(s, "U╬\\%sc1v╬r", d);
    if (c.detailed)
        Vev_Printf(s, " = %.2lf/%.2lf", std::fabs(v_max), r_max);
    Vev_Printf(s, " = %.3lf", u);
    if (u > -TOL) {
        Vev_Printf(s, "  %s  U╬\\%sc2v╬r", _Sign(u, term2), d);
        if (c.detailed) {
            if (opposite)
                Vev_Printf(s, " = 0.5-%.2lf/%.2lf", std::fabs(v_min), r_min);
            else
                Vev_Printf(s, " = 0.5+0.45%s%.2lf/%.2lf", MARKUP_MUL_DOT, std::fabs(v_min), r_min);
        }
        Vev_Printf(s, " = %.3lf", term2);
        if (!opposite && term2 > -TOL)
            Vev_Printf(s, "  %s  %.1lf", _Sign(term2, limit), limit);
    }
    if (y)
        _Shear_Verdict(s, u_stored, "U╬\\y,cv╬r = %s  %s  1  %s\n", nullptr);
    else
        _Shear_Verdict(s, u_stored, "U╬\\%scv╬r = %s  %s  1  %s\n", c.dir);
}

// Step 10: the member without shear reinforcement (EN 1992-1-1, 6.8.7 (4)),
// under either method.
void _Unreinforced(const Chapter &c)
{
    FILE *s = c.s;
    if (c.level >= 1)
        Vev_Printf(s, "%s╬HQuerkraftnachweis ohne Bewehrung\n", LINE_PREFIX);
    bool any = false;
    if (_Present(c.sum[FATIGUE_U_Y_CV])) {
        any = true;
        _Unreinforced_Direction(c, true, c.sum[FATIGUE_U_Y_CV1], c.sum[FATIGUE_U_Y_CV2], c.sum[FATIGUE_U_Y_CV]);
    }
    if (_Present(c.sum[FATIGUE_U_CV])) {
        any = true;
        _Unreinforced_Direction(c, false, c.sum[FATIGUE_U_CV1], c.sum[FATIGUE_U_CV2], c.sum[FATIGUE_U_CV]);
    }
    if (!any && c.level >= 1)
        Vev_Printf(s, "%sNachweis nicht geführt %s\n", LINE_PREFIX, Vev_Mark_Note());
}

} // namespace

void Vev_Fatigue_Unlinked_Note(const Section_Model *model, FILE *stream)
{
    if (!model || !stream || !model->check_fatigue)
        return;
    const Fatigue_Unlinked_Before b = Fatigue_Unlinked_Before_Design(model);
    if (b.equation != 78 && b.equation != 79)
        return;
    // What failed, with the digits that show it.
    char what[64], value[24];
    const char *dir = model->uniaxial ? "" : b.direction == 1 ? "y-Richtung: " : "z-Richtung: ";
    if (b.e < -0.1)
        std::snprintf(what, sizeof what, "%sV╬\\Rd,c╬r = 0", dir);
    else if (b.limit <= 0.0)
        std::snprintf(what, sizeof what, "%sU╬\\c2v╬r = %.3lf ¾ 0", dir, b.limit);
    else
        std::snprintf(what, sizeof what, "%sU = %s", dir, Vev_Ratio_Text(value, sizeof value, b.utilisation));
    char line[192];
    std::snprintf(line, sizeof line,
                  "(6.%d) ohne Querkraftbewehrung nicht erfüllt (%s): Querkraftbewehrung aus Ermüdung erforderlich",
                  b.equation, what);
    Vev_Note_Line(stream, line);
}

void Vev_Fatigue_Check(Section_Model *model, FILE *s)
{
    if (!model || !s || !model->check_fatigue)
        return;
    const Section_Model &m = *model;
    const double tab = 14.0;
    Vev_Set_Tab_Stops(2, nullptr, &tab, 1);
    Chapter c{};
    c.m = model;
    c.s = s;
    c.sum = Fatigue_Summary(model);
    c.as0 = m.base_amounts.value;
    c.fat = m.further_amounts.value;
    c.method = m.fatigue_method == 1 ? 1 : 0;
    c.level = m.output_control.detail_level;
    c.detailed = c.level >= 2 && c.level <= 5;
    c.phi = Fatigue_Phi(model);
    c.magnify = Fatigue_Phi_Shows(model);
    c.gamma = m.gamma_s_used;
    c.sfx = c.method == 0 ? ",equ" : "";
    c.dir = m.uniaxial ? "" : "z,";
    c.combinations = m.results[CHECK_FATIGUE] ? m.load_count[CHECK_FATIGUE] : 0;
    c.a_sbv0 = Fatigue_Initial_Links(model);

    if (c.method == 0)
        Vev_Printf(s, "%s╬HNachweis der Ermüdung╬r (über schädigungsäquivalente Spannungsschwingbreiten, EC 2, "
                      "6.8.5+6.8.7(1))\n",
                   LINE_PREFIX);
    else
        Vev_Printf(s, "%s╬HNachweis der Ermüdung╬r (vereinfachter Nachweis, EC 2, 6.8.6+6.8.7(2))\n", LINE_PREFIX);
    // An annex's gamma_F,fat other than 1.0 is in every stress and range of
    // the chapter and its table: named in its head, at every level.
    if (Fatigue_Gamma_F(model) != 1.0) {
        char gamma_f[24];
        Vev_Printf(s,
                   "%sTeilsicherheitsbeiwert der Ermüdungseinwirkungen └╬\\F,fat╬r = %s (Nationaler Anhang, EC 2, "
                   "6.8.4(1)): in allen Spannungen und Spannungsschwingbreiten enthalten\n",
                   LINE_PREFIX, Vev_Given_Value_Text(gamma_f, sizeof gamma_f, Fatigue_Gamma_F(model), 2));
    }
    Vev_Reinforcement_Lines(&m.base_amounts, model, s, "0", "Anfangsbewehrung", 5, 0, 2);
    if (c.level >= 1)
        _Formula_Lines(c);
    int k = 0;
    for (int f = AMOUNT_TOP; f <= AMOUNT_INNER; ++f)
        k += _Present(c.fat[f]) ? 1 : 0;
    for (int g = 0; g < m.group_count && g < GROUP_CAPACITY; ++g)
        k += _Present(c.fat[AMOUNT_GROUP_FIRST + g]) ? 1 : 0;
    _Initial_State(c, k);
    if (Fatigue_Design_Error(model)) {
        Vev_Printf(s, "%sBewehrung: ╬t", LINE_PREFIX);
        Vev_Error_Line(s, "nicht ermittelbar");
        Vev_Clear_Tab_Stops();
        return;
    }
    if (m.fatigue_steel)
        _Longitudinal(c, k);
    if (m.fatigue_shear && _Present(c.a_sbv0))
        _Links(c);
    if (m.fatigue_concrete) {
        _Concrete(c);
        if (m.fatigue_shear) {
            if (_Present(c.a_sbv0))
                _Strut(c);
            else
                _Unreinforced(c);
        }
    }
    Vev_Clear_Tab_Stops();
}
