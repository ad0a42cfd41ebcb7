// vev_result_lines.cpp - result lines of the running text: section safety,
// required reinforcement, utilisations, links, torsion, flange and joint
// reinforcement (contracts in vev_result_lines.h).
#include "report/vev_result_lines.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/calc_125_ratio_limit.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/section_safety.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_text.h"

namespace {
// Index of the overall envelope after the nine per-type envelopes.
const int OVERALL_ENVELOPE = LOAD_TABLE_COUNT;

// A value shown in place of its base value where the base is larger, or
// where the base is an error code; an error code of the value itself stays.
double _With_Base(double value, double base)
{
    if (value > -0.001 && (base > value || base < -0.001))
        return base;
    return value;
}

int _Group_Count(const Section_Model *m)
{
    return std::clamp(m->group_count, 0, GROUP_CAPACITY);
}

// Places the next item of a line: the item prefix before the first item,
// a new line with the prefix after five items, else ", ".
void _Next_Item(FILE *stream, int *counter, const char *prefix)
{
    if (*counter == 0) {
        Vev_Printf(stream, "%s", prefix);
        *counter = 1;
    } else if (*counter == 5) {
        Vev_Printf(stream, "\n%s", prefix);
        *counter = 1;
    } else {
        Vev_Printf(stream, ", ");
        ++*counter;
    }
}

// "<symbol> = <value> <unit>" or the red error form "<symbol> Fehler". The
// symbol is "<head><index>╬r" where head holds the subscript markup.
void _Amount(FILE *stream, const char *head, const char *index, double value, const char *unit)
{
    if (value < -0.1)
        Vev_Printf(stream, "%s%s%s╬r Fehler%s", Vev_Red_On(), head, index, Vev_Colour_Off());
    else
        Vev_Printf(stream, "%s%s╬r = %.2lf %s", head, index, value, unit);
}

// One utilisation item as its check compares it (the shear-torsion
// interaction, EN 1992-1-1, 6.3.2 (4), and the fatigue utilisations, 6.8.7:
// above 1 fails), with the decimals that show the value's side of 1, or its
// error form.
void _Ratio_Item(FILE *stream, const std::string &symbol, double value)
{
    if (value < -0.1) {
        Vev_Printf(stream, "%s%s Fehler%s", Vev_Red_On(), symbol.c_str(), Vev_Colour_Off());
        return;
    }
    char text[24];
    Vev_Printf(stream, "%s = %s %s 1 %s╬r", symbol.c_str(), Vev_Ratio_Text(text, sizeof text, value),
               Vev_Ratio_Sign(value), value <= 1.0 ? Vev_Mark_Ok() : Vev_Mark_Not_Ok());
}

const Reinforcement_Amounts *_Envelope(const Section_Model *m, int which)
{
    if (which == -1)
        return &m->envelopes[OVERALL_ENVELOPE];
    if (which >= 0 && which < LOAD_TABLE_COUNT)
        return &m->envelopes[which];
    return nullptr;
}
} // namespace

void Vev_Utilisation_Line(const char *label, FILE *stream, double t)
{
    if (!stream || std::fabs(t) < 0.001)
        return;
    if (label && *label)
        Vev_Printf(stream, "%s%s: ╬t", LINE_PREFIX, label);
    if (t < -0.1) {
        Vev_Printf(stream, "%sFehler%s", Vev_Red_On(), Vev_Colour_Off());
        return;
    }
    Section_Safety_Text(stream, t);
}

void Vev_Reinforcement_Lines(const Reinforcement_Amounts *amounts, const Section_Model *model,
                             FILE *stream, const char *suffix, const char *label, int, int mode,
                             int extent)
{
    if (!stream || !amounts || !model)
        return;
    const Section_Model *m = model;
    const double *v = amounts->value;
    const bool base = mode == 1 && m->base_on;
    std::string index;
    if (suffix && *suffix)
        index = std::string(",") + suffix;
    const char *prefix = "";
    if (label && *label) {
        Vev_Printf(stream, "%s%s", LINE_PREFIX, label);
        Vev_Printf(stream, ": ");
        prefix = "╬t";
    }
    const char *sfx = index.c_str();

    int counter = 0;
    if (m->uniaxial) {
        // Base values: face 0 bottom (outer), face 1 top (inner).
        if (m->section_type == SECTION_CIRCLE) {
            double outer = base ? _With_Base(v[AMOUNT_OUTER], m->face_area[0]) : v[AMOUNT_OUTER];
            double inner = base ? _With_Base(v[AMOUNT_INNER], m->face_area[1]) : v[AMOUNT_INNER];
            _Next_Item(stream, &counter, prefix);
            _Amount(stream, "A╬\\sa", sfx, outer, "cm²");
            if (m->hollow) {
                _Next_Item(stream, &counter, prefix);
                _Amount(stream, "A╬\\si", sfx, inner, "cm²");
            }
        } else {
            double top = base ? _With_Base(v[AMOUNT_TOP], m->face_area[1]) : v[AMOUNT_TOP];
            double bottom = base ? _With_Base(v[AMOUNT_BOTTOM], m->face_area[0]) : v[AMOUNT_BOTTOM];
            _Next_Item(stream, &counter, prefix);
            _Amount(stream, "A╬\\so", sfx, top, "cm²");
            _Next_Item(stream, &counter, prefix);
            _Amount(stream, "A╬\\su", sfx, bottom, "cm²");
        }
    } else {
        const int groups = _Group_Count(m);
        for (int i = 0; i < groups; ++i) {
            double value = v[AMOUNT_GROUP_FIRST + i];
            if (base)
                value = _With_Base(value, m->groups[i].as_min);
            _Next_Item(stream, &counter, prefix);
            if (value < -0.1) {
                // The first failed group ends the list, without its number.
                Vev_Printf(stream, "%sA╬\\s%s╬r Fehler%s", Vev_Red_On(), sfx, Vev_Colour_Off());
                break;
            }
            Vev_Printf(stream, "A╬\\s%d%s╬r = %.2lf cm²", i + 1, sfx, value);
        }
    }
    if (extent == 0) {
        Vev_Printf(stream, "\n");
        return;
    }

    double links = v[AMOUNT_LINKS_SHEAR];
    if (base)
        links = _With_Base(links, m->base_shear_reinforcement);
    _Next_Item(stream, &counter, prefix);
    _Amount(stream, "a╬\\sbv", sfx, links, "cm²/m");
    if (extent == 1) {
        Vev_Printf(stream, "\n");
        return;
    }

    const int type = m->section_type;
    if (std::fabs(v[AMOUNT_TORSION_BARS]) > 0.01) {
        _Next_Item(stream, &counter, prefix);
        _Amount(stream, "A╬\\sT", "", v[AMOUNT_TORSION_BARS], "cm²");
    }
    if ((type == SECTION_T_BEAM || type == SECTION_I) && std::fabs(v[AMOUNT_FLANGE_TOP]) > 0.01) {
        _Next_Item(stream, &counter, prefix);
        _Amount(stream, "a╬\\sf", type == SECTION_I ? "o" : "", v[AMOUNT_FLANGE_TOP], "cm²/m");
    }
    if ((type == SECTION_UPSTAND || type == SECTION_I) &&
        std::fabs(v[AMOUNT_FLANGE_BOTTOM]) > 0.01) {
        _Next_Item(stream, &counter, prefix);
        _Amount(stream, "a╬\\sf", type == SECTION_I ? "u" : "", v[AMOUNT_FLANGE_BOTTOM], "cm²/m");
    }
    if (std::fabs(v[AMOUNT_JOINT]) > 0.01) {
        _Next_Item(stream, &counter, prefix);
        _Amount(stream, "a╬\\sbi", "", v[AMOUNT_JOINT], "cm²/m");
    }
    Vev_Printf(stream, "\n");
}

void Vev_Shear_Utilisation_Lines(const Section_Model *model, int which,
                                 const Combination_Result *result, const char *label,
                                 FILE *stream)
{
    if (!stream || !model)
        return;
    const Section_Model *m = model;
    const Reinforcement_Amounts *a = result ? &result->amounts : _Envelope(m, which);
    const bool shear_group = (which == 0 || which == -1) && m->check_bending && m->shear_on && a;
    const bool fatigue_group = (which == 5 || which == -1) && m->check_fatigue;
    const std::string dir = m->uniaxial ? "" : "z,";

    struct Item {
        std::string symbol;
        double value;
    };
    std::vector<Item> shear, fatigue;
    if (shear_group) {
        shear.push_back({"U╬\\y,vt╬r", a->value[AMOUNT_TORSION_U_Y]});
        shear.push_back({"U╬\\" + dir + "vt╬r", a->value[AMOUNT_TORSION_U_Z]});
    }
    if (fatigue_group) {
        const double *f = Fatigue_Summary(m);
        fatigue.push_back({"U╬\\c╬r", f[FATIGUE_U_C]});
        fatigue.push_back({"U╬\\y,cv╬r", f[FATIGUE_U_Y_CV]});
        fatigue.push_back({"U╬\\" + dir + "cv╬r", f[FATIGUE_U_CV]});
    }
    auto qualifies = [](const Item &item) { return std::fabs(item.value) > 0.001; };
    const long shear_items = std::count_if(shear.begin(), shear.end(), qualifies);
    const long fatigue_items = std::count_if(fatigue.begin(), fatigue.end(), qualifies);
    if (shear_items + fatigue_items == 0)
        return;

    if (label && *label) {
        Vev_Printf(stream, "%s%s: ╬t", LINE_PREFIX, label);
        Vev_Printf(stream, "╬t");
    } else {
        Vev_Printf(stream, "╬t");
    }
    int written = 0;
    for (const Item &item : shear) {
        if (!qualifies(item))
            continue;
        if (written++ > 0)
            Vev_Printf(stream, ", ");
        _Ratio_Item(stream, item.symbol, item.value);
    }
    // All three fatigue items after shear items take a line of their own.
    const bool new_line = written > 0 && fatigue_items == 3;
    bool first_fatigue = true;
    for (const Item &item : fatigue) {
        if (!qualifies(item))
            continue;
        if (first_fatigue && new_line)
            Vev_Printf(stream, "\n╬t");
        else if (written > 0)
            Vev_Printf(stream, ", ");
        first_fatigue = false;
        ++written;
        _Ratio_Item(stream, item.symbol, item.value);
    }
    Vev_Printf(stream, "\n");
}

void Vev_Torsion_Flange_Lines(const Section_Model *model, int which, FILE *stream,
                              unsigned flags)
{
    if (!stream || !model)
        return;
    const Section_Model *m = model;
    bool full = false;
    bool with_base = false;
    if (which == 0) {
        if (!(m->check_bending && m->shear_on))
            return;
        full = true;
        with_base = (flags & 1u) != 0;
    } else if (which == -1) {
        if (m->check_bending) {
            if (!m->shear_on && !m->check_fatigue)
                return;
            full = m->shear_on != 0;
            with_base = full && (flags & 1u) != 0;
        } else if (!m->check_fatigue) {
            return;
        }
    } else if (which == 5) {
        if (!m->check_fatigue)
            return;
    } else {
        return;
    }
    const double *v = _Envelope(m, which)->value;

    double links = v[AMOUNT_LINKS_SHEAR];
    if (with_base && m->base_on)
        links = _With_Base(links, m->base_shear_reinforcement);
    Vev_Printf(stream, "╬t");
    _Amount(stream, "a╬\\sbV", "", links, "cm²/m");
    if (full) {
        if (m->torsion_on) {
            Vev_Printf(stream, ", ");
            _Amount(stream, "a╬\\sbT", "", v[AMOUNT_LINKS_TORSION], "cm²/m");
            Vev_Printf(stream, ", ");
            _Amount(stream, "A╬\\sT", "", v[AMOUNT_TORSION_BARS], "cm²");
        }
        if (m->uniaxial) {
            const int type = m->section_type;
            if (m->flange_on) {
                struct Flange {
                    int entry;
                    const char *letter;
                };
                std::vector<Flange> flanges;
                if (type == SECTION_T_BEAM)
                    flanges = {{AMOUNT_FLANGE_TOP, ""}};
                else if (type == SECTION_UPSTAND)
                    flanges = {{AMOUNT_FLANGE_BOTTOM, ""}};
                else if (type == SECTION_I)
                    flanges = {{AMOUNT_FLANGE_TOP, "o"}, {AMOUNT_FLANGE_BOTTOM, "u"}};
                for (const Flange &f : flanges) {
                    Vev_Printf(stream, ", ");
                    _Amount(stream, "a╬\\sf", f.letter, v[f.entry], "cm²/m");
                }
            }
            if (m->joint_on && type >= SECTION_RECTANGLE && type <= SECTION_UPSTAND) {
                Vev_Printf(stream, ", ");
                _Amount(stream, "a╬\\sbi", "", v[AMOUNT_JOINT], "cm²/m");
            }
        }
    }
    Vev_Printf(stream, "\n");
}

void Vev_Beam_Minimum_Terms(FILE *stream, double rho, double b_t, double d, double a_min, bool circle)
{
    Vev_Printf(stream, " = %.6lf %s %.2lf cm %s %.1lf cm = %.2lf cm²", rho, MARKUP_MUL_DOT, b_t, MARKUP_MUL_DOT, d,
               a_min);
    if (circle)
        Vev_Printf(stream, " in der Zughälfte, im Ring 2 %s %.2lf = %.2lf cm²", MARKUP_MUL_DOT, a_min, 2.0 * a_min);
    Vev_Printf(stream, "\n");
}

void Vev_Beam_Minimum_Rows(FILE *stream, const Section_Model *model)
{
    if (!stream || !model || model->min_reinforcement <= 0)
        return;
    const Section_Model *m = model;
    for (int k = 0; k < 4; ++k) {
        const Combination_Result &r = m->extra_results[k];
        const double *t = m->extra_minimum_terms[k];
        const double moment = r.forces[FORCE_M_Y];
        if (!Minimum_Row_Present(r))
            continue; // an empty slot (the general section's rows may bend about z alone)
        if (t[0] > 0.0) {
            const char *face = m->section_type == SECTION_CIRCLE ? "a" : moment > 0.0 ? "u" : "o";
            Vev_Printf(stream, "%sMinbew (EC 2, 9.2.1.1(1)): A╬\\s%s,min╬r", LINE_PREFIX, face);
            Vev_Beam_Minimum_Terms(stream, t[0], t[1], t[2], t[0] * t[1] * t[2], m->section_type == SECTION_CIRCLE);
        }
        Vev_Minimum_Row_Failure(stream, m, k);
    }
}

void Vev_Minimum_Row_Failure(FILE *stream, const Section_Model *model, int k)
{
    if (!stream || !model || k < 0 || k >= 4)
        return;
    // A minimum beyond the largest ratio (of (9.1N) or of another rule,
    // such as the cracking moment), or one that the groups could not hold.
    const double *excess = model->extra_minimum_excess[k];
    if (excess[0] > 0.0) {
        char line[160];
        Ratio_Excess_Text(line, sizeof line, excess[0], excess[1]);
        Vev_Error_Line(stream, line);
    } else if (model->extra_minimum_groups_full[k]) {
        Vev_Error_Line(stream, VEV_GROUPS_FULL_TEXT);
    }
}

void Vev_Minimum_Row_Failures(FILE *stream, const Section_Model *model)
{
    if (!stream || !model || model->min_reinforcement <= 0)
        return;
    for (int k = 0; k < 4; ++k)
        if (Minimum_Row_Present(model->extra_results[k]))
            Vev_Minimum_Row_Failure(stream, model, k);
}
