// masonry_char_strength.cpp - the characteristic compressive strength of
// masonry f_k by the mode's rules: DIN 1053-100 Tab. 4 and Tab. 5 (modes A
// and B, and the fallback of mode C), or EN 1996-1-1 eq. (3.1)/(3.2) with
// the constants of the German annex (mode C), with the German explanation
// of the choice.
#include "material/masonry_strength.h"

#include "material/masonry_tables.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

using namespace masonry;

namespace {

const char HEAD_LINE[] = " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n";
const char NO_ANNEX_LINE[] = " kein entsprechender nationaler Anhang vorgegeben ist.\n";
const char DIN_LINE[] = " Die Druckfestigkeit wird daher DIN 1053-100, Tab. 4 bzw. Tab. 5 entnommen.\n";
const char NOT_INTENDED_LINE[] = " nicht vorgesehen ist.\n";
const char SIMILAR_LINE[] = " Es werden ähnliche Festigkeiten verwendet.\n";

// Reason lines of a head block, in the order they are written.
enum Reason {
    R_MORTAR_I = 1,
    R_CLAY_HOLLOW_BLOCK = 2,
    R_CONCRETE_PERFORATED = 4,
    R_CLAY_THIN_BED = 8,
    R_CONCRETE_THIN_BED = 16,
    R_COMBINATION = 32,
};
const char *const REASON_LINE[] = {
    " ** Mörtelgruppe I ** \n",
    " ** Mauerziegel als Hohlblockstein ** \n",
    " ** Leichtbeton- und Betonstein als Hochlochstein ** \n",
    " ** Mauerziegel mit Dünnbettmörtel ** \n",
    " ** Leichtbeton- und Betonstein mit Dünnbettmörtel ** \n",
    " ** diese Kombination aus Stein und Mörtel ** \n",
};

// One rule of mode C. A fallback takes the DIN table; a formula
// f_k = K f_b^alpha (f_m^beta) with f_b held below the upper limit.
struct Rule {
    bool fallback = false;
    bool two_exponents = false;
    double k = 0, alpha = 0, beta = 0;
    double lower = 0, upper = 0; // limits of f_b; 0: none
    bool head = false;           // a head block is written
    int reasons = 0;             // its reason lines
};

bool Is_Concrete(unsigned material) { return material == LB || material == BS; }

// The kind codes that change the rules; every other code counts as none.
int Effective_Kind(int kind)
{
    return (kind >= 0 && kind <= 7) || kind == 38 ? kind : -1;
}

// The head block of a combination of mode C (reasons; head false when it
// has none).
void Set_Head(Rule &rule, unsigned mortar, unsigned material, unsigned form, int kind)
{
    int r = 0;
    bool head = false;
    const bool gp = General_Purpose(mortar);
    if (mortar == MG_I) {
        r = R_MORTAR_I;
        const bool clay_block = material == MZ && form == HOLLOW_BLOCK;
        const bool concrete_perforated = Is_Concrete(material) && form == PERFORATED;
        if (clay_block)
            r |= R_CLAY_HOLLOW_BLOCK;
        if (concrete_perforated)
            r |= R_CONCRETE_PERFORATED;
        if (clay_block || concrete_perforated || material == PB)
            r |= R_COMBINATION;
        head = true;
    } else if (material == PB && rule.fallback) {
        r = R_COMBINATION;
        head = true;
    } else if (Is_Concrete(material) && mortar == MG_DM) {
        r = (form == PERFORATED ? R_CONCRETE_PERFORATED : 0) | R_CONCRETE_THIN_BED | R_COMBINATION;
        head = true;
    } else if (material == MZ && form == HOLLOW_BLOCK && gp && kind != 2 && kind != 3 && kind != 4 && kind != 5 &&
               kind != 38) {
        r = R_CLAY_HOLLOW_BLOCK | R_COMBINATION;
        head = true;
    } else if (material == MZ && mortar == MG_DM) {
        r = (form == HOLLOW_BLOCK ? R_CLAY_HOLLOW_BLOCK : 0) | R_CLAY_THIN_BED | R_COMBINATION;
        head = true;
    } else if (material == KS && form != SOLID && mortar == MG_DM && kind != 5 && kind != 6 && kind != 7) {
        r = R_COMBINATION;
        head = true;
    } else if (Is_Concrete(material) && form == PERFORATED && gp && kind != 0) {
        r = R_CONCRETE_PERFORATED | R_COMBINATION;
        head = true;
    } else if ((material == MZ && form == PERFORATED && gp && kind != 2 && kind != 3 && kind != 4 && kind != 5 &&
                kind != 38) ||
               (material == KS && form == SOLID && mortar == MG_DM && kind != 5 && kind != 6 && kind != 7) ||
               (Is_Concrete(material) && form == HOLLOW_BLOCK && gp && kind != 0) ||
               (material == LB && form == SOLID && gp && (kind < 1 || kind > 4)) ||
               (material == BS && form == SOLID && gp && kind != 3 && kind != 4)) {
        // These formulas stand in for a combination the annex does not
        // give either; the head line asks for its reason.
        r = R_COMBINATION;
        head = true;
    }
    rule.head = head;
    rule.reasons = r;
}

Rule One_Exponent(double k, double alpha, double upper)
{
    Rule rule;
    rule.k = k;
    rule.alpha = alpha;
    rule.upper = upper;
    return rule;
}

Rule Two_Exponents(double k, double alpha, double beta, double lower, double upper)
{
    Rule rule;
    rule.two_exponents = true;
    rule.k = k;
    rule.alpha = alpha;
    rule.beta = beta;
    rule.lower = lower;
    rule.upper = upper;
    return rule;
}

// Constants of the clay and calcium silicate units with general-purpose
// mortar or thin-bed mortar by class: classes "2" to "6" and from "8".
Rule Perforated_Clay(unsigned cls, unsigned mortar, double k_low_ii, double k_low_iii, double k_high_ii,
                     double k_high_iia, double lower, double upper)
{
    const bool low_group = mortar == MG_II || mortar == MG_IIA;
    if (cls <= 2)
        return Two_Exponents(low_group ? k_low_ii : k_low_iii, 0.605, 0.189, lower, upper);
    return Two_Exponents(mortar == MG_II ? k_high_ii : k_high_iia, 0.585, 0.162, lower, upper);
}

// The first rule of mode C that matches (rows of the rule table in order).
Rule Find_Rule(unsigned cls, unsigned mortar, unsigned material, unsigned form, int kind)
{
    Rule fallback;
    fallback.fallback = true;
    const double concrete_upper = mortar == MG_II ? 7.5 : mortar == MG_IIA ? 15 : 30;

    if (mortar == MG_I)
        return fallback;
    if (material == PB)
        return form == SOLID && mortar == MG_DM ? One_Exponent(0.9, cls == 0 ? 0.76 : 0.75, 10) : fallback;
    if (Is_Concrete(material) && mortar == MG_DM)
        return fallback;
    if (mortar == MG_LM21) {
        if (material == MZ || material == KS)
            return One_Exponent(cls <= 1 ? 0.74 : 0.81, 0.459, 15);
        return One_Exponent(0.79, 0.66, 10);
    }
    if (mortar == MG_LM36) {
        if (material == MZ || material == KS)
            return One_Exponent(cls == 0 ? 0.85 : cls == 1 ? 1.0 : 1.05, 0.459, 10);
        return One_Exponent(0.79, 0.66, 15);
    }
    if (material == KS && mortar == MG_DM) {
        if (kind == 5)
            return One_Exponent(0.8, 0.8, 45);
        if (kind == 6)
            return One_Exponent(1.15, 0.585, 25);
        if (kind == 7)
            return One_Exponent(1.7, 0.63, 35);
        return form == SOLID ? One_Exponent(0.8, 0.8, 45) : One_Exponent(1.15, 0.585, 25);
    }
    if (material == MZ || material == KS) { // general-purpose mortar, or thin-bed mortar with clay units
        const bool clay = material == MZ;
        if (form != SOLID) {
            if (clay && (kind == 4 || kind == 5))
                return Perforated_Clay(cls, mortar, 0.54, 0.56, 0.55, 0.63, 5, 15);
            if (clay && kind == 38)
                return Two_Exponents(0.79, 0.585, 0.162, 10, 25);
            const bool low_group = mortar == MG_II || mortar == MG_IIA;
            return Perforated_Clay(cls, mortar, 0.68, 0.70, 0.69, 0.79, 5, low_group ? 25 : 0);
        }
        const double upper_low = mortar == MG_II || mortar == MG_IIA ? 25 : 60;
        if (clay && (kind == 2 || kind == 3))
            return Two_Exponents(0.95, 0.585, 0.162, 5, upper_low);
        if (clay && (kind == 4 || kind == 5))
            return Two_Exponents(0.95, 0.585, 0.162, 5, 15);
        if (clay && kind == 38)
            return Two_Exponents(0.95, 0.585, 0.162, 10, 25);
        return Two_Exponents(0.95, 0.585, 0.162, 0, mortar == MG_II || mortar == MG_IIA ? 45 : 60);
    }
    // Lightweight concrete and concrete units with general-purpose mortar.
    if (form != SOLID)
        return Two_Exponents(0.74, 0.63, 0.1, 0, concrete_upper);
    if (kind == 3 || kind == 4) {
        if (material == BS)
            return Two_Exponents(0.95, 0.585, 0.162, 0, concrete_upper);
        if (cls <= 2)
            return Two_Exponents(mortar == MG_II || mortar == MG_IIA ? 0.68 : 0.70, 0.605, 0.189, 0, concrete_upper);
        return Two_Exponents(0.79, 0.585, 0.162, 0, concrete_upper);
    }
    return Two_Exponents(0.67, 0.74, 0.13, 0, concrete_upper);
}

// DIN 1053-100 Tab. 4 and Tab. 5 value (0 outside the table).
double Din_Table(unsigned cls, unsigned mortar)
{
    return cls < CLASS_COUNT && mortar < MORTAR_COUNT ? F_K_DIN[cls][mortar] : 0;
}

// The DIN values of thin-bed and lightweight mortars by unit.
double Din_Adjustment(unsigned cls, unsigned mortar, unsigned material, double v, unsigned form)
{
    if (cls >= CLASS_COUNT || mortar >= MORTAR_COUNT || material >= MATERIAL_COUNT)
        return v;
    if (mortar == MG_DM) {
        if ((material == KS || material == PB) && form == SOLID)
            return v;
        return F_K_DIN[cls][MG_III];
    }
    if (mortar == MG_LM21 || mortar == MG_LM36) {
        if (cls == 0 && material == MZ)
            return 1.2;
        if (cls == 1 && (material == MZ || material == KS))
            return mortar == MG_LM21 ? 1.5 : 2.2;
    }
    return v;
}

void Append(std::string &text, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Append(std::string &text, const char *format, ...)
{
    char line[400];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    text += line;
}

void Write_Head(std::string &text, int reasons)
{
    text += HEAD_LINE;
    for (int i = 0; i < 6; i++)
        if (reasons & (1 << i))
            text += REASON_LINE[i];
    if (reasons)
        text += NOT_INTENDED_LINE;
}

// The class whose normalised strength is value (within 0.001), or -1.
int Class_Of(double value)
{
    for (unsigned c = 0; c < CLASS_COUNT; c++)
        if (std::fabs(F_B0[c] - value) <= 0.001)
            return (int)c;
    return -1;
}

} // namespace

double Masonry_Char_Strength(unsigned cls, unsigned mortar, unsigned material, unsigned form, int kind_code,
                             int halve_k, int reduced_k, char *text_out, size_t text_size, int *din_flag)
{
    std::string text;
    if (din_flag)
        *din_flag = 0;
    double f_k = 0;
    const Mode mode = Current_Mode();

    if (mode == MODE_A) {
        // Only tabulated values are adjusted; no text.
        if (cls < CLASS_COUNT && mortar < MORTAR_COUNT) {
            f_k = F_K_DIN[cls][mortar];
            if (f_k > 0.001)
                f_k = Din_Adjustment(cls, mortar, material, f_k, form);
        }
    } else if (mode == MODE_B) {
        f_k = Din_Adjustment(cls, mortar, material, Din_Table(cls, mortar), form);
        text += HEAD_LINE;
        text += NO_ANNEX_LINE;
        if (f_k > 0.001) {
            text += DIN_LINE;
            if (din_flag)
                *din_flag = 1;
        }
    } else if (cls < CLASS_COUNT && mortar < MORTAR_COUNT && material < MATERIAL_COUNT && form < FORM_COUNT) {
        const int kind = Effective_Kind(kind_code);
        Rule rule = Find_Rule(cls, mortar, material, form, kind);
        Set_Head(rule, mortar, material, form, kind);
        if (rule.fallback) {
            f_k = Din_Adjustment(cls, mortar, material, Din_Table(cls, mortar), form);
            Write_Head(text, rule.reasons);
            if (f_k > 0.001) {
                text += DIN_LINE;
                if (din_flag)
                    *din_flag = 1;
            }
        } else {
            // f_b is held below the formula's upper limit. Below its lower
            // limit the unit's own f_b is used (raising it would overstate
            // the strength); the note tells that the formula is used below
            // its range.
            const double f_b0 = F_B0[cls];
            const double f_b = rule.upper > 0 && f_b0 > rule.upper ? rule.upper : f_b0;
            const double f_m = F_M[mortar];
            double k = rule.k;
            if (halve_k)
                k *= 0.5;
            if (reduced_k && General_Purpose(mortar))
                k *= 0.8;
            f_k = k * std::pow(f_b, rule.alpha);
            if (rule.two_exponents)
                f_k *= std::pow(f_m, rule.beta);

            if (rule.head) {
                Write_Head(text, rule.reasons);
                text += SIMILAR_LINE;
            }
            text += " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n";
            const bool plain = MASONRY_PLAIN_TEXT != 0;
            if (plain) {
                text += " fk = K*fbk^║";
                if (rule.two_exponents)
                    text += "*fm^╗";
                Append(text, " = %.2lf MN/m², K = %.2lf, ║ = %.3lf, fbk = %.2lf MN/m²", f_k, k, rule.alpha, f_b);
                if (rule.two_exponents)
                    Append(text, ", ╗ = %.3lf, fm = %.2lf MN/m²", rule.beta, f_m);
            } else {
                text += " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r";
                if (rule.two_exponents)
                    text += "╬/.╬rf╬\\m╬r╬/╗╬r";
                Append(text, " = %.2lf MN/m², K = %.2lf, ║ = %.3lf, f╬\\bk╬r = %.2lf MN/m²", f_k, k, rule.alpha,
                       f_b);
                if (rule.two_exponents)
                    Append(text, ", ╗ = %.3lf, f╬\\m╬r = %.2lf MN/m²", rule.beta, f_m);
            }
            text += "\n";

            const char *bk = plain ? "fbk" : "f╬\\bk╬r";
            if (f_b < f_b0) {
                int limit_class = Class_Of(f_b);
                if (limit_class >= 0)
                    Append(text, " Hinweis: %s(SFK %s) = %.2lf MN/m² > max %s(SFK %s) = %.2lf MN/m²\n", bk,
                           CLASS_NAME[cls], f_b0, bk, CLASS_NAME[limit_class], f_b);
            } else if (rule.lower > 0 && f_b0 < rule.lower) {
                int limit_class = Class_Of(rule.lower);
                if (limit_class >= 0) {
                    Append(text, " Achtung: %s(SFK %s) = %.2lf MN/m² < min %s(SFK %s) = %.2lf MN/m² !!\n", bk,
                           CLASS_NAME[cls], f_b0, bk, CLASS_NAME[limit_class], rule.lower);
                    Append(text, " Die Formel wird unterhalb ihres Anwendungsbereichs mit %s = %.2lf MN/m² "
                                 "verwendet.\n",
                           bk, f_b0);
                }
            }
        }
    }
    if (text_out && text_size > 0)
        std::snprintf(text_out, text_size, "%s", text.c_str());
    return f_k;
}
