// riss_engine_flange.cpp - the tension zone of a face of a flanged section
// (T, I, upstand) for the minimum reinforcement against restraint after
// EN 1992-1-1, 7.3.2 (2): the web with k_c of (7.2), a flange in tension
// with k_c of (7.3) (contract in riss_engine_internal.h).
#include <algorithm>

#include "stbnch/riss_engine_internal.h"

Riss_Parts Riss_Flanged_Parts(const Crack_Record *r, const Riss_Layer &layer, int bending, double f, double sigma_c,
                              const Riss_Face &face)
{
    Riss_Parts p{};
    const Riss_Flanges &fl = r->flanges;
    const int side = layer.odd;  // 1 top face, 0 bottom face
    const double h = r->total_depth;
    const double bw = fl.web_width;
    const bool flange = Riss_Face_Has_Flange(fl, side);
    const double hf = flange ? fl.depth[side] : 0.0;
    const double bf = flange ? fl.width[side] : 0.0;
    // The flange of the other face bounds the web from the far side.
    const bool other = Riss_Face_Has_Flange(fl, 1 - side);
    const double h_other = other ? fl.depth[1 - side] : 0.0;
    const double b_other = other ? fl.width[1 - side] : 0.0;
    const bool given = r->kc_given > 0.001;
    p.width_flange = bf;
    p.depth_flange = hf;
    p.width_far = b_other;
    p.depth_far = h_other;
    // The web ends where the flange of the other face begins.
    const double web_end = h - h_other;

    if (!bending || sigma_c > f - 0.001) {
        // The whole section in tension: each face takes its half of the
        // depth (as a rectangle takes b h / 2), each part k_c = 1.0 (7.3.2
        // (2), pure tension).
        const double half = h / 2.0;
        p.act_flange = bf * std::min(hf, half);
        p.act_web = bw * std::max(std::min(half, web_end) - hf, 0.0);
        p.act_far = b_other * std::max(half - web_end, 0.0);
        p.kc_web = given ? r->kc_given : Riss_Kc(bending, sigma_c, f, r->depth);
        p.kc_flange = flange ? (given ? r->kc_given : 1.0) : 0.0;
        p.kc_far = p.act_far > 0.0 ? (given ? r->kc_given : 1.0) : 0.0;
        return p;
    }
    // The stress falls linearly from f at the face's edge to 0 at the
    // depth h0 of the uncracked zero line (face.h_t is h0 bounded by the
    // depth).
    const double z = side ? r->top_to_centroid : r->total_depth - r->top_to_centroid;
    const double h0 = z * f / (f - sigma_c);
    const double h_t = face.h_t;
    if (flange) {
        const double t = std::min(h_t, hf);
        p.act_flange = bf * t;
        // F_cr = A_ct f (1 - t / (2 h0)), the mean stress of the part.
        const double ratio = 1.0 - t / (2.0 * h0);
        p.kc_flange = given ? r->kc_given : std::min(std::max(0.5, 0.9 * ratio), 1.0);
    }
    // The web between the flanges.
    p.act_web = bw * std::max(std::min(h_t, web_end) - hf, 0.0);
    // A tension zone reaching the other face's flange: that flange's part
    // from web_end to h_t is a flange in tension, F_cr = A_ct f (1 -
    // (web_end + h_t) / (2 h0)), (7.3).
    if (other && h_t > web_end) {
        p.act_far = b_other * (h_t - web_end);
        const double ratio = 1.0 - (web_end + h_t) / (2.0 * h0);
        p.kc_far = given ? r->kc_given : std::min(std::max(0.5, 0.9 * ratio), 1.0);
    }
    // (7.2) with the mean stress of the axial force on the part, sigma_c
    // (the restraint's own bending puts none on the web).
    p.kc_web = given ? r->kc_given : Riss_Kc(bending, sigma_c, f, r->depth);
    return p;
}
