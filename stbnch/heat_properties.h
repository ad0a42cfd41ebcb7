// heat_properties.h - thermal properties of concrete at elevated
// temperature: specific heat, thermal conductivity and density
// (EN 1992-1-2, 3.3.2 and 3.3.3), and the default convection coefficient of
// the exposed faces (EN 1991-1-2, 3.2).
//
// Two sets of laws: the laws of EN 1992-1-2 (earlier_rules <= 0) and the
// earlier laws with the temperature counted in units of 120 degrees C
// (earlier_rules > 0). Temperatures in degrees C, each first limited to at
// most 1200; moisture u in percent by weight; specific heat in J/(kg K),
// conductivity in W/(m K), density in kg/m3, convection in W/(m2 K).
// aggregate: 0 siliceous, 1 calcareous, 2 lightweight concrete.
// The laws are inline: the temperature-field solver evaluates them at every
// iterate of every node.
#pragma once

#include <algorithm>

// Specific heat c_p(theta).
//   aggregate 2: 840; any aggregate other than 0, 1, 2: 0.
//   EN laws (3.3.2 (1) and (2)): 900 up to 100; from 100 to 200 with
//   u < 0.001 the line 800 + theta, otherwise the moisture peak c_p,peak
//   (900 + 380 u below 1.5 %, 1470 + 366.67 (u - 1.5) from 1.5 %) up to 115
//   and the line from the peak down to 1000 at 200; 1000 + (theta - 200) / 2
//   up to 400; 1100 above.
//   Earlier laws: 900 up to 20; with u > 0.001 between 100 and 200 the peak
//   h = 900 + 487.5 u (below 2 %) or 1875 + 437.5 (u - 2), c_p = h +
//   (100 - theta) / 100 (h - 1022.22); otherwise 900 + 80 x - 4 x^2 with
//   x = theta / 120.
// The moisture is taken within 0 to 3 %, the range the code gives peaks for
// (a value outside counts as the nearer end).
inline double Heat_Specific_Heat(int aggregate, int earlier_rules, double theta, double u);

// Thermal conductivity: the mean of lambda(theta1) and lambda(theta2), or
// lambda(theta1) alone when theta1 equals theta2 (compared before the limit
// to 1200).
//   aggregate 2 (both law sets): 1 - 0.000625 theta up to 800, 0.5 above.
//   Earlier laws: siliceous 2 - 0.24 x + 0.012 x^2, calcareous
//   1.6 - 0.16 x + 0.008 x^2 with x = theta / 120; other aggregates 0.
//   EN laws (3.3.3 (2)), x = theta / 100: upper limit 2 - 0.2451 x +
//   0.0107 x^2, lower limit 1.36 - 0.136 x + 0.0057 x^2. conductivity_mode 1
//   takes the upper limit when upper_conductivity is non-zero, else the
//   lower; any other mode lower + conductivity_factor (upper - lower), the
//   factor taken within 0 to 1 so that the value stays between the limits.
inline double Heat_Conductivity(int aggregate, int upper_conductivity, int earlier_rules, double theta1,
                                double theta2, int conductivity_mode, double conductivity_factor);

// Density rho(theta) from the density rho20 at 20 degrees C (EN 1992-1-2,
// 3.3.2 (3)): rho20 up to 115; rho20 (1 - 0.02 (theta - 115) / 85) up to
// 200; rho20 (0.98 - 0.03 (theta - 200) / 200) up to 400; rho20 (0.95 -
// 0.07 (theta - 400) / 800) above. With the earlier laws it stays rho20.
inline double Heat_Density(int earlier_rules, double rho20, double theta);

// Convection coefficient of the exposed faces: alpha when alpha >= 0.1,
// else 50 for the hydrocarbon curve (fire_curve 2) and 25 for every other
// curve (EN 1991-1-2, 3.2.1 (2) and 3.2.3 (2)).
double Heat_Convection_Coefficient(double alpha, int fire_curve);

// Pieces of the laws above.
namespace heat_laws {
// theta / 120 as the earlier laws compute it.
inline double Units_Of_120(double theta)
{
    return theta * 0.008333333333333333;
}

inline double Limit_Temperature(double theta)
{
    return std::min(theta, 1200.0);
}

inline double Specific_Heat_En(double theta, double u)
{
    if (theta <= 100.0)
        return 900.0;
    if (theta <= 200.0) {
        if (u < 0.001)
            return 800.0 + theta;
        double c_peak = u < 1.5 ? 900.0 + 380.0 * u : 1470.0 + 366.6666666666667 * (u - 1.5);
        if (theta <= 115.0)
            return c_peak;
        return c_peak + (115.0 - theta) * 0.011764705882352941 * (c_peak - 1000.0);
    }
    if (theta <= 400.0)
        return 1000.0 + (theta - 200.0) * 0.5;
    return 1100.0;
}

inline double Specific_Heat_Earlier(double theta, double u)
{
    if (theta <= 20.0)
        return 900.0;
    if (theta > 100.0 && theta <= 200.0 && u > 0.001) {
        double h = u < 2.0 ? 900.0 + 487.5 * u : 1875.0 + 437.5 * (u - 2.0);
        return h + (100.0 - theta) * 0.01 * (h - 1022.2222222222222);
    }
    double x = Units_Of_120(theta);
    return 900.0 + 80.0 * x - 4.0 * x * x;
}

inline double Conductivity_At(int aggregate, int upper_conductivity, int earlier_rules, double theta,
                              int conductivity_mode, double conductivity_factor)
{
    theta = Limit_Temperature(theta);
    if (aggregate == 2)
        return theta <= 800.0 ? 1.0 - 0.000625 * theta : 0.5;
    if (earlier_rules > 0) {
        double x = Units_Of_120(theta);
        if (aggregate == 0)
            return 2.0 - 0.24 * x + 0.012 * x * x;
        if (aggregate == 1)
            return 1.6 - 0.16 * x + 0.008 * x * x;
        return 0.0;
    }
    double x = theta * 0.01;
    double upper = 2.0 - 0.2451 * x + 0.0107 * x * x;
    double lower = 1.36 - 0.136 * x + 0.0057 * x * x;
    if (conductivity_mode == 1)
        return upper_conductivity ? upper : lower;
    double f = std::clamp(conductivity_factor, 0.0, 1.0);
    return lower + f * (upper - lower);
}
} // namespace heat_laws

inline double Heat_Specific_Heat(int aggregate, int earlier_rules, double theta, double u)
{
    if (aggregate == 2)
        return 840.0;
    if ((unsigned)aggregate > 1u)
        return 0.0;
    theta = heat_laws::Limit_Temperature(theta);
    u = std::clamp(u, 0.0, 3.0);
    return earlier_rules > 0 ? heat_laws::Specific_Heat_Earlier(theta, u)
                             : heat_laws::Specific_Heat_En(theta, u);
}

inline double Heat_Conductivity(int aggregate, int upper_conductivity, int earlier_rules, double theta1,
                                double theta2, int conductivity_mode, double conductivity_factor)
{
    double l1 = heat_laws::Conductivity_At(aggregate, upper_conductivity, earlier_rules, theta1,
                                           conductivity_mode, conductivity_factor);
    if (theta1 == theta2)
        return l1;
    double l2 = heat_laws::Conductivity_At(aggregate, upper_conductivity, earlier_rules, theta2,
                                           conductivity_mode, conductivity_factor);
    return 0.5 * (l1 + l2);
}

inline double Heat_Density(int earlier_rules, double rho20, double theta)
{
    if (earlier_rules > 0)
        return rho20;
    theta = heat_laws::Limit_Temperature(theta);
    if (theta <= 115.0)
        return rho20;
    if (theta <= 200.0)
        return rho20 * (1.0 + (115.0 - theta) * 0.00023529411764705883);
    if (theta <= 400.0)
        return rho20 * (0.98 + (200.0 - theta) * 0.00015);
    return rho20 * (0.95 + (400.0 - theta) * 0.00008750000000000001);
}
