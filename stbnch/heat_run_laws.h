// heat_run_laws.h - the material laws of one temperature-field run with
// their choices made once: rho c_p and the conductivity at a temperature,
// as the solver evaluates them at every iterate of every node.
//
// For the laws of EN 1992-1-2 with siliceous or calcareous aggregate (the
// fire check's usual case, Heat_En_Laws) HEAT_LAWS_EN evaluates them
// without consulting the model's choices each time, with the arithmetic
// of Heat_Specific_Heat, Heat_Density and Heat_Conductivity, so that the
// values agree to the last bit; HEAT_LAWS_ANY goes through those
// functions for every law set. Units as in heat_properties.h.
#pragma once

#include <algorithm>

#include "stbnch/heat_model.h"
#include "stbnch/heat_properties.h"
#include "stbnch/heat_sweep.h"

// A run's laws: the model's choices with what they fix.
struct Heat_Run_Laws {
    Heat_Model model; // a copy the sweep's stores cannot touch
    double rho20;     // density at 20 degrees C, kg/m3
    double c_peak;    // c_p,peak of the moisture (EN 1992-1-2, 3.3.2 (2)), J/(kg K)
    double rho_c_100; // 900 rho20: rho c_p up to 100 degrees C
    double f;         // conductivity factor taken within 0..1
    int dry;          // moisture below 0.001 %: no peak
    int limit;        // 0 the lower conductivity limit, 1 the upper one, 2 interpolated
};

// The laws of model m (its aggregate, law set, moisture, density and
// conductivity choice).
inline Heat_Run_Laws Heat_Make_Run_Laws(const Heat_Model *m)
{
    Heat_Run_Laws laws{};
    laws.model = *m;
    laws.rho20 = m->density;
    double u = std::clamp(m->moisture, 0.0, 3.0);
    laws.dry = u < 0.001;
    laws.c_peak = u < 1.5 ? 900.0 + 380.0 * u : 1470.0 + 366.6666666666667 * (u - 1.5);
    laws.rho_c_100 = 900.0 * m->density;
    laws.f = std::clamp(m->conductivity_factor, 0.0, 1.0);
    if (m->conductivity_mode == 1)
        laws.limit = m->upper_conductivity ? 1 : 0;
    else // lower + 0 (upper - lower) is the lower limit itself
        laws.limit = laws.f == 0.0 ? 0 : 2;
    return laws;
}

// Whether the run's laws are those of EN 1992-1-2 for siliceous or
// calcareous concrete.
inline bool Heat_En_Laws(const Heat_Model *m)
{
    return (m->aggregate == 0 || m->aggregate == 1) && m->earlier_rules <= 0;
}

// The laws as the block sweeps take them (heat_sweep.h): evaluated by the
// sweeps themselves for the laws of EN 1992-1-2 (en, see Heat_En_Laws),
// given by the caller otherwise.
inline Heat_Sweep_Laws Heat_Make_Sweep_Laws(const Heat_Run_Laws &laws, bool en)
{
    return {en ? HEAT_SWEEP_EN : HEAT_SWEEP_GIVEN, laws.limit, laws.dry, laws.rho20, laws.c_peak, laws.rho_c_100,
            laws.f};
}

// rho c_p (J/(m3 K)) and lambda (W/(m K)) at theta (degrees C):
// HEAT_LAWS_EN the laws of EN 1992-1-2 (3.3.2 and 3.3.3) for siliceous or
// calcareous concrete, only for a model with Heat_En_Laws;
// HEAT_LAWS_EN_LOWER the same with the lower limit of the conductivity
// (limit 0), only for such a model with it; HEAT_LAWS_ANY through the
// general functions, for every model.
enum { HEAT_LAWS_ANY = 0, HEAT_LAWS_EN = 1, HEAT_LAWS_EN_LOWER = 2 };

template <int KIND> [[gnu::always_inline]] inline double Heat_Rho_C(const Heat_Run_Laws &laws, double theta)
{
    if constexpr (KIND == HEAT_LAWS_ANY) {
        const Heat_Model *m = &laws.model;
        return Heat_Specific_Heat(m->aggregate, m->earlier_rules, theta, m->moisture) *
               Heat_Density(m->earlier_rules, m->density, theta);
    } else {
        // c_p and rho in the same ranges: both change at 100 (c_p), 115,
        // 200 and 400 degrees C (EN 1992-1-2, 3.3.2 (1) to (3)).
        theta = heat_laws::Limit_Temperature(theta);
        const double rho20 = laws.rho20;
        if (theta <= 100.0)
            return laws.rho_c_100;
        if (theta <= 115.0)
            return (laws.dry ? 800.0 + theta : laws.c_peak) * rho20;
        if (theta <= 200.0) {
            double c = laws.dry ? 800.0 + theta
                                : laws.c_peak + (115.0 - theta) * 0.011764705882352941 * (laws.c_peak - 1000.0);
            return c * (rho20 * (1.0 + (115.0 - theta) * 0.00023529411764705883));
        }
        if (theta <= 400.0)
            return (1000.0 + (theta - 200.0) * 0.5) * (rho20 * (0.98 + (200.0 - theta) * 0.00015));
        return 1100.0 * (rho20 * (0.95 + (400.0 - theta) * 0.00008750000000000001));
    }
}

template <int KIND> [[gnu::always_inline]] inline double Heat_Lambda(const Heat_Run_Laws &laws, double theta)
{
    if constexpr (KIND == HEAT_LAWS_ANY) {
        const Heat_Model *m = &laws.model;
        return Heat_Conductivity(m->aggregate, m->upper_conductivity, m->earlier_rules, theta, theta,
                                 m->conductivity_mode, m->conductivity_factor);
    } else {
        double x = heat_laws::Limit_Temperature(theta) * 0.01;
        double lower = 1.36 - 0.136 * x + 0.0057 * x * x;
        if (KIND == HEAT_LAWS_EN_LOWER || laws.limit == 0)
            return lower;
        double upper = 2.0 - 0.2451 * x + 0.0107 * x * x;
        return laws.limit == 1 ? upper : lower + laws.f * (upper - lower);
    }
}
