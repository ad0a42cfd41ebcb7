// service_limit.h - how the service checks compare a stress or a ratio with
// its limit, for the checks, the transfers of their results and the list
// alike: above the limit is beyond it, but for the precision of the
// checks' own ratios (1 + 2^-23), where their raising stops; no band in
// N/mm2. Stresses in N/mm2.
#pragma once

#include <cmath>

// 1 + 2^-23: a ratio above it exceeds its limit.
constexpr double SERVICE_LIMIT_RATIO = 1.0000001192092896;

// Whether a stress exceeds its limit as the stress checks compare them:
// its magnitude over the limit above SERVICE_LIMIT_RATIO; a limit of 0.001
// or less is none.
inline bool Service_Stress_Exceeds(double sigma, double limit)
{
    return limit > 0.001 && std::fabs(sigma) / limit > SERVICE_LIMIT_RATIO;
}

// Whether the concrete's tension of the uncracked state exceeds the
// permitted one, compared as Service_Stress_Exceeds compares; a permitted
// tension of 0 lets none through that the list shows (above 0.001 N/mm2).
inline bool Service_Tension_Exceeds(double sigma_ct, double allowed)
{
    return sigma_ct > 0.001 && (allowed <= 0.001 || Service_Stress_Exceeds(sigma_ct, allowed));
}

// Whether a bar diameter exceeds the limit diameter of its steel stress
// (EN 1992-1-1, 7.3.3; for the calculated crack width of 7.3.4 the diameter
// at which w_k reaches w_lim) [mm], compared as the crack checks' raising
// compares them: above SERVICE_LIMIT_RATIO times the limit, however little
// beyond that (no band of 0.001 mm).
inline bool Service_Diameter_Exceeds(double phi, double phi_lim)
{
    return phi > phi_lim * SERVICE_LIMIT_RATIO;
}

// Whether a given area falls short of its minimum (EN 1992-1-1, 7.3.2)
// [cm2]: the minimum above SERVICE_LIMIT_RATIO times the given area, however
// little beyond that (no band of 0.001 cm2).
inline bool Service_Area_Short(double given, double minimum)
{
    return minimum > given * SERVICE_LIMIT_RATIO;
}
