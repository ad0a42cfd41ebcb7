// stress_strain_preview.cpp - the stress-strain diagrams of the general
// page: steel after EN 1992-1-1, 3.2.7 (bilinear with hardening), concrete
// parabola-rectangle (3.1.7), the nonlinear law of 3.1.5 (expression 3.14),
// the bilinear law and the linear law with the modular ratio; creep
// stretches the service law by 1 + phi_eff, shrinkage shifts it.
#include "pages/stress_strain_preview.h"

#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/screen_palette.h"
#include "platform/gui/colour.h"
#include "platform/gui/font.h"
#include "platform/gui/screen.h"

namespace {
// Parameters of one law: plateau f, its strain eps_p, ultimate strain eps_u,
// initial modulus E, hardening slope H (steel), the shape.
enum Shape { SHAPE_STEEL, SHAPE_PARABOLA, SHAPE_REALISTIC, SHAPE_LINEAR };
struct Law {
    Shape shape;
    double f, eps_p, eps_u, E, H, n;
};

bool _Finite(double v)
{
    return std::isfinite(v);
}

// Stress of the law at strain eps (per mille); `previous` is the stress of
// the sample before (the parabola's plateau). NaN for a zero divisor.
double _Stress(const Law &law, double eps, double previous)
{
    switch (law.shape) {
    case SHAPE_STEEL:
        if (eps <= law.eps_p)
            return law.E * eps / 1000.0;
        return (law.eps_p * law.E + (eps - law.eps_p) * law.H) / 1000.0;
    case SHAPE_PARABOLA:
        if (law.eps_p > 0.0 && eps <= law.eps_p)
            return law.f * (1.0 - std::pow(1.0 - eps / law.eps_p, law.n));
        return previous;
    case SHAPE_REALISTIC: {
        // EN 1992-1-1, (3.14): sigma/f_cm = (k eta - eta^2) / (1 + (k - 2) eta)
        if (law.eps_p == 0.0 || law.f == 0.0)
            return NAN;
        double eta = eps / law.eps_p;
        double k = 1.05 * law.E * law.eps_p / 1000.0 / law.f;
        double den = 1.0 + (k - 2.0) * eta;
        if (den == 0.0)
            return NAN;
        return law.f * (k * eta - eta * eta) / den;
    }
    case SHAPE_LINEAR:
        return std::min(law.f, law.E * eps / 1000.0);
    }
    return NAN;
}

// The law of the variant, before creep. false: a zero divisor.
bool _Law(const Section_Model &m, int steel, int variant, Law *law)
{
    *law = Law{SHAPE_LINEAR, 0, 0, 0, 0, 0, 2.0};
    if (variant == PREVIEW_STEEL) {
        int k = steel == 1 ? 1 : 0;
        if (m.E_s[k] == 0.0)
            return false;
        law->shape = SHAPE_STEEL;
        law->f = m.f_yk[k];
        law->E = m.E_s[k];
        law->eps_u = std::fabs(m.eps_uk[k]);
        law->eps_p = law->f / law->E * 1000.0;
        if (law->eps_p > law->eps_u) {
            law->eps_p = law->eps_u; // no hardening branch
            law->H = 0.0;
        } else {
            if (law->eps_u == law->eps_p)
                return false;
            law->H = (m.f_tk[k] - m.f_yk[k]) / (law->eps_u - law->eps_p) * 1000.0;
        }
        return true;
    }
    law->E = m.E_cm;
    law->n = m.n_c2;
    int service_law = variant == PREVIEW_CONCRETE_ULS ? -1 : m.sls_law;
    switch (service_law) {
    case -1:
    case 0:
        law->shape = SHAPE_PARABOLA;
        law->f = service_law < 0 ? m.f_cd : m.f_ck;
        law->eps_p = std::fabs(m.eps_c2);
        law->eps_u = std::fabs(m.eps_cu2);
        return true;
    case 1:
        law->shape = SHAPE_REALISTIC;
        law->f = m.f_cm;
        law->eps_p = std::fabs(m.eps_c1);
        law->eps_u = std::fabs(m.eps_cu1);
        return law->eps_p != 0.0 && law->f != 0.0;
    case 2:
        law->f = m.f_ck;
        law->eps_p = std::fabs(m.eps_c3);
        law->eps_u = std::fabs(m.eps_cu3);
        if (law->eps_p == 0.0)
            return false;
        law->E = law->f / law->eps_p * 1000.0;
        return true;
    default: // 3: linear with the modular ratio of the first steel
        if (m.alpha_e[0] == 0.0)
            return false;
        law->f = m.f_ck;
        law->E = m.E_s[0] / m.alpha_e[0];
        if (law->E == 0.0)
            return false;
        law->eps_p = law->f / law->E * 1000.0;
        law->eps_u = std::fabs(m.eps_cu3);
        return true;
    }
}

// 20 samples of the law over 0 .. eps_u into eps/sigma from index `at`.
bool _Sample(const Law &law, double *eps, double *sigma, bool plain)
{
    double previous = 0.0;
    for (int i = 0; i < 20; ++i) {
        double e = i * law.eps_u / 19.0;
        double s;
        if (e > law.eps_u + 0.001)
            s = 0.0;
        else if (plain && law.shape != SHAPE_REALISTIC)
            s = std::min(law.f, law.E * e / 1000.0);
        else
            s = _Stress(law, e, previous);
        if (!_Finite(s) || !_Finite(e))
            return false;
        eps[i] = e;
        sigma[i] = s;
        previous = s;
    }
    return true;
}

int _Colour(int r, int g, int b)
{
    return Nearest_RGB_Color(r, g, b);
}

// Pixel of (eps, sigma): integer truncation of the scaled values.
void _Point(const Preview_Curve &c, int xl, int yb, double hs, double vs, double eps, double sigma,
            int *x, int *y)
{
    *x = xl + int((eps - c.eps_min) * hs);
    *y = yb - int(sigma * vs);
}
} // namespace

int Sample_Stress_Strain_Preview(const Section_Model *model, int steel, int variant,
                                 Preview_Curve *curve)
{
    if (!curve)
        return 0;
    *curve = Preview_Curve{};
    if (!model)
        return 0;
    const Section_Model &m = *model;
    Law law;
    if (!_Law(m, steel, variant, &law))
        return 0;
    Law plain = law;
    double shift = 0.0, F = 0.0;
    bool service = variant == PREVIEW_CONCRETE_SLS;
    if (service && m.creep_on) {
        if (m.phi > 0.001) {
            law.eps_p *= 1.0 + m.phi;
            law.eps_u *= 1.0 + m.phi;
            law.E /= 1.0 + m.phi;
        }
        if (std::fabs(m.eps_cs) > 0.001)
            shift = -m.eps_cs;
    }
    if (service && m.concrete_tension) {
        if (law.E == 0.0)
            return 0;
        F = m.f_ctm / law.E * 1000.0; // cracking strain, per mille
        if (!_Finite(F))
            return 0;
    }
    if (!_Finite(law.eps_u) || !_Finite(law.eps_p) || !_Finite(law.E) || law.eps_u == 0.0)
        return 0;
    int at = 0;
    if (F > 0.001) {
        curve->eps[0] = curve->eps[1] = -F;
        curve->sigma[0] = curve->sigma[1] = 0.0;
        at = 2;
        curve->eps_min = -F;
    }
    if (!_Sample(law, curve->eps + at, curve->sigma + at, false))
        return 0;
    curve->count = at + 20;
    // Shrinkage shift; a point carried beyond eps_u stays there with the
    // stress of the point before.
    for (int i = at; i < curve->count; ++i) {
        double e = curve->eps[i] + shift;
        if (e > law.eps_u) {
            e = law.eps_u;
            curve->sigma[i] = i > at ? curve->sigma[i - 1] : 0.0;
        }
        curve->eps[i] = e;
    }
    curve->eps_u = law.eps_u;
    double top = 0.0;
    for (int i = 0; i < curve->count; ++i)
        top = std::max(top, curve->sigma[i]);
    curve->sigma_max = top;
    curve->sigma_scale = variant == PREVIEW_STEEL ? top : std::max(top, m.f_cm);
    if (service && m.creep_on && (m.phi > 0.001 || std::fabs(m.eps_cs) > 0.001)) {
        if (!_Sample(plain, curve->grey_eps, curve->grey_sigma, true))
            return 0;
        curve->grey_count = 20;
    }
    if (!_Finite(curve->sigma_scale))
        return 0;
    curve->valid = 1;
    return top >= 0.001 ? 1 : 0;
}

void Draw_Stress_Strain_Preview(int x0, int y0, int x1, int y1, const Section_Model *model,
                                int steel, int variant)
{
    int keep;
    pxQFgc(&keep);
    pxFgc(GetORVColor(-21));
    pxRect(x0, y0, x1, y1);
    int xl = x0 + 2, yt = y0 + 10, xr = x1 - 10, yb = y1 - 2;
    pxFgc(_Colour(233, 233, 233));
    pxRect(xl, yt, xr, yb);
    pxFgc(SCREEN_PALETTE.black);
    pxLine(xl, yb, xr, yb);
    pxLine(xl, yb, xl, yt);
    pxText(x1 - 10, y1 - 4, "¥", 1);
    pxText(x0 + 4, y0 + 10, "╠", 1);
    Preview_Curve c;
    if (Sample_Stress_Strain_Preview(model, steel, variant, &c) && c.sigma_scale > 0.0) {
        double hs = (xr - xl) / (c.eps_u - c.eps_min);
        double vs = (yb - yt) / c.sigma_scale;
        if (std::isfinite(hs) && std::isfinite(vs)) {
            int px, py, qx, qy;
            pxFgc(_Colour(125, 172, 125));
            _Point(c, xl, yb, hs, vs, c.eps[0], c.sigma[0], &px, &py);
            for (int i = 1; i < c.count; ++i) {
                _Point(c, xl, yb, hs, vs, c.eps[i], c.sigma[i], &qx, &qy);
                pxLine(px, py, qx, qy);
                px = qx;
                py = qy;
            }
            if (c.grey_count > 0) {
                pxFgc(_Colour(130, 130, 130));
                _Point(c, xl, yb, hs, vs, c.grey_eps[0], c.grey_sigma[0], &px, &py);
                for (int i = 1; i < c.grey_count; ++i) {
                    _Point(c, xl, yb, hs, vs, c.grey_eps[i], c.grey_sigma[i], &qx, &qy);
                    pxLine(px, py, qx, qy);
                    px = qx;
                    py = qy;
                }
            }
        }
    }
    pxFgc(keep);
}

void Preview_Callback_1(int x0, int y0, int x1, int y1, void *model)
{
    Draw_Stress_Strain_Preview(x0, y0, x1, y1, static_cast<const Section_Model *>(model), 0,
                               PREVIEW_CONCRETE_SLS);
}
void Preview_Callback_2(int x0, int y0, int x1, int y1, void *model)
{
    Draw_Stress_Strain_Preview(x0, y0, x1, y1, static_cast<const Section_Model *>(model), 0,
                               PREVIEW_CONCRETE_ULS);
}
void Preview_Callback_3(int x0, int y0, int x1, int y1, void *model)
{
    Draw_Stress_Strain_Preview(x0, y0, x1, y1, static_cast<const Section_Model *>(model), 1,
                               PREVIEW_STEEL);
}
void Preview_Callback_4(int x0, int y0, int x1, int y1, void *model)
{
    Draw_Stress_Strain_Preview(x0, y0, x1, y1, static_cast<const Section_Model *>(model), 0,
                               PREVIEW_STEEL);
}
