// The minimum reinforcement against restraint of flanged sections as a
// property over generated layouts (T, I and upstand; widths, depths, flange
// sizes, edge distances, bar diameters, f_ct,eff and an axial restraint
// force from compression to tension, the section never wholly in tension),
// on both roads: the crack check of a standard section (Riss_Check_Section,
// its two faces) and of a general section (Check21_Crack, its four corner
// groups). Under a bending restraint every face is in tension (the
// restraint bends either way) and gets the minimum of EN 1992-1-1, (7.1),
// summed over the parts of its tension zone (7.3.2 (2)): the web's with
// k_c of (7.2) at the mean stress sigma_c = N / A_c, the face's flange with
// k_c = 0.9 F_cr / (A_ct f_ct,eff) >= 0.5 of (7.3), and so the other
// face's flange where the tension zone reaches into it (a heavy flange
// holding the centroid); k 1.0 .. 0.65 by the web's depth and by each
// flange's width; sigma_s from Table 7.2N (w_k 0.3)
// at phi* = phi (2.9 / f_ct,eff) 2 (h - d) / (k_c h_cr) of (7.6N), with the
// flange's k_c where the face has one. Never 0.
//
// The reference is worked out here on its own: the section as rectangles
// from the top edge, the uncracked stress falling linearly from f_ct,eff
// at the face's edge, the tension zone and F_cr integrated part by part.
// The general section's side faces are the web between the flanges as a
// rectangle in lateral bending; each corner group takes half of the larger
// minimum of its two faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "beton/bemessung/model_21.h"
#include "stbnch/check_21_internal.h"
#include "stbnch/riss_check_section.h"
#include "stbnch/riss_params.h"
#include "stbnch/riss_tables.h"
#include "tests/stbnch/service_fixture.h"
#include "tests/support/calc21_block.h"

namespace {

enum Kind { T_SECTION, UPSTAND, I_SECTION };

// One generated layout, in the standard section's sense (depths from the
// top edge) [cm, mm, -].
struct Layout {
    Kind kind;
    double h, bw;
    double bf_top, hf_top;       // 0: no flange at the top
    double bf_bottom, hf_bottom; // 0: no flange at the bottom
    double d1_top, d1_bottom, d1_side;
    double phi;     // bar diameter [mm]
    double ratio;   // f_ct,eff / f_ctm
    double n_share; // sigma_c / f_ct,eff, the axial restraint's mean stress
};

std::vector<Layout> Generate(int count)
{
    std::mt19937 random(140);
    auto pick = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto round = [](double v) { return std::round(v * 2.0) / 2.0; }; // half centimetres
    const double phis[] = {8.0, 10.0, 12.0};
    const double ratios[] = {0.5, 0.65, 1.0};
    std::vector<Layout> out;
    for (int i = 0; i < count; ++i) {
        Layout l{};
        l.kind = static_cast<Kind>(i % 3);
        l.h = round(pick(40.0, 120.0));
        l.bw = round(pick(20.0, 40.0));
        const double bf = round(pick(1.3 * l.bw, 250.0)), hf = round(pick(8.0, std::min(25.0, 0.3 * l.h)));
        if (l.kind != UPSTAND) {
            l.bf_top = bf;
            l.hf_top = hf;
        }
        if (l.kind != T_SECTION) {
            l.bf_bottom = l.kind == I_SECTION ? round(pick(1.3 * l.bw, 250.0)) : bf;
            l.hf_bottom = l.kind == I_SECTION ? round(pick(8.0, std::min(25.0, 0.3 * l.h))) : hf;
        }
        l.d1_top = round(pick(3.0, 6.0));
        l.d1_bottom = round(pick(3.0, 6.0));
        l.d1_side = round(pick(3.0, 6.0));
        l.phi = phis[random() % 3];
        l.ratio = ratios[random() % 3];
        l.n_share = pick(-0.5, 0.3);
        out.push_back(l);
    }
    return out;
}

// k of EN 1992-1-1, 7.3.2 (2), recommended values, by a size [cm].
double K_By(double size)
{
    return size <= 30.0 ? 1.0 : size >= 80.0 ? 0.65 : 1.0 - 0.35 * (size - 30.0) / 50.0;
}

// k_c of (7.2) at the mean stress sigma_c (tension positive) of a part h
// deep [cm].
double Kc_7_2(double sigma_c, double f, double h)
{
    const double k1_h = sigma_c < 0.0 ? 1.5 * h / std::min(h, 100.0) : 2.0 / 3.0;
    return std::clamp(0.4 * (1.0 + sigma_c / (k1_h * f)), 0.0, 1.0);
}

// The minimum of one face [cm2]; 0 with *judged false when phi* lies
// beyond Table 7.2N.
struct Face_Reference {
    double as = 0.0;
    bool judged = false;
    bool far = false; // the tension zone reaches the other face's flange
};

// sigma_s of Table 7.2N at w_k 0.3 for phi* of (7.6N).
bool Stress(double phi, double f, double d1, double kc, double h_cr, double *sigma)
{
    const double phi_star = phi * 2.9 / f * 2.0 * d1 / (kc * h_cr);
    return Riss_En_Stress_At_Diameter(30.0, phi_star, sigma) != 0;
}

// A face (top or bottom) of the section: parts b x [y1, y2] from the top.
Face_Reference Height_Face(const Layout &l, double f, double fctm, bool top)
{
    struct Part {
        double b, y1, y2;
    };
    const std::vector<Part> parts = {{l.bf_top, 0.0, l.hf_top},
                                     {l.bw, l.hf_top, l.h - l.hf_bottom},
                                     {l.bf_bottom, l.h - l.hf_bottom, l.h}};
    double area = 0.0, moment = 0.0;
    for (const Part &p : parts) {
        area += p.b * (p.y2 - p.y1);
        moment += p.b * (p.y2 - p.y1) * (p.y1 + p.y2) / 2.0;
    }
    const double z_o = moment / area;
    const double sigma_c = l.n_share * f;
    // The stress at depth s from the face's edge: f there, sigma_c at the
    // centroid; the tension zone ends where it reaches 0.
    const double z = top ? z_o : l.h - z_o;
    auto stress = [&](double s) { return f + (sigma_c - f) * s / z; };
    const double zero = std::min(z * f / (f - sigma_c), l.h);
    double act_web = 0.0, act_flange = 0.0, force_flange = 0.0, act_far = 0.0, force_far = 0.0;
    const int face_part = top ? 0 : 2;
    for (int i = 0; i < 3; ++i) {
        const Part &p = parts[i];
        // The part's extent measured from the face's edge.
        const double s1 = top ? p.y1 : l.h - p.y2, s2 = top ? p.y2 : l.h - p.y1;
        const double len = std::max(std::min(s2, zero) - s1, 0.0);
        if (len <= 0.0 || p.b <= 0.0)
            continue;
        if (i == face_part) {
            act_flange = p.b * len;
            force_flange = p.b * len * stress(s1 + len / 2.0); // linear: exact at the midpoint
        } else if (i == 1) {
            act_web += p.b * len;
        } else {
            act_far = p.b * len;
            force_far = p.b * len * stress(s1 + len / 2.0);
        }
    }
    const double kc_web = Kc_7_2(sigma_c, f, l.h);
    const bool flange = act_flange > 0.0;
    const double kc_flange = flange ? std::max(0.5, 0.9 * force_flange / (act_flange * f)) : 0.0;
    const double kc_far = act_far > 0.0 ? std::max(0.5, 0.9 * force_far / (act_far * f)) : 0.0;
    const double bf = top ? l.bf_top : l.bf_bottom, bf_far = top ? l.bf_bottom : l.bf_top;
    Face_Reference r;
    double sigma = 0.0;
    if (!Stress(l.phi, f, top ? l.d1_top : l.d1_bottom, flange ? kc_flange : kc_web, zero, &sigma))
        return r;
    r.judged = true;
    r.far = act_far > 0.0;
    r.as = (kc_web * K_By(l.h) * act_web + kc_flange * K_By(bf) * act_flange + kc_far * K_By(bf_far) * act_far) *
           f / sigma;
    (void)fctm;
    return r;
}

// A side face of the general section: the web between the flanges, b_w
// deep, in lateral bending.
Face_Reference Side_Face(const Layout &l, double f)
{
    const double sigma_c = l.n_share * f;
    const double h_web = l.h - l.hf_top - l.hf_bottom;
    const double t = std::min(l.bw / 2.0 * f / (f - sigma_c), l.bw);
    const double kc = Kc_7_2(sigma_c, f, l.bw);
    Face_Reference r;
    double sigma = 0.0;
    if (!Stress(l.phi, f, l.d1_side, kc, t, &sigma))
        return r;
    r.judged = true;
    r.as = kc * K_By(l.bw) * f * h_web * t / sigma;
    return r;
}

double Area_Of(const Layout &l)
{
    return l.bf_top * l.hf_top + l.bw * (l.h - l.hf_top - l.hf_bottom) + l.bf_bottom * l.hf_bottom;
}

class Restraint_Flange_Property : public Service_Test {};

} // namespace

TEST_F(Restraint_Flange_Property, EveryFaceOfAStandardSectionGetsItsPartsMinimum)
{
    Service_State();
    const double fctm = set.concrete[0].fctm;
    int judged = 0, far = 0;
    for (const Layout &l : Generate(60)) {
        SCOPED_TRACE(testing::Message() << "kind " << l.kind << " h " << l.h << " b_w " << l.bw << " top "
                                        << l.bf_top << " x " << l.hf_top << " bottom " << l.bf_bottom << " x "
                                        << l.hf_bottom << " phi " << l.phi << " ratio " << l.ratio << " N/Af "
                                        << l.n_share);
        const double f = l.ratio * fctm;
        Crack_Params p{};
        Calc15_Init_Crack_Params(&p);
        if (l.kind == UPSTAND) { // a T whose top part (the web) is narrower than the part below
            p.section_type = 1;
            p.dim_b = l.bf_bottom;
            p.dim_bf = l.bw;
            p.dim_hf = l.h - l.hf_bottom;
        } else {
            p.section_type = l.kind == T_SECTION ? 1 : 2;
            p.dim_b = l.bw;
            p.dim_bf = l.bf_top;
            p.dim_hf = l.hf_top;
            p.dim_bf2 = l.bf_bottom;
            p.dim_hf2 = l.hf_bottom;
        }
        p.dim_h = l.h;
        p.d1_top = l.d1_top;
        p.d1_bottom = l.d1_bottom;
        p.materials = &set;
        p.method = p.min_mode = 1;
        p.raise = 0;
        p.fct_factor_restraint = p.fct_factor_load = l.ratio;
        p.w_lim_bottom = p.w_lim_top = 0.3;
        p.value_bottom = p.value_top = l.phi;
        p.restraint_force = l.n_share * f * Area_Of(l) / 10.0; // [kN]
        ASSERT_EQ(Riss_Check_Section(0, &p), 0);
        for (int face = 0; face < 2; ++face) {
            const Face_Reference ref = Height_Face(l, f, fctm, face == 1);
            if (!ref.judged)
                continue;
            ++judged;
            far += ref.far;
            ASSERT_GT(ref.as, 0.0);
            EXPECT_NEAR(p.as_min[face], ref.as, 1e-9 * ref.as) << "face " << face;
            // The printed terms give the printed area.
            const Riss_Flange_Part &fl = p.flange_min[face];
            EXPECT_NEAR(p.as_min[face],
                        (p.kc_min[face] * p.k_min * p.act_min[face] + fl.kc * fl.k * fl.act +
                         fl.far_kc * fl.far_k * fl.far_act) *
                            p.fct_eff_min / p.sigma_s_min[face],
                        1e-9 * ref.as)
                << "face " << face;
        }
    }
    EXPECT_GE(judged, 110); // of 120 faces; the rest lie beyond Table 7.2N
    EXPECT_GE(far, 5);      // faces whose tension zone reaches the other face's flange
}

TEST_F(Restraint_Flange_Property, EveryCornerGroupOfAGeneralSectionGetsItsFacesMinimum)
{
    int judged = 0;
    for (const Layout &l : Generate(30)) {
        SCOPED_TRACE(testing::Message() << "kind " << l.kind << " h " << l.h << " b_w " << l.bw << " top "
                                        << l.bf_top << " x " << l.hf_top << " bottom " << l.bf_bottom << " x "
                                        << l.hf_bottom << " phi " << l.phi << " ratio " << l.ratio << " N/Af "
                                        << l.n_share);
        calc21_test::Block block(2);
        Calc21_Block *b = block.b;
        block.Rows({{0.0, 10.0, 0.0}});
        // The block's z = 0 is the standard section's top edge.
        b->height = l.h;
        if (l.kind == I_SECTION) {
            b->section_kind = 2;
            b->width = l.bw;
            b->lower_width = l.bf_top;
            b->step_height = l.hf_top;
            b->top_flange_width = l.bf_bottom;
            b->top_flange_thickness = l.hf_bottom;
        } else {
            b->section_kind = 1;
            const bool top = l.kind == T_SECTION;
            b->lower_width = top ? l.bf_top : l.bw;
            b->width = top ? l.bw : l.bf_bottom;
            b->step_height = top ? l.hf_top : l.h - l.hf_bottom;
        }
        b->bottom_cover = l.d1_top;
        b->top_cover = l.d1_bottom;
        b->left_cover = b->right_cover = l.d1_side;
        b->concrete_area = Area_Of(l) * 1.0e-4;
        for (int k = 0; k < 4; ++k)
            b->groups[k].bar_diameter = l.phi;
        calc21_test::Prepared prepared(b);
        const double fctm = b->materials.concrete[0].fctm;
        const double f = l.ratio * fctm;
        b->calc_kind = 4;
        b->crack_method = 1;
        b->crack_width_on = 0;
        b->kc_choice = 0;
        b->k_choice = 0;
        b->fct_ratio_first_crack = l.ratio;
        b->wk = 0.3;
        b->restraint_force = l.n_share * f * Area_Of(l) / 10.0; // [kN]
        double areas[CALC21_MAX_GROUPS] = {}, minimum[CALC21_MAX_GROUPS] = {}, width[CALC21_MAX_GROUPS] = {};
        ASSERT_EQ(Check21_Crack(b, &b->crack_list, 0, 0, prepared.handles, areas, minimum, width,
                                CALC21_STATE.force_input, CALC21_STATE.result),
                  0);
        const Face_Reference top = Height_Face(l, f, fctm, true), bottom = Height_Face(l, f, fctm, false);
        const Face_Reference side = Side_Face(l, f);
        for (int k = 0; k < 4; ++k) {
            // Groups 0, 1 at z = H (the standard bottom), 2, 3 at z = 0.
            const Face_Reference &height = k < 2 ? bottom : top;
            if (!height.judged || !side.judged)
                continue;
            ++judged;
            ASSERT_GT(height.as, 0.0);
            EXPECT_NEAR(minimum[k], 0.5 * std::max(height.as, side.as), 1e-9 * height.as) << "group " << k;
            EXPECT_NEAR(areas[k], minimum[k], 1e-12) << "group " << k;
            // The printed terms of the governing face give the group's area.
            const double *v = b->group_results[k].values;
            const Group_Restraint_Parts &fl = b->group_results[k].restraint;
            EXPECT_NEAR(minimum[k],
                        (v[4] * v[9] * v[5] + fl.flange_kc * fl.flange_k * fl.flange_act +
                         fl.far_kc * fl.far_k * fl.far_act) *
                            b->crack_fct_eff_mean / v[13],
                        1e-9 * height.as)
                << "group " << k;
        }
    }
    EXPECT_GE(judged, 90); // of 120 groups; the rest lie beyond Table 7.2N
}
