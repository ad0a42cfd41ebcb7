// shear_din1045.cpp - shear and torsion by DIN 1045 (7.88), 17.5: service
// loads (design forces/1.75), nominal shear stress tau_0 = V/(b z), shear
// zones with the allowed stresses of Table 13, links for the reduced shear
// coverage, flange connection, torsion by St. Venant and Bredt, and the
// interaction of shear and torsion. See shear_din1045.h.
#include "stbnch/shear_din1045.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "itools/interpolation.h"
#include "material/stbmat.h"
#include "stbnch/shear_state_i.h"
#include "stbnch/shear_work.h"

namespace {

const double PI = 3.14159265358979323846;

// Allowed shear stresses (N/mm2) by class B15..B55: zone-1 limit of beams,
// zone-2 limit, zone-3 limit, slab limit (member type 1), slab zone-2 limit,
// slab limit (member type 2).
const double LIMITS[5][6] = {
    {0.5, 1.2, 2.0, 0.35, 1.2, 0.25},   {0.75, 1.8, 3.0, 0.5, 1.8, 0.35}, {1.0, 2.4, 4.0, 0.6, 2.4, 0.4},
    {1.1, 2.7, 4.5, 0.7, 2.7, 0.5},     {1.25, 3.0, 5.0, 0.8, 3.0, 0.55},
};

// St. Venant coefficients by side ratio n: n, alpha (I_T), beta (W_T).
const double ST_VENANT[8][3] = {
    {1, 0.140, 0.208}, {1.25, 0.171, 0.221}, {1.5, 0.196, 0.231}, {2, 0.229, 0.246},
    {3, 0.263, 0.267}, {4, 0.281, 0.282},    {6, 0.299, 0.299},   {10, 0.313, 0.313},
};

struct Old_Work {
    Shear_Params *r;
    uint32_t flags;
    double zone1, zone2, zone3, slab1, slab_zone2, slab2; // allowed stresses
    double beta_s;            // link steel strength
    double b, h, z;           // cm
    double e1, e2;            // axis distances, tension face second
    double V_w, T_w, r_V;     // service shear (kN), torque (scaled), link-stress ratio
    double tau0;
    double tau_f[2];          // flange shear stresses
    bool shear, tension;
};

// State-I stresses under the service loads.
int State_I(const Old_Work &o, double *s1, double *tau)
{
    const Shear_Params *r = o.r; // kind 4: its web width is the effective web o.b by now
    const double f = r->as_tension / 1.75;
    double s2 = 0, sum = 0;
    return Shear_State_I_Of_Record(r, 1, f * r->n_ed, f * r->m_ed, o.V_w, s1, &s2, tau, &sum);
}

// Lever arm z (cm); marks tension with flag 4.
double Lever_Arm(Old_Work &o)
{
    Shear_Params *r = o.r;
    double x = r->xi * r->d;
    if (x < 0.001)
        x = 0.0;
    const double ra = r->flange_thickness_1, ri = r->flange_thickness_2;
    const bool circle = r->section_kind == 3;
    const bool inside = x >= 0.001 && x < o.h - 0.001;
    if (!inside && r->n_ed < -0.001)
        return circle ? Shear_Circle_Lever(ra, ri) : 2.0 / 3.0 * o.h;
    if (!inside && r->n_ed > 0.001) {
        o.tension = true;
        o.flags |= SHEAR_TENSION_STRUT;
        return circle ? ra : o.h - o.e1 - o.e2;
    }
    const double f = r->lever_factor;
    return (f >= 0.001 && f <= 0.999) ? f * r->d : 0.875 * r->d;
}

// Slab factor kappa of the zone-1 limit of slabs (h in cm).
double Slab_Factor(const Shear_Params *r)
{
    if (r->section_kind != 0 || r->member_type < 1)
        return 1.0;
    if (r->theta_user + 0.1 >= 1.0) { // the selector, a whole number above 0
        const double t = 12.0 / r->h;
        return t <= 0.1 ? 0.7 : t <= 0.4 ? t + 0.6 : 1.0;
    }
    const double t = 20.0 / r->h;
    return t <= 0.17 ? 0.5 : t <= 0.67 ? t + 0.33 : 1.0;
}

// Shear zones of the web and the design stress of the links.
void Web_Shear(Old_Work &o, double kappa)
{
    Shear_Params *r = o.r;
    const bool reduced = r->min_links == 1;
    const bool slab = r->member_type >= 1;
    const double zone1 = slab ? kappa * (r->member_type == 1 ? o.slab1 : o.slab2) : o.zone1;
    const double zone2 = slab ? o.slab_zone2 : o.zone2;
    const double t0 = o.tau0;
    double tau = 0.0, limit;
    int zone;
    bool failed = false;
    if (r->method == 1) {
        // Principal-stress method: strut angle from the principal tension.
        double s1 = 0.0, tau_i = 0.0;
        State_I(o, &s1, &tau_i);
        double tan_t = 0.4;
        if (s1 > 0.001)
            tan_t = std::max(0.4, std::fabs(t0) / s1 * (1.0 - 0.6 * zone2 / s1));
        const double theta = std::atan(tan_t);
        r->theta = theta / SHEAR_DEG;
        tau = t0 * o.r_V / (std::sin(theta) * std::cos(theta));
        limit = 0.25 * r->materials->concrete[0].fcd;
        zone = 0;
    } else {
        r->theta = 45.0;
        if (t0 < zone1) {
            zone = 1;
            limit = zone1;
            tau = slab ? 0.0 : (reduced ? 0.4 * t0 : t0) * o.r_V;
        } else if (t0 < zone2) {
            zone = 2;
            limit = zone2;
            tau = (reduced ? std::max(0.4 * t0, t0 * t0 / zone2) : t0) * o.r_V;
        } else if (t0 < o.zone3) {
            zone = 3;
            limit = o.zone3;
            tau = t0 * o.r_V;
            if (r->h < 30.0 || o.tension) { // zone 3 needs h >= 30 cm and no axial tension
                zone = 2;
                failed = true;
            }
        } else {
            zone = 3;
            limit = o.zone3;
            failed = true;
        }
        if (r->method >= 2) {
            // The state-I shear stress, at most 2.9 tau_0; limit twice zone 3.
            double s1 = 0.0, tau_i = 0.0;
            State_I(o, &s1, &tau_i);
            tau = std::min(2.9 * t0, tau_i) * o.r_V;
            limit = 2.0 * o.zone3;
        }
        if (r->interface_on && zone > 1)
            zone--;
    }
    // Above its limit the stress fails, however little: the links are
    // never designed for the limit in place of the stress.
    if (r->method >= 1 && tau > limit)
        failed = true;
    r->v_rd_max = limit;
    r->link_class = zone;
    if (failed) {
        o.flags |= SHEAR_FAILED;
        return;
    }
    r->rho_l = tau;
    r->a_sw[0] = tau * o.b * 175.0 / o.beta_s;
}

// Flange shear stresses from the share of the flange force in the overhang
// (tau_0 b/h_f times overhang/flange width), their zones and links.
void Flange_Shear(Old_Work &o)
{
    Shear_Params *r = o.r;
    const int flanges = r->section_kind == 2 ? 2 : r->section_kind == 1 ? 1 : 0;
    const bool reduced = r->min_links == 1;
    for (int i = 0; i < flanges; i++) {
        const double bf = i == 0 ? r->flange_width_1 : r->flange_width_2;
        const double hf = i == 0 ? r->flange_thickness_1 : r->flange_thickness_2;
        const double overhang = std::max(0.0, (bf - o.b) / 2.0);
        if (!(hf > 0.001) || !(bf > 0.001) || !(overhang > 0.0))
            continue;
        const double tf = o.tau0 * o.b / hf * overhang / bf;
        o.tau_f[i] = tf;
        double design = tf;
        r->flange_zone[i] = tf < o.zone1 ? 1 : 2;
        r->flange_v_rd_max[i] = tf;
        if (tf >= o.zone2) {
            o.flags |= SHEAR_FLANGE_STRUT;
            r->flange_cot_theta[i] = tf;
            continue;
        }
        if (reduced)
            design = tf < o.zone1 ? 0.4 * tf : std::max(0.4 * tf, tf * tf / o.zone2);
        r->flange_cot_theta[i] = design;
        r->a_sw[i + 1] = design * hf * 175.0 / o.beta_s;
    }
}

// One part of the torsion section: torque share, shear stress and core.
struct Torsion_Part {
    double T, tau, A_k, u_k;
};

// Torsion: shear stresses per part, links and longitudinal reinforcement.
// Returns the number of parts (0 when torsion failed or needs nothing).
int Torsion(Old_Work &o, Torsion_Part part[3])
{
    Shear_Params *r = o.r;
    const uint32_t fail = SHEAR_TORSION_FAILED | SHEAR_NO_RESULT | (o.shear ? SHEAR_INTERACTION_EXCEEDED : 0u);
    const double t = r->t_ef > 0.001 ? r->t_ef : 2.0 * std::min(o.e1, o.e2);
    const double hk = o.h - o.e1 - o.e2, bk = o.b - t;
    int n = 1;
    part[0] = Torsion_Part{o.T_w, 0.0, hk * bk, 2.0 * (hk + bk)};
    switch (r->section_kind) {
    case 0:
    case 4: {
        double wt = 0.0;
        if (Shear_Is_Box(r)) {
            // Bredt: tau = T/(2 A_k t), t the thinnest wall.
            const double t_w = std::min({r->web_part_1, r->web_part_2, r->slab_part_1, r->slab_part_2, t});
            wt = 2.0 * part[0].A_k * t_w;
        } else {
            Shear_Torsion_Coefficients(std::min(o.b, o.h), std::max(o.b, o.h), nullptr, &wt);
        }
        part[0].tau = wt > 0.0 ? o.T_w / wt : 0.0;
        break;
    }
    case 1:
    case 2: {
        // Torque shared by the St. Venant stiffness of web and flange overhangs.
        double it[3] = {0, 0, 0}, wt[3] = {0, 0, 0}, sum = 0.0;
        Shear_Torsion_Coefficients(std::min(o.b, o.h), std::max(o.b, o.h), &it[0], &wt[0]);
        sum = it[0];
        const int flanges = r->section_kind == 2 ? 2 : 1;
        for (int i = 0; i < flanges; i++) {
            const double bo = (i == 0 ? r->flange_width_1 : r->flange_width_2) - o.b;
            const double hf = i == 0 ? r->flange_thickness_1 : r->flange_thickness_2;
            if (!(bo > 0.001) || !(hf > 0.001))
                continue;
            Shear_Torsion_Coefficients(std::min(bo, hf), std::max(bo, hf), &it[i + 1], &wt[i + 1]);
            sum += it[i + 1];
            part[i + 1] = Torsion_Part{0.0, 0.0, (hf - t) * (bo - t), 2.0 * ((hf - t) + (bo - t))};
            n = i + 2;
        }
        for (int i = 0; i < n; i++) {
            part[i].T = sum > 0.0 ? o.T_w * it[i] / sum : 0.0;
            part[i].tau = wt[i] > 0.0 ? part[i].T / wt[i] : 0.0;
        }
        break;
    }
    case 3: {
        const double ra = r->flange_thickness_1, ri = r->flange_thickness_2;
        part[0].tau = o.T_w * ra / (PI / 2.0 * (ra * ra * ra * ra - ri * ri * ri * ri));
        const double rk = ra - t / 2.0;
        part[0].A_k = PI * rk * rk;
        part[0].u_k = 2.0 * PI * rk;
        break;
    }
    default:
        o.flags |= fail;
        return 0;
    }
    bool any = false;
    for (int i = 0; i < n; i++) {
        if (part[i].tau > o.zone2) {
            o.flags |= fail;
            return 0;
        }
        if (part[i].tau >= 0.25 * o.zone2) {
            any = true;
            if (!(part[i].A_k > 0.001) || !(part[i].u_k > 0.001)) {
                o.flags |= fail;
                return 0;
            }
        }
    }
    for (int i = 0; i < n; i++) {
        (i == 0 ? r->v_ed_tv : r->flange_v_ed[i - 1]) = part[i].tau;
        if (!any || part[i].tau < 0.25 * o.zone2)
            continue;
        // Bredt links per leg and longitudinal bars of the 45 degree truss.
        r->a_sw_t[i] = 0.875 * part[i].T / (part[i].A_k * o.beta_s) * 100.0;
        r->a_sl_t[i] = r->a_sw_t[i] * part[i].u_k / 100.0;
    }
    if (!any)
        o.flags |= SHEAR_TORSION_NOT_NEEDED;
    return n;
}

// Interaction of shear and torsion stresses per part (web, flanges).
void Interaction(Old_Work &o, const Torsion_Part part[3], int n)
{
    Shear_Params *r = o.r;
    if (o.flags & (SHEAR_FAILED | SHEAR_TORSION_FAILED)) {
        o.flags |= SHEAR_INTERACTION_EXCEEDED;
        return;
    }
    for (int i = 0; i < n; i++) {
        const double tv = i == 0 ? o.tau0 : o.tau_f[i - 1];
        double u = o.h < 30.0 ? (tv + part[i].tau) / o.zone2 : part[i].tau / o.zone2 + tv / o.zone3;
        if (u >= 1.31)
            o.flags |= SHEAR_INTERACTION_EXCEEDED;
        else if (u > 1.3)
            u = 1.3;
        r->interaction[i] = u;
    }
}

} // namespace

void Shear_Torsion_Coefficients(double a, double b, double *out_it, double *out_wt)
{
    double alpha = 0.0, beta = 0.0;
    if (a > 0.0 && b > 0.0) {
        const double n = b / a;
        if (n >= 10.0) {
            alpha = beta = 0.333;
        } else {
            alpha = Interpolate_Table(&ST_VENANT[0][0], 8, 3, n, 0, 1, 0);
            beta = Interpolate_Table(&ST_VENANT[0][0], 8, 3, n, 0, 2, 0);
        }
    }
    if (out_it)
        *out_it = a > 0.0 && b > 0.0 ? alpha * a * a * a * b : 0.0;
    if (out_wt)
        *out_wt = a > 0.0 && b > 0.0 ? beta * a * a * b : 0.0;
}

uint32_t Shear_Design_Din1045_88(Shear_Params *r)
{
    const Material_Set *m = r->materials;
    const int k = m->concrete[0].class_index;
    if (k < 0 || k > 4)
        return Shear_Error_Word(r);
    Old_Work o{};
    o.r = r;
    const double *row = LIMITS[k];
    o.zone1 = row[0];
    o.zone2 = row[1];
    o.zone3 = row[2];
    o.slab1 = row[3];
    o.slab_zone2 = row[4];
    o.slab2 = row[5];
    static const double BETA_S[3] = {220.0, 420.0, 500.0};
    const int s = r->link_steel;
    o.beta_s = s >= 0 && s <= 2 ? BETA_S[s] : (m->steel && m->steel_count > 0 ? m->steel[0].fyd : 0.0);
    if (!(o.beta_s >= 0.001))
        return SHEAR_UNUSABLE;

    // Service loads of the global safety factor 1.75.
    const double f = r->as_tension;
    o.V_w = f * std::fabs(r->v_ed) / 1.75;
    o.T_w = f * std::fabs(r->t_ed) * 1000.0 / 1.75;
    const double v_link = f * std::fabs(r->v_ed_strut);
    o.r_V = (v_link > 0.00175 && o.V_w > 0.0) ? (v_link / 1.75) / o.V_w : 1.0;
    o.e1 = r->edge_distance_1;
    o.e2 = r->edge_distance_2;
    if (r->m_ed < 0.0)
        std::swap(o.e1, o.e2);
    if (r->interface_on) {
        // Joints: no zone 1; zone 2 up to 0.7 of the zone-1 value.
        o.zone3 = o.zone2;
        o.zone2 = 0.7 * o.zone1;
        o.zone1 = 0.0;
        o.slab_zone2 = 0.7 * o.slab1;
        o.slab1 = o.slab2 = 0.0;
    }
    const double kappa = Slab_Factor(r);
    o.h = r->h;
    o.b = r->web_width;
    bool web_ok = true;
    if (r->section_kind == 4) {
        o.b = Shear_Effective_Web(r, Shear_Is_Box(r));
        web_ok = o.b >= 0.001;
        if (web_ok)
            r->web_width = o.b;
    }
    o.z = Lever_Arm(o);
    if (!(o.z >= 0.001))
        return SHEAR_UNUSABLE;
    r->z = o.z;

    o.shear = f >= 0.001 && o.V_w >= 0.00175;
    if (!web_ok) {
        o.flags |= SHEAR_FAILED;
    } else if (!o.shear) {
        for (double &a : r->a_sw)
            a = 0.0;
        r->v_rd_c = r->rho_l = r->v_rd_max = r->theta = 0.0;
        r->link_class = r->flange_zone[0] = r->flange_zone[1] = 1;
    } else {
        o.tau0 = 10.0 * o.V_w / (o.b * o.z);
        r->v_rd_c = o.tau0;
        Web_Shear(o, kappa);
        Flange_Shear(o);
    }

    if (o.T_w > 1.75e-6 && web_ok) {
        Torsion_Part part[3] = {};
        const int n = Torsion(o, part);
        if (o.shear)
            Interaction(o, part, n);
    }
    r->as_tension = o.z;
    return Shear_Finish_Flags(o.flags);
}
