// strip_integrate.cpp - concrete resultant of the strip model (the routine
// itself is inline in strip_integrate_inline.h).
#include "engine/strip_integrate.h"

#include "engine/strip_integrate_inline.h"

void Strip_Integrate_Strip_Gauss(int law_type, double *n_sum, double *m_sum, double width_at_zero,
                                 double width_slope, double y_from, double y_to, double strain_at_zero,
                                 double strain_gradient, double stress_scale, double peak_strain,
                                 double exponent)
{
    strip_integrate_detail::Gauss_Strip(law_type, n_sum, m_sum, width_at_zero, width_slope, y_from, y_to,
                                        strain_at_zero, strain_gradient, stress_scale, peak_strain, exponent);
}

void Strip_Integrate_Concrete(const Strip_Concrete_Law *law, int strip_count, const double *strip_top,
                              const double *strip_bottom, const double *width_slope,
                              const double *width_at_zero, double strain_1, double strain_2, double y_1,
                              double y_2, double *n_out, double *m_out)
{
    Strip_Integrate_Concrete_Inline(law, strip_count, strip_top, strip_bottom, width_slope, width_at_zero, strain_1,
                                    strain_2, y_1, y_2, n_out, m_out);
}
