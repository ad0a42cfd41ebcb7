// fatigue_shear_rules.cpp - the shared rules of the fatigue check of links,
// struts and members without shear reinforcement (EN 1992-1-1, 6.8).
#include "stbnch/fatigue_shear_rules.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double PI = 3.14159265358979323846;
}

double Fatigue_Gamma_F_Fat(const Material_Set *m, int simplified)
{
    const Nad_Ec2_Params *annex = m ? m->annex : nullptr;
    return !simplified && annex && annex->gamma_f_fat > 0.001 ? annex->gamma_f_fat : 1.0;
}

double Fatigue_Tan_Theta(double theta_deg)
{
    const double tan_theta = std::tan(theta_deg * PI / 180.0);
    if (tan_theta >= 1.0)
        return tan_theta;
    return tan_theta > 1e-06 ? std::sqrt(tan_theta) : 0.0;
}

double Fatigue_Link_Lever(double theta_deg, double alpha_deg, double z)
{
    const double tan_fat = Fatigue_Tan_Theta(theta_deg);
    if (tan_fat <= 0.0)
        return 0.0;
    if (alpha_deg < 0.057295779513082325)
        alpha_deg = 90.0;
    const double alpha = alpha_deg * PI / 180.0;
    return (1.0 / tan_fat + std::cos(alpha) / std::sin(alpha)) * std::sin(alpha) * z;
}

double Fatigue_Strut_Nu(const Material_Set *m)
{
    const Nad_Ec2_Params *a = m->annex;
    const Concrete_Material &c = m->concrete[0];
    double nu = 0.75;
    int mode = 1;
    if ((m->ec2 || m->ec2_bridge) && !a) {
        nu = 0.6;
        mode = 2;
    } else if (m->ec2 || m->ec2_bridge) {
        if (a->base_number == 0) {
            nu = a->nu_shear;
            mode = a->nu_shear_mode;
        } else if (m->ec2) {
            nu = a->nu_1;
            mode = a->nu_1_mode;
        } else {
            nu = a->nu_1_bridge;
            mode = a->nu_1_mode_bridge;
        }
    }
    if ((m->ec2 || m->ec2_bridge) && mode != 1)
        nu *= 1.0 - c.fck / 250.0;
    return nu * (c.eta1 > 0.0 ? c.eta1 : 1.0);
}

double Fatigue_Capped_Utilisation(double e, double limit, double cap)
{
    const double bound = std::min(limit, cap);
    return bound > 0.0 ? e / bound : -1.0;
}

Fatigue_Unlinked Fatigue_Unlinked_Check(double v_max, double r_max, double v_min, double r_min, double c_lim)
{
    Fatigue_Unlinked f{};
    f.e = std::fabs(v_max) / r_max;
    if (v_min / v_max < 0.0) {
        // (6.79): |V_max| / V_Rd,c <= 0.5 - |V_min| / V_Rd,c.
        // Its limit stays below the cap of (6.78).
        f.limit = 0.5 - std::fabs(v_min) / r_min;
        f.equation = 79;
    } else {
        // (6.78): |V_max| / V_Rd,c <= 0.5 + 0.45 |V_min| / V_Rd,c <= 0.9 (0.8).
        f.limit = 0.5 + 0.45 * std::fabs(v_min) / r_min;
        f.equation = 78;
    }
    f.utilisation = Fatigue_Capped_Utilisation(f.e, f.limit, c_lim);
    return f;
}

bool Fatigue_Unlinked_Resistances(double v_max, double *r_max, double v_min, double *r_min)
{
    const bool max_present = std::fabs(v_max) >= 0.001, min_present = std::fabs(v_min) >= 0.001;
    if ((max_present && !(*r_max >= 0.001)) || (min_present && !(*r_min >= 0.001)))
        return false;
    if (!max_present)
        *r_max = *r_min;
    if (!min_present)
        *r_min = *r_max;
    return *r_max >= 0.001;
}

double Fatigue_Link_Range(double gamma_f_fat, double sigma_max, double sigma_min)
{
    return gamma_f_fat * (sigma_max - sigma_min);
}

double Fatigue_Links_For_Range(double gamma_f_fat, double unit_max, double unit_min, double range_limit)
{
    return range_limit > 0.001 ? Fatigue_Link_Range(gamma_f_fat, unit_max, unit_min) / range_limit : 0.0;
}

bool Fatigue_Shear_Reverses(const double *v, int n)
{
    bool positive = false, negative = false;
    for (int j = 0; v && j < n; ++j) {
        positive = positive || v[j] >= 0.001;
        negative = negative || v[j] <= -0.001;
    }
    return positive && negative;
}

int Fatigue_Reversal_Kind_Of(const double *v, int n, double alpha_deg)
{
    if (!Fatigue_Shear_Reverses(v, n))
        return FATIGUE_ONE_SIGN;
    const bool inclined = alpha_deg >= 0.057295779513082325 && alpha_deg < 90.0 - 1e-9;
    return inclined ? FATIGUE_REVERSAL_INCLINED : FATIGUE_REVERSAL_LINKS;
}

double Fatigue_Range_Floor(bool reverses, double smallest)
{
    return reverses ? 0.0 : smallest;
}

double Fatigue_Concrete_Cap(double fck)
{
    return fck < 54.9 ? 0.9 : 0.8;
}
