// xziruri_analysis.cpp - the analysis kinds 1 to 5.
#include "didivaze/xziruri_analysis.h"

#include <cmath>
#include <numbers>

#include "didivaze/xziruri_equilibrium.h"
#include "didivaze/xziruri_extremes.h"
#include "didivaze/xziruri_load_factor.h"
#include "didivaze/xziruri_point_values.h"
#include "didivaze/xziruri_result.h"
#include "didivaze/xziruri_resultants.h"
#include "didivaze/xziruri_section_values.h"

namespace {

const Ziruri_Tolerance ANALYSIS_TOLERANCE = {1e-6, 100};
const double DEGREES = 180.0 / std::numbers::pi;

// Area and centroid of the concrete groups; the centroid into result[20,
// 21].
Ziruri_Section_Values _Concrete(Ziruri_Section *section, double *result)
{
    Ziruri_Section_Values v;
    Ziruri_Compute_Section_Values(section, ZIRURI_SELECT_CONCRETE, 1, &v);
    result[ZIRURI_R_CENTROID] = v.centroid_y;
    result[ZIRURI_R_CENTROID + 1] = v.centroid_z;
    return v;
}

// Forces {N, My, Mz, 0} with moments about the concrete centroid moved to
// the origin.
void _To_Origin(const double *forces, const Ziruri_Section_Values &c, double *out)
{
    out[0] = forces[0];
    out[1] = forces[1] + forces[0] * c.centroid_z;
    out[2] = forces[2] - forces[0] * c.centroid_y;
    out[3] = 0.0;
}

// result[3..5] = f (N, My, Mz) of resultants about the origin, moments
// about the concrete centroid.
void _Put_Forces(const double *r, double f, const double *result_centroid, double *result)
{
    double ys = result_centroid[0], zs = result_centroid[1];
    result[ZIRURI_R_FORCES] = f * r[0];
    result[ZIRURI_R_FORCES + 1] = f * (r[1] - r[0] * zs);
    result[ZIRURI_R_FORCES + 2] = f * (r[2] + r[0] * ys);
}

// Angle, e0, extreme strains, (kinds 1 to 3) the zero-strain line, and the
// point values of the final state. 1 when every step succeeded.
int _Finish(Ziruri_Section *section, const Ziruri_Strain_State &state, bool zero_line, double *result)
{
    result[ZIRURI_R_ANGLE] = state.theta * DEGREES;
    result[ZIRURI_R_E0] = state.e0;
    // The extreme strains listed are those of the state's plane, also where
    // the section measures its limits on the strains less the laws' own
    // pre-strains (ZIRURI_SF_OWN_PRESTRAIN): a strain state reads alike
    // under every law.
    Ziruri_Extremes x;
    const uint32_t flags = section->section_flags;
    const Ziruri_Limit_Groups *gathered = ZIRURI_LIMIT_GROUPS;
    if ((flags & ZIRURI_SF_OWN_PRESTRAIN) != 0) {
        section->section_flags &= ~ZIRURI_SF_OWN_PRESTRAIN;
        ZIRURI_LIMIT_GROUPS = nullptr; // gathered with the pre-strains taken in
    }
    const int plane = Ziruri_Extreme_Strains(section, &state, &x);
    section->section_flags = flags;
    ZIRURI_LIMIT_GROUPS = gathered;
    if (!plane)
        return 0;
    result[ZIRURI_R_STEEL_MIN] = x.steel_min;
    result[ZIRURI_R_CONCRETE_MIN] = x.concrete_min;
    result[ZIRURI_R_CONCRETE_MAX] = x.concrete_max;
    result[ZIRURI_R_STEEL_MAX] = x.steel_max;
    if (zero_line) {
        double line[3];
        if (!Ziruri_Neutral_Axis(section, &state, line))
            return 0;
        result[ZIRURI_R_ZERO_LINE] = line[0] * DEGREES;
        result[ZIRURI_R_ZERO_POINT] = line[1];
        result[ZIRURI_R_ZERO_POINT + 1] = line[2];
    }
    return Ziruri_Point_Values(section, &state, result);
}

// Kind 4's result from a load-factor result at scale s: load factor,
// scale, the resultants at s divided by lambda, angle, e0, extreme strains
// and point values.
int _Reinforcement_Result(Ziruri_Section *section, const Ziruri_Solve_Result &r, double s, double *forces,
                          const double *centroid, double *result)
{
    result[ZIRURI_R_LOAD_FACTOR] = r.load_factor;
    result[ZIRURI_R_SCALE] = s;
    if (!Ziruri_State_Resultants(section, &r.state, s, forces))
        return 0;
    _Put_Forces(forces, r.load_factor != 0.0 ? 1.0 / r.load_factor : 0.0, centroid, result);
    return _Finish(section, r.state, false, result);
}

} // namespace

int Ziruri_Analyse_Given_State(Ziruri_Section *section, const double *description, int selector, double *result)
{
    if (section == nullptr || description == nullptr || result == nullptr)
        return 0;
    Ziruri_Strain_State state;
    if (!Ziruri_State_From_Edge_Strains(section, description, selector, &state))
        return 0;
    double r[4];
    if (!Ziruri_State_Resultants(section, &state, 1.0, r))
        return 0;
    _Concrete(section, result);
    _Put_Forces(r, 1.0, result + ZIRURI_R_CENTROID, result);
    return _Finish(section, state, true, result);
}

int Ziruri_Analyse_Given_Forces(Ziruri_Section *section, double *forces, double *result)
{
    if (section == nullptr || forces == nullptr || result == nullptr)
        return 0;
    Ziruri_Section_Values c = _Concrete(section, result);
    double f[4];
    _To_Origin(forces, c, f);
    Ziruri_Equilibrium eq = {};
    if (!Ziruri_Solve_Equilibrium(section, f, 1.0, &ANALYSIS_TOLERANCE, &eq, 0))
        return 0;
    Ziruri_Strain_State state = eq.state;
    double u[3];
    if (!Ziruri_Utilisation(section, &state, u))
        return 0;
    if (u[2] > 1.0) {
        // Forces up to 0.5 % beyond the capacity are reported at the
        // ultimate state.
        if (u[2] >= 1.2)
            return 0;
        Ziruri_Solve_Result lf = {};
        if (!Ziruri_Load_Factor(section, f, 1.0, &ANALYSIS_TOLERANCE, &lf, 0) || !(lf.load_factor > 0.995))
            return 0;
        state = lf.state;
    }
    if (!Ziruri_State_Resultants(section, &state, 1.0, forces))
        return 0;
    _Put_Forces(forces, 1.0, result + ZIRURI_R_CENTROID, result);
    return _Finish(section, state, true, result);
}

int Ziruri_Analyse_Load_Factor(Ziruri_Section *section, const double *forces, double *result)
{
    if (section == nullptr || forces == nullptr || result == nullptr)
        return 0;
    Ziruri_Section_Values c = _Concrete(section, result);
    double f[4];
    _To_Origin(forces, c, f);
    Ziruri_Solve_Result lf = {};
    if (!Ziruri_Load_Factor(section, f, 1.0, &ANALYSIS_TOLERANCE, &lf, 0))
        return 0;
    double lambda = lf.load_factor;
    _Put_Forces(lf.forces, lambda != 0.0 ? 1.0 / lambda : 0.0, result + ZIRURI_R_CENTROID, result);
    result[ZIRURI_R_LOAD_FACTOR] = lambda;
    return _Finish(section, lf.state, true, result);
}

int Ziruri_Analyse_Reinforcement_Direct(Ziruri_Section *section, double *forces, const Ziruri_Design_Record *design,
                                        const double *centroid, double *result)
{
    if (section == nullptr || forces == nullptr || design == nullptr || centroid == nullptr || result == nullptr)
        return 0;
    double s_min = design->s_min;
    if (!(s_min >= 0.0001 && design->a_s > 0.0 && centroid[0] >= 0.0001))
        return 0;
    Ziruri_Solve_Result lf = {};
    if (!Ziruri_Load_Factor(section, forces, s_min, &ANALYSIS_TOLERANCE, &lf, 0))
        return 0;
    double gamma = design->gamma;
    Ziruri_Old_Din_Safety_Factor(section, &lf.state, design->gamma, &gamma, nullptr);
    // The minimum reinforcement carries the forces: it governs. A smaller
    // scale is never reported.
    if (!(lf.load_factor / gamma > 1.0))
        return 0;
    double forces_s[4];
    if (!_Reinforcement_Result(section, lf, s_min, forces_s, centroid + 1, result))
        return 0;
    for (int i = 0; i < 4; i++)
        forces[i] = forces_s[i];
    return 1;
}

int Ziruri_Analyse_Reinforcement(Ziruri_Section *section, double *forces, const Ziruri_Design_Record *design,
                                 double *result)
{
    if (section == nullptr || forces == nullptr || design == nullptr || result == nullptr)
        return 0;
    Ziruri_Section_Values c = _Concrete(section, result);
    double f[4];
    _To_Origin(forces, c, f);
    const double concrete[3] = {c.area, c.centroid_y, c.centroid_z};
    if (Ziruri_Analyse_Reinforcement_Direct(section, f, design, concrete, result)) {
        for (int i = 0; i < 4; i++)
            forces[i] = f[i];
        return 1;
    }
    Ziruri_Solve_Result r = {};
    if (!Ziruri_Design_Reinforcement(section, f, design, &ANALYSIS_TOLERANCE, &r, 0) ||
        (r.design_flags & ZIRURI_DESIGN_FAILED) != 0)
        return 0;
    return _Reinforcement_Result(section, r, r.scale, forces, result + ZIRURI_R_CENTROID, result);
}

int Ziruri_Analyse_Lever_Arm(Ziruri_Section *section, const double *description, int selector, double *result)
{
    if (section == nullptr || description == nullptr || result == nullptr)
        return 0;
    Ziruri_Strain_State state;
    if (!Ziruri_State_From_Edge_Strains(section, description, selector, &state))
        return 0;
    double split[6];
    if (!Ziruri_Split_Resultants(section, &state, 1.0, split))
        return 0;
    for (int i = 0; i < 6; i++)
        result[ZIRURI_R_TENSION + i] = split[i];
    double z = split[0], d = split[3];
    result[ZIRURI_R_LEVER_ARM] =
        d == 0.0 || z == 0.0 ? 0.0 : std::hypot(split[2] - split[5], split[1] - split[4]);
    if (d == 0.0 && z == 0.0)
        return 1;
    double line[3];
    Ziruri_Neutral_Axis(section, &state, line);
    double alpha = line[0];
    for (int i = 13; i <= 16; i++)
        result[i] = 1e10;
    int ok = Ziruri_Extreme_Points(section, &state, result);
    for (int i = 13; i <= 16; i++)
        if (result[i] == 1e10)
            ok = 0;
    if (ok) {
        double yc = result[13], zc = result[14], yt = result[15], zt = result[16];
        double s = std::sin(alpha), c = std::cos(alpha);
        result[ZIRURI_R_DEPTH] = (line[1] - yc) * s - (line[2] - zc) * c;
        result[ZIRURI_R_EFFECTIVE_DEPTH] = (yt - yc) * s - (zt - zc) * c;
    }
    for (int i = 13; i <= 16; i++)
        result[i] = 0.0;
    return ok;
}
