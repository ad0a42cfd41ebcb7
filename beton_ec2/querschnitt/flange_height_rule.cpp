// flange_height_rule.cpp - the web the flanges leave (flange_height_rule.h).
#include "beton_ec2/querschnitt/flange_height_rule.h"

#include <cmath>
#include <cstring>

#include "beton_ec2/querschnitt/model_125.h"

namespace {

// Far below the six decimals of the input file and the one a page shows:
// h - h_top - 0.1 of 70.3 and 20.1 is 50.099999999999994, and 50.1 typed
// must be taken.
constexpr double ROUNDING_CM = 1.0e-9;

bool Has_Top(const Section_Model &m)
{
    return m.section_type == SECTION_T_BEAM || m.section_type == SECTION_I;
}

bool Has_Bottom(const Section_Model &m)
{
    return m.section_type == SECTION_UPSTAND || m.section_type == SECTION_I;
}

} // namespace

double Section_Flanges_Height(const Section_Model &m)
{
    return (Has_Top(m) ? m.h_top : 0.0) + (Has_Bottom(m) ? m.h_bottom : 0.0);
}

int Flange_Named(const Section_Model &m, const char *row)
{
    if (!row)
        return 0;
    if (std::strcmp(row, "h_top") == 0)
        return Has_Top(m) && (!Has_Bottom(m) || !(m.h_bottom > m.h_top));
    if (std::strcmp(row, "h_bottom") == 0)
        return Has_Bottom(m) && (!Has_Top(m) || m.h_bottom > m.h_top);
    return 0;
}

void Flange_Height_Bounds(const Section_Model &m, const char *row, double *low, double *high)
{
    if (!row || !low || !high)
        return;
    const bool top = std::strcmp(row, "h_top") == 0 && Has_Top(m);
    const bool bottom = std::strcmp(row, "h_bottom") == 0 && Has_Bottom(m);
    if (top || bottom) {
        // The flange's own thickness taken out of the flanges: what the
        // height and the other flange leave it.
        const double other = top ? (Has_Bottom(m) ? m.h_bottom : 0.0) : (Has_Top(m) ? m.h_top : 0.0);
        *high = std::fmin(*high, m.h - other - WEB_HEIGHT_MIN + ROUNDING_CM);
    } else if (std::strcmp(row, "h") == 0 && (Has_Top(m) || Has_Bottom(m))) {
        *low = std::fmax(*low, Section_Flanges_Height(m) + WEB_HEIGHT_MIN - ROUNDING_CM);
    }
}
