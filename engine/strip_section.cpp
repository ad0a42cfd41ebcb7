// strip_section.cpp - defaults of the strip model and the builders of
// circles, annuli and T-beams.
#include "engine/strip_section.h"

#include <cmath>
#include <cstddef>
#include <cstring>

double STRIP_CIRCLE_ENLARGEMENT = 0.0;

static void _Init_Steel_Law(Strip_Steel_Law *law)
{
    law->fy = 500000.0;
    law->k = 1.0;
    law->eps_u = 0.005;
    law->eps_transition = 0.003;
    law->es = 2.1e8;
    law->fy_c = 500000.0;
    law->k_c = 1.0;
    law->eps_uc = 0.005;
    law->es_c = 2.1e8;
    law->deduct_concrete = 0;
}

void Strip_Init_Section(Strip_Section *section)
{
    section->strip_count = 1;
    section->height = 0.2;
    section->strip_top[0] = 0.0;
    section->strip_bottom[0] = 0.2;
    section->axis_depth = 0.1;
    section->width_top[0] = 1.0;
    section->width_bottom[0] = 1.0;
    section->width_slope[0] = 0.0;
    section->width_at_zero[0] = 1.0;
    section->top_bar_depth = 0.03;
    section->bottom_bar_depth = 0.16;
    section->ring_radius_outer = 0.0;
    section->ring_radius_inner = 0.0;

    Strip_Concrete_Law *c = &section->concrete;
    c->fcd = 17500.0;
    c->eps_cu = -0.0035;
    c->eps_c2 = -0.002;
    c->exponent = 2.0;
    c->fctd = 0.0;
    c->eps_ct_limit = 0.0;
    c->eps_ct = 0.0;
    c->pre_strain = 0.0;
    c->law_type = 0;

    _Init_Steel_Law(&section->steel_top);
    _Init_Steel_Law(&section->steel_bottom);
    _Init_Steel_Law(&section->steel_bars);
    _Init_Steel_Law(&section->steel_layers);

    section->min_ratio_percent = 0.0;
    section->max_ratio_percent = 100.0;
    section->area_limit = 0.0;
    section->area_limit_factor = 0.0;
    section->layer_count = 0;
    for (int i = 0; i < STRIP_MAX_LAYERS; ++i) {
        section->layer_area[i] = 0.0;
        section->layer_depth[i] = 0.0;
    }
    section->design_flags = 0;
}

// Width line of strip i from its edge widths; a zero-height strip with
// different widths has no finite intercept.
static void _Set_Width_Line(Strip_Section *section, int i)
{
    double t = section->strip_bottom[i] - section->strip_top[i];
    if (t == 0.0) {
        section->width_slope[i] = 0.0;
        section->width_at_zero[i] =
            section->width_top[i] == section->width_bottom[i] ? section->width_top[i] : STRIP_UNBOUNDED;
        return;
    }
    section->width_slope[i] = (section->width_bottom[i] - section->width_top[i]) / t;
    section->width_at_zero[i] = section->width_top[i] - section->width_slope[i] * section->strip_top[i];
}

int Strip_Build_Circle(Strip_Section *section, double outer_radius, double inner_radius)
{
    // sqrt(pi / (64 sin(pi / 64))): the 128-gon inscribed in the enlarged
    // circle has the area of the given circle.
    const double f = 1.0002008339103527;
    const double pi = 3.14159265358979323846;
    double r = f * outer_radius;
    double ri = inner_radius > 0.0 ? f * inner_radius : 0.0;
    STRIP_CIRCLE_ENLARGEMENT = r - outer_radius;

    section->strip_count = STRIP_MAX_STRIPS;
    section->height = 2.0 * r;
    section->axis_depth = r;

    double depth[STRIP_MAX_STRIPS + 1];
    double width[STRIP_MAX_STRIPS + 1];
    for (int j = 0; j <= STRIP_MAX_STRIPS; ++j) {
        double phi = j * pi / STRIP_MAX_STRIPS;
        depth[j] = r * (1.0 - std::cos(phi));
        width[j] = 2.0 * r * std::sin(phi);
        if (ri > 0.0 && depth[j] > r - ri && depth[j] < r + ri) {
            double u = (r - depth[j]) / ri;
            width[j] -= 2.0 * ri * std::sqrt(1.0 - u * u);
        }
    }
    for (int i = 0; i < STRIP_MAX_STRIPS; ++i) {
        section->strip_top[i] = depth[i];
        section->strip_bottom[i] = depth[i + 1];
        section->width_top[i] = width[i];
        section->width_bottom[i] = width[i + 1];
        _Set_Width_Line(section, i);
    }
    return 1;
}

Strip_Section *Strip_Build_T_Beam(Strip_Section *section, double height, double flange_thickness,
                                  double flange_width, double web_width)
{
    section->strip_count = 2;
    section->height = height;
    section->strip_top[0] = 0.0;
    section->strip_bottom[0] = flange_thickness;
    section->strip_top[1] = flange_thickness;
    section->strip_bottom[1] = height;
    section->width_top[0] = section->width_bottom[0] = flange_width;
    section->width_top[1] = section->width_bottom[1] = web_width;
    for (int i = 0; i < 2; ++i) {
        section->width_slope[i] = 0.0;
        section->width_at_zero[i] = section->width_top[i];
    }
    double a_flange = flange_thickness * flange_width;
    double a_web = (height - flange_thickness) * web_width;
    double area = a_flange + a_web;
    section->axis_depth = area > 0.0 ? (a_flange * flange_thickness / 2.0 +
                                        a_web * (flange_thickness + (height - flange_thickness) / 2.0)) / area
                                     : 0.0;
    return section;
}

double Strip_Centroid_Depth(const Strip_Section *section)
{
    double area = 0.0;
    double moment = 0.0;
    for (int i = 0; i < section->strip_count; ++i) {
        double t = section->strip_bottom[i] - section->strip_top[i];
        double c = section->width_top[i];
        double b = section->width_bottom[i];
        double a = t * (b + c) / 2.0;
        if (b + c == 0.0)
            continue;
        area += a;
        moment += a * (section->strip_top[i] + t * (c + 2.0 * b) / (3.0 * (b + c)));
    }
    return area > 0.0 ? moment / area : 0.0;
}

// The tables lie between the other fields in this order; the copy below
// takes the fields between them byte for byte.
static_assert(offsetof(Strip_Section, strip_bottom) == offsetof(Strip_Section, strip_top) + STRIP_MAX_STRIPS * 8);
static_assert(offsetof(Strip_Section, axis_depth) == offsetof(Strip_Section, strip_bottom) + STRIP_MAX_STRIPS * 8);
static_assert(offsetof(Strip_Section, width_top) == offsetof(Strip_Section, axis_depth) + 8);
static_assert(offsetof(Strip_Section, width_bottom) == offsetof(Strip_Section, width_top) + STRIP_MAX_STRIPS * 8);
static_assert(offsetof(Strip_Section, width_slope) == offsetof(Strip_Section, width_bottom) + STRIP_MAX_STRIPS * 8);
static_assert(offsetof(Strip_Section, width_at_zero) == offsetof(Strip_Section, width_slope) + STRIP_MAX_STRIPS * 8);
static_assert(offsetof(Strip_Section, top_bar_depth) ==
              offsetof(Strip_Section, width_at_zero) + STRIP_MAX_STRIPS * 8);
static_assert(offsetof(Strip_Section, layer_depth) == offsetof(Strip_Section, layer_area) + STRIP_MAX_LAYERS * 8);
static_assert(offsetof(Strip_Section, design_flags) == offsetof(Strip_Section, layer_depth) + STRIP_MAX_LAYERS * 8);

void Strip_Copy_Section(Strip_Section *target, const Strip_Section *source)
{
    const int strips = source->strip_count;
    const int layers = source->layer_count;
    if (strips < 1 || strips > STRIP_MAX_STRIPS || layers < 0 || layers > STRIP_MAX_LAYERS) {
        *target = *source;
        return;
    }
    auto *to = reinterpret_cast<unsigned char *>(target);
    const auto *from = reinterpret_cast<const unsigned char *>(source);
    auto bytes = [&](std::size_t begin, std::size_t end) { std::memcpy(to + begin, from + begin, end - begin); };
    auto table = [&](std::size_t begin, int count) { bytes(begin, begin + count * sizeof(double)); };
    bytes(0, offsetof(Strip_Section, strip_top));
    table(offsetof(Strip_Section, strip_top), strips);
    table(offsetof(Strip_Section, strip_bottom), strips);
    bytes(offsetof(Strip_Section, axis_depth), offsetof(Strip_Section, width_top));
    table(offsetof(Strip_Section, width_top), strips);
    table(offsetof(Strip_Section, width_bottom), strips);
    table(offsetof(Strip_Section, width_slope), strips);
    table(offsetof(Strip_Section, width_at_zero), strips);
    bytes(offsetof(Strip_Section, top_bar_depth), offsetof(Strip_Section, layer_area));
    table(offsetof(Strip_Section, layer_area), layers);
    table(offsetof(Strip_Section, layer_depth), layers);
    bytes(offsetof(Strip_Section, design_flags), sizeof(Strip_Section));
}
