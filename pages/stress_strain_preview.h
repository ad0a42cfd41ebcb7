// stress_strain_preview.h - the small diagrams of the stress-strain laws on
// the general page: the reinforcing steel, the concrete in the ultimate
// limit state and the concrete in service (with creep and shrinkage).
//
// Strains in per mille as positive numbers (the model stores concrete
// strains negative), stresses in N/mm2.
#pragma once

struct Section_Model;

// Variants of the preview.
enum Preview_Variant {
    PREVIEW_CONCRETE_ULS = 0, // parabola-rectangle with f_cd
    PREVIEW_CONCRETE_SLS = 1, // the service law (0 .. 3) with creep and shrinkage
    PREVIEW_STEEL = 2         // bilinear law with hardening of steel k
};

// The sampled law: up to two leading points of the tension branch, then 20
// samples; and the grey short-term curve when creep or shrinkage change
// the service law.
struct Preview_Curve {
    int valid;            // 0: a zero divisor or a non-finite value (empty box)
    int count;            // points in eps/sigma (20, or 22 with tension)
    double eps[22];       // per mille, shrinkage shift included
    double sigma[22];     // N/mm2
    int grey_count;       // 0 or 20
    double grey_eps[20];
    double grey_sigma[20];
    double eps_min;       // left end of the strain axis (-F with tension, else 0)
    double eps_u;         // right end (ultimate strain, stretched by creep)
    double sigma_max;     // largest sampled stress
    double sigma_scale;   // stress the plot height stands for
};

// Samples the law of `variant` (steel `steel` 0 or 1 for PREVIEW_STEEL; the
// service law takes E_s and alpha_E of steel 0 for law 3). Result: 1 a
// curve to draw, 0 none (invalid, or the largest stress below 0.001).
int Sample_Stress_Strain_Preview(const Section_Model *model, int steel, int variant,
                                 Preview_Curve *curve);

// Draws the preview into the box (x0, y0)-(x1, y1): the box in the
// desktop colour -21, the plot area (233,233,233), the axes with "ε" and
// "σ", the curve in (125,172,125) and the grey short-term curve. A law that
// cannot be sampled draws the empty box with its axes.
void Draw_Stress_Strain_Preview(int x0, int y0, int x1, int y1, const Section_Model *model,
                                int steel, int variant);

// Custom-box callbacks (user pointer: the Section_Model): 1 the service
// law, 2 the ultimate law, 3 the second steel, 4 the first steel.
void Preview_Callback_1(int x0, int y0, int x1, int y1, void *model);
void Preview_Callback_2(int x0, int y0, int x1, int y1, void *model);
void Preview_Callback_3(int x0, int y0, int x1, int y1, void *model);
void Preview_Callback_4(int x0, int y0, int x1, int y1, void *model);
