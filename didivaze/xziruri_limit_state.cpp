// xziruri_limit_state.cpp - limit strain states by pivots.
#include "didivaze/xziruri_limit_state.h"

#include <numbers>

#include "didivaze/xziruri_hull.h"

// Turns an angle and t into a strain state by fixing the strain at two positions along that
// direction and drawing the straight line through them. The positions come from the extremes of
// the unit state, unless the section flag hands the whole job to the hull routine. The functions
// for extremes and angle derivatives build on this entry point.
int Ziruri_Limit_State(Ziruri_Section *section, const Ziruri_Limit_Parameter *parameter, Ziruri_Strain_State *out)
{
    if (section == nullptr || parameter == nullptr || out == nullptr)
        return 0;
    if ((section->section_flags & ZIRURI_SF_USE_HULL) != 0)
        return Ziruri_Limit_State_From_Hull(section, parameter, out);
    Ziruri_Extremes x;
    if (!Ziruri_Unit_Extremes(section, parameter->theta, &x))
        return 0;
    return Ziruri_Limit_State_Of_Extremes(section, x, parameter, out);
}

int Ziruri_Limit_State_Of_Extremes(const Ziruri_Section *section, const Ziruri_Extremes &x,
                                   const Ziruri_Limit_Parameter *parameter, Ziruri_Strain_State *out)
{
    double theta = parameter->theta;
    double eps_cu = section->limit_strains[0];
    double eps_c2 = section->limit_strains[1];
    double eps_su = section->limit_strains[3];
    // The unit state has e0 = 0 and k = 1, so its extreme strains are the positions themselves.
    double p_a = x.concrete_min_at;
    double p_c = x.concrete_max_at;
    double p_s = x.steel_max_at;
    double t = parameter->t < 0.0 ? 0.0 : (parameter->t > 33.0 ? 33.0 : parameter->t);
    double e_a = eps_cu;
    double e_b = 0.0;
    double p_b = p_s;
    // Neighbouring branches agree where they meet, so the state does not jump: t = 5 gives eps_cu
    // at p_a and 0 at p_c from either side.
    if (t <= 5.0) {
        e_a = eps_c2 + 0.2 * t * (eps_cu - eps_c2);
        e_b = 0.2 * (5.0 - t) * eps_c2;
        p_b = p_c;
    } else if (t <= 6.0) {
        // Only the zero-strain position moves here; t = 5.5 puts it midway between p_c and p_s.
        p_b = (6.0 - t) * p_c + (t - 5.0) * p_s;
    } else if (t <= 16.0) {
        e_b = 0.1 * (t - 6.0) * eps_su;
    } else {
        // The factor is 1/17, the length of the range from 16 to 33.
        e_a = eps_cu + (t - 16.0) * 0.058823529411764705 * (eps_su - eps_cu);
        e_b = eps_su;
    }
    // Coinciding positions would divide by zero below; the zero state still counts as success.
    if (!(p_b > p_a)) {
        *out = Ziruri_Strain_State{theta, 0.0, 0.0, 0.0};
        return 1;
    }
    // Solves e0 + k p = e at both positions.
    double k = (e_a - e_b) / (p_a - p_b);
    double e0 = (p_a * e_b - p_b * e_a) / (p_a - p_b);
    *out = Ziruri_Strain_State{theta, e0, k, 0.0};
    return 1;
}

int Ziruri_Limit_State_Extremes(Ziruri_Section *section, const Ziruri_Limit_Parameter *parameter,
                                Ziruri_Extremes *out)
{
    Ziruri_Strain_State state;
    if (!Ziruri_Limit_State(section, parameter, &state))
        return 0;
    return Ziruri_Extreme_Strains(section, &state, out);
}

int Ziruri_Limit_State_Angle_Derivative(Ziruri_Section *section, const Ziruri_Limit_Parameter *parameter,
                                        double step, double *out)
{
    if (section == nullptr || parameter == nullptr || out == nullptr)
        return 0;
    // The step is a fraction of a full turn.
    double delta = 2.0 * std::numbers::pi * (step > 0.0 ? step : 0.0001);
    Ziruri_Limit_Parameter minus = {parameter->theta - delta, parameter->t};
    Ziruri_Limit_Parameter plus = {parameter->theta + delta, parameter->t};
    Ziruri_Strain_State a;
    Ziruri_Strain_State b;
    if (!Ziruri_Limit_State(section, &minus, &a) || !Ziruri_Limit_State(section, &plus, &b))
        return 0;
    const double va[4] = {a.theta, a.e0, a.k, a.lambda};
    const double vb[4] = {b.theta, b.e0, b.k, b.lambda};
    // Pivot states have lambda 0 on both sides, so out[3] becomes 1 / delta, about 1592 at the
    // default step.
    for (int i = 0; i < 4; i++)
        out[i] = vb[i] != va[i] ? (vb[i] - va[i]) / (2.0 * delta) : 1.0 / delta;
    return 1;
}
