// service_strip.cpp - strip model, bar layout, uncracked edge stresses and
// the raise factor shared by the service checks of standard sections.
#include "stbnch/service_strip.h"

#include <cmath>

#include "engine/strip_resultants.h"
#include "frame/mem_alloc.h"
#include "stbnch/brand_std_section.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Keeps the set's deduct-concrete switch at 0 for its lifetime and puts the
// old value back on every way out.
class Deduct_Switch_Off {
  public:
    explicit Deduct_Switch_Off(Material_Set *materials) : materials_(materials)
    {
        if (materials_) {
            saved_ = materials_->option_1;
            materials_->option_1 = 0;
        }
    }
    ~Deduct_Switch_Off()
    {
        if (materials_)
            materials_->option_1 = saved_;
    }
    Deduct_Switch_Off(const Deduct_Switch_Off &) = delete;
    Deduct_Switch_Off &operator=(const Deduct_Switch_Off &) = delete;

  private:
    Material_Set *materials_;
    int saved_ = 0;
};

} // namespace

Strip_Section *Service_Build_Strip(Material_Set *materials, int kind, double h, double b, double hf, double bf,
                                   double hf2, double bf2, double c_top, double c_bottom)
{
    Strip_Section *section =
        static_cast<Strip_Section *>(Mem_Calloc(__FILE__, __LINE__, "service strip", 1, sizeof(Strip_Section)));
    if (!section)
        return nullptr;
    Strip_Init_Section(section);
    int built;
    {
        Deduct_Switch_Off guard(materials);
        built = Brand_Build_Std_Section(section, kind, h, b, hf, bf, hf2, bf2, c_top, c_bottom, -1.0, materials);
    }
    if (!built) {
        Service_Release_Strip(section);
        return nullptr;
    }
    return section;
}

void Service_Release_Strip(Strip_Section *section)
{
    Mem_Free(__FILE__, __LINE__, "service strip", section);
}

double Service_Per_Mille(double strain) { return std::fabs(strain) < SERVICE_EPS ? 0.0 : 1000.0 * strain; }

int Service_Inner_Bar_Count(int ring, double as_bottom, double as_top)
{
    if (!ring || as_top <= 0.00001 || as_bottom <= as_top - 0.001 || as_bottom <= 0.001)
        return 0;
    double n = std::nearbyint(SERVICE_RING_BARS * as_top / as_bottom);
    if (n < 1.0)
        return 1;
    if (n > SERVICE_RING_BARS)
        return SERVICE_RING_BARS;
    return static_cast<int>(n);
}

void Service_Layout_Bars(Strip_Section *section, int circle, int ring, double as_bottom, double as_top,
                         Service_Bars *bars)
{
    bars->circle = circle ? 1 : 0;
    bars->inner_count = 0;
    if (!circle) {
        bars->count = 2;
        bars->depth[0] = section->bottom_bar_depth;
        bars->depth[1] = section->top_bar_depth;
        bars->area[0] = bars->area[1] = 0.0;
        return;
    }
    const double centre = section->axis_depth;
    const int inner = Service_Inner_Bar_Count(ring, as_bottom, as_top);
    int k = 0;
    for (int j = 0; j < inner; ++j, ++k) {
        bars->depth[k] = centre + section->ring_radius_inner * std::sin(j * 2.0 * PI / inner);
        bars->area[k] = 0.0;
    }
    for (int j = 0; j < SERVICE_RING_BARS; ++j, ++k) {
        bars->depth[k] = centre + section->ring_radius_outer * std::sin(j * PI / 16.0);
        bars->area[k] = 0.0;
    }
    bars->inner_count = inner;
    bars->count = k;
    section->top_bar_depth = centre - section->ring_radius_outer;
    section->bottom_bar_depth = centre + section->ring_radius_outer;
}

void Service_Set_Bar_Areas(Service_Bars *bars, double as_bottom, double as_top)
{
    const double bottom = as_bottom > 0.0 ? as_bottom * 1.0e-4 : 0.0;
    const double top = as_top > 0.0 ? as_top * 1.0e-4 : 0.0;
    if (!bars->circle) {
        bars->area[0] = bottom;
        bars->area[1] = top;
        return;
    }
    for (int k = 0; k < bars->count; ++k)
        bars->area[k] = k < bars->inner_count ? top / bars->inner_count : bottom / SERVICE_RING_BARS;
}

void Service_State_I_Edges(double n, double m, double area, double inertia, double centroid,
                           double total_depth, double *sigma_top, double *sigma_bottom)
{
    *sigma_top = *sigma_bottom = 0.0;
    if (area <= 0.0 || inertia <= 0.0)
        return;
    *sigma_top = 10.0 * n / area - 1000.0 * centroid * m / inertia;
    *sigma_bottom = 10.0 * n / area + 1000.0 * (total_depth - centroid) * m / inertia;
}

void Service_Start_Bars(int circle, double sigma_top, double sigma_bottom, double step, double *as_bottom,
                        double *as_top)
{
    if (circle) {
        if (sigma_top > 0.0 || sigma_bottom > 0.0)
            *as_bottom += step;
        return;
    }
    if (sigma_bottom > 0.0)
        *as_bottom += step;
    if (sigma_top > 0.0)
        *as_top += step;
}

bool Service_Steps_After_Failure(int circle, double eps_top, double eps_bottom, double pre_strain, double step,
                                 double *as_bottom, double *as_top)
{
    if (eps_top > SERVICE_EPS) {
        if (circle) {
            *as_bottom += step;
        } else {
            *as_top += step;
            if (eps_bottom > SERVICE_EPS)
                *as_bottom += step;
        }
        return true;
    }
    if (eps_bottom > SERVICE_EPS) {
        *as_bottom += step;
        return true;
    }
    if (eps_top == 0.0 && eps_bottom == 0.0 && std::fabs(pre_strain) > SERVICE_EPS) {
        *as_bottom += step;
        if (!circle)
            *as_top += step;
        return true;
    }
    return false;
}

double Service_Raised_Area(double area, double ratio, double step, int first_pass, double gross_area)
{
    if (area < 0.001)
        return step;
    const double q = step / area;
    const double f0 = q >= 0.0009999999999998899 ? 1.0 + q : 1.001;
    const double root = std::sqrt(ratio);
    double f;
    if (f0 > root)
        f = f0;
    else if (first_pass)
        f = ratio <= 1.2100000000000004 ? root : 1.1;
    else
        f = ratio > 2.25 && area > 0.001 * gross_area ? 1.5 : root;
    return f * area;
}

Service_Failure Service_No_State_Reason(const Strip_Section *s, const Service_Bars *bars, double as_bottom,
                                        double as_top, double e_top, double e_bottom)
{
    if (!s || !bars)
        return SERVICE_FAILURE_NO_EQUILIBRIUM;
    const auto beyond = [&](const Strip_Steel_Law &law, double depth) {
        const double e = Strip_Strain_At(s->height, e_top, e_bottom, depth);
        return law.es > 0.0 && e > law.fy / law.es;
    };
    for (int k = 0; k < bars->count; ++k) {
        const bool upper = bars->circle ? k < bars->inner_count : k == 1;
        if ((upper ? as_top : as_bottom) <= 0.001)
            continue;
        const Strip_Steel_Law &law = bars->circle ? s->steel_bars : upper ? s->steel_top : s->steel_bottom;
        if (beyond(law, bars->depth[k]))
            return SERVICE_FAILURE_STEEL_YIELDS;
    }
    return SERVICE_FAILURE_NO_EQUILIBRIUM;
}
