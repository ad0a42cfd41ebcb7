// riss_crack_engine.cpp - entry of the crack-control engine: refusals, the
// layers' inputs, the dispatch by code variant and the assembly of the
// minimum reinforcement; the face geometry shared by EN 1992-1-1 and
// DIN 1045-1.
#include "stbnch/riss_crack_engine.h"

#include <algorithm>
#include <cmath>

#include "stbnch/riss_engine_internal.h"

namespace {

constexpr double RHO_ERROR = -1.1920928955078125e-07; // a ratio below it is an error code

void Clear_Results(Crack_Record *r, int n)
{
    for (int i = 0; i < n; ++i)
        r->act[i] = r->kc[i] = r->ac_eff[i] = r->m_cr[i] = r->sigma_s[i] = 0.0;
    r->fct_eff = r->k_out = 0.0;
}

bool Arrays_Present(const Crack_Record *r)
{
    return r->act && r->as_min && r->kc && r->ac_eff && r->m_cr && r->sigma_s;
}

bool General_Kind(int section_type) { return section_type >= 5 && section_type <= 7; }

void Fill_Layers(Riss_Engine_Work *w)
{
    const Crack_Record *r = w->record;
    const Material_Set *m = r->materials;
    for (int i = 0; i < w->n; ++i) {
        Riss_Layer &l = w->layer[i];
        l.odd = i % 2;
        l.phi = r->bar_diameters ? r->bar_diameters[i] : 0.0;
        l.w = l.odd ? r->w_lim_odd : r->w_lim_even;
        const bool general = General_Kind(r->section_type);
        switch (i) {
        case 0: l.d1 = r->d1_layer0; break;
        case 1: l.d1 = r->d1_layer1; break;
        case 2: l.d1 = general ? r->d1_layer2 : 0.0; break;
        default: l.d1 = general ? r->d1_layer3 : 0.0; break;
        }
        const Reinforcing_Steel &s = general && l.odd && m->steel_count > 1 ? m->steel[1] : m->steel[0];
        l.es = s.es;
        l.fyd = s.fyd;
        l.fyk = s.fyk;
        w->act[i] = w->rho[i] = 0.0;
    }
}

} // namespace

Riss_Face Riss_Face_Geometry(const Crack_Record *r, int odd, double f, double sigma_c)
{
    Riss_Face face{};
    const double z = odd ? r->top_to_centroid : r->total_depth - r->top_to_centroid;
    if (z < 0.001)
        return face;
    if (odd) {
        face.sigma_x = f + (sigma_c - f) * r->stress_level / z;
        face.moment = (sigma_c - f) * r->inertia / z;
    } else {
        face.sigma_x = f - (r->total_depth - r->stress_level) * (f - sigma_c) / z;
        face.moment = (f - sigma_c) * r->inertia / z;
    }
    face.h_t = sigma_c < f ? z * f / (f - sigma_c) : r->total_depth;
    face.h_t = std::min(face.h_t, r->depth);
    face.valid = 1;
    return face;
}

double Riss_Restraint_Stress(const Crack_Record *r)
{
    return r->area > 0.0 ? 10.0 * r->restraint_force / r->area : 0.0;
}

bool Riss_Layer_Tension(const Crack_Record *r, const Riss_Layer &layer, int bending, double f, double sigma_c,
                        Riss_Face *face, double *kc, double *act)
{
    if (layer.phi < 0.001)
        return false; // no bars in the layer
    *face = Riss_Face_Geometry(r, layer.odd, f, sigma_c);
    if (!face->valid)
        return false;
    *kc = r->kc_given > 0.001 ? r->kc_given : Riss_Kc(bending, face->sigma_x, f, r->depth);
    *act = r->width * face->h_t;
    if (sigma_c > f - 0.001)
        *act *= 0.5; // the whole section in tension: each face takes half
    return true;
}

double Riss_Kc(int bending, double sigma_x, double f, double depth)
{
    if (!bending)
        return 1.0;
    // EN 1992-1-1, (7.2): k1 = 1.5 h/h* for compression (h* = min(h, 1 m)),
    // 2 h*/(3 h) for tension, which with the factor h/h* gives 2/3.
    // Under a compression beyond 1.5 f (h/h*) the formula falls below 0: no
    // tension zone to reinforce, k_c = 0.
    const double k1 = sigma_x < 0.0 ? 1.5 * depth / std::min(depth, 100.0) : 2.0 / 3.0;
    return std::clamp(0.4 * (1.0 + sigma_x / (k1 * f)), 0.0, 1.0);
}

double Riss_Diameter_Factor(int bending, double kc, double h_cr, double d1)
{
    if (d1 <= 0.001)
        return 1.0;
    if (h_cr <= 0.0 || (bending && kc <= 0.0))
        return 0.0;
    return bending ? kc * h_cr / (2.0 * d1) : h_cr / (8.0 * d1);
}

double Riss_Load_Diameter_Factor(const Crack_Record *r, int odd, double d1, double fct, double sigma_c,
                                 int whole_tension)
{
    if (whole_tension)
        return Riss_Diameter_Factor(0, 1.0, r->depth, d1);
    const Riss_Face face = Riss_Face_Geometry(r, odd, fct, sigma_c);
    if (!face.valid)
        return 1.0;
    return Riss_Diameter_Factor(1, Riss_Kc(1, face.sigma_x, fct, r->depth), face.h_t, d1);
}

double Riss_Cef_Annex(int bending, double depth, double d1)
{
    if (d1 <= 0.001)
        return 2.5;
    const double ratio = bending ? depth / d1 : 2.0 * depth / d1;
    if (ratio <= 10.0)
        return 0.25 * ratio;
    if (ratio <= 60.0)
        return 2.5 + 0.05 * (ratio - 10.0);
    return 5.0;
}

double Riss_Stress_From_Formula(double c, double phi_star, double fyk)
{
    if (c <= 0.0 || phi_star <= 0.0)
        return 0.0;
    const double sigma = std::sqrt(c / phi_star);
    return fyk > 0.001 ? std::min(sigma, fyk) : sigma;
}

int Riss_Crack_Engine(Crack_Record *r)
{
    if (!r)
        return 0;
    const int n = std::clamp(r->layer_count, 0, RISS_MAX_LAYERS);
    Material_Set *m = r->materials;
    if (!m || m->concrete_count < 1 || !m->concrete || m->steel_count < 1 || !m->steel ||
        (n > 0 && !Arrays_Present(r))) {
        if (r->as_min)
            r->as_min[0] = RISS_ERROR_REFUSED;
        return 0;
    }

    // 1. Refusals and empty requests.
    if (m->steel[0].steel_index == 5 && r->mode == 1) {
        Clear_Results(r, n);
        if (r->as_min)
            r->as_min[0] = RISS_ERROR_REFUSED;
        return 0;
    }
    if (r->stress_kind > 1 || r->mode == 0) {
        Clear_Results(r, n);
        return 1;
    }

    Riss_Engine_Work w{};
    w.record = r;
    w.variant = Stbmat_Law_Code(m);
    w.annex_code = m->annex ? m->annex->base_number : 0;
    w.n = n;
    Fill_Layers(&w);
    switch (w.variant) {
    case 4: Riss_Engine_En(&w); break;
    case 1: Riss_Engine_Din1045_1(&w); break;
    case 3: Riss_Engine_Oenorm(&w); break;
    default: Riss_Engine_Din1045_88(&w); break;
    }
    r->fct_eff = w.f;
    r->k_out = w.k;

    // 7. Assembly, layer by layer; the first error code ends it.
    for (int i = 0; i < n; ++i) {
        if (w.rho[i] < RHO_ERROR) {
            r->as_min[0] = w.rho[i];
            return 1;
        }
        r->as_min[i] = w.act[i] > 0.001 && (r->stress_kind == 0 || r->stress_kind == 1) ? w.act[i] * w.rho[i] : 0.0;
    }
    return 1;
}
