// shear_standalone.cpp - minimum links of compression members, V_Rd,c of
// members without links and the uncracked shear resistance of plain
// rectangles and rings. See shear_standalone.h.
#include "stbnch/shear_standalone.h"

#include <algorithm>
#include <cmath>

#include "stbnch/shear_state_i.h"
#include "stbnch/shear_work.h"

namespace {

const double PI = 3.14159265358979323846;

} // namespace

double Column_Min_Links(double d_s, int large_bars, double b, double c, int section_kind, double distance)
{
    const double D = std::max(d_s, 12.0);
    double diameter;
    if (large_bars && D > 28.001)
        diameter = D < 48.0 ? 12.0 : D / 4.0;
    else
        diameter = D < 24.0 ? 6.0 : D / 4.0;
    const double g = 2.0 * PI / 4.0 * diameter * diameter; // two legs, mm2
    const double smaller = section_kind == 3 ? c : std::min(b, c);
    double s = std::min({1.2 * D, smaller, 30.0});
    if (100.0 * distance < std::max(b, c) + 0.001)
        s *= 0.6;
    return s >= 0.001 ? g / s : 0.0;
}

double Shear_Resistance_No_Links(Material_Set *materials, int v_min_switch, double d, double b_w, double a_sl,
                                 double sigma_cp, double factor, int *flag)
{
    if (flag)
        *flag = 0;
    Shear_Work w{};
    if (Shear_Code_Values(&w, materials) || !(d > 0.0) || !(b_w > 0.0))
        return 0.0;
    double rho = a_sl / (b_w * d);
    rho = !(rho > 0.0) ? 0.0 : std::min(rho, 0.02);
    double v;
    if (w.family == SHEAR_OENORM) {
        v = Shear_V_Rd_c_Austrian(&w, d, b_w, rho, sigma_cp);
    } else {
        int governs = 0;
        v = Shear_V_Rd_c_Cracked(&w, d, b_w, rho, sigma_cp, v_min_switch, &governs);
        if (governs && flag)
            *flag = (int)SHEAR_VMIN_GOVERNS;
    }
    v *= factor / 1000.0;
    return v > 0.0 ? v : 0.0;
}

uint32_t Shear_Uncracked_Resistance(Shear_Params *r)
{
    const uint32_t refused = SHEAR_NO_RESULT | SHEAR_FAILED;
    if (!r || !(r->as_tension >= -0.001 && r->as_tension <= 0.00001))
        return refused;
    Shear_Work w{};
    w.r = r;
    if (Shear_Code_Values(&w, r->materials))
        return refused;
    const bool ring = r->section_kind == 3;
    double ra = r->flange_thickness_1, ri = r->flange_thickness_2;
    if (r->section_kind < 0 || r->section_kind > 4 || !(r->h >= 0.001) || !(r->d >= 0.001) ||
        (ring ? !(ra >= 0.001 && ri >= 0.0 && ri < ra) : !(r->web_width >= 0.001)))
        return refused;

    double s1 = 0, s2 = 0, tau = 0, sum = 0;
    const int failed = Shear_State_I_Of_Record(r, 0, r->n_ed, r->m_ed, r->v_ed, &s1, &s2, &tau, &sum);
    if (failed || s1 > w.tension_limit)
        return refused;

    uint32_t result = 0;
    double h = r->h;
    const double x = r->xi * r->d;
    if (x >= 0.001 && x < h) {
        h = x;
        if (ring && x / PI >= ri)
            ra = x / PI;
        result = SHEAR_UNCRACKED_REDUCED;
    }
    // Lever of the shear stresses I/S and the width at the centroid.
    if (ring) {
        w.area_c = PI * (ra * ra - ri * ri);
        w.b_w = 20.0 * (ra - ri);
        w.z = 10.0 * Shear_Circle_Lever(ra, ri);
    } else {
        w.area_c = r->web_width * h;
        w.b_w = 10.0 * r->web_width;
        w.z = 10.0 * 2.0 / 3.0 * h;
    }
    w.sigma_cp = 10.0 * r->n_ed / w.area_c;
    if ((w.family == SHEAR_EN || w.family == SHEAR_EN_DE) && w.sigma_cp < -0.2 * w.fcd)
        w.sigma_cp = -0.2 * w.fcd;
    const double v = Shear_Uncracked_V_Rd_c(&w);
    r->v_rd_c = v / 1000.0;
    r->z = w.z / 10.0;
    // The tensile strength the resistance took.
    r->fctd = (w.family == SHEAR_EN || w.family == SHEAR_EN_DE) ? w.tension_limit : w.fctd;
    return result;
}
