// riss_engine_internal.h - working state of one call of the crack-control
// engine, shared by its code variants (not for other callers).
#pragma once

#include "stbnch/riss_crack_record.h"

constexpr int RISS_MAX_LAYERS = 4;

// Inputs of one layer.
struct Riss_Layer {
    double phi; // bar diameter [mm]; below 0.001 the layer gets nothing
    double d1;  // edge distance of the layer's centroid [cm]
    double es;  // modulus of the layer's steel [N/mm2]
    double fyd; // design yield strength [N/mm2]
    double fyk; // characteristic yield strength [N/mm2]
    double w;   // permissible crack width [mm]
    int odd;    // 1: top (inner) face
};

struct Riss_Engine_Work {
    Crack_Record *record;
    int variant;       // 0 DIN 1045 (7.88), 1 DIN 1045-1, 3 OENORM B 4700, 4 EN 1992-1-1
    int annex_code;    // EN 1992-1-1: 0 recommended values, other the annex rules
    int n;             // layers, 0..4
    Riss_Layer layer[RISS_MAX_LAYERS];
    double act[RISS_MAX_LAYERS]; // tension area of the layer's result (0: none)
    double rho[RISS_MAX_LAYERS]; // reinforcement ratio, or an error code below 0
    double f;          // effective tensile strength (DIN 1045 (7.88): beta_bZ)
    double k;          // coefficient k
};

// Stresses of the restraint over the face of a layer (EN 1992-1-1 and
// DIN 1045-1): tensile strength f at the layer's edge, sigma_c at the
// centroid.
struct Riss_Face {
    double sigma_x; // stress at the record's stress_level [N/mm2]
    double h_t;     // depth of the tension zone, at most the record's depth [cm]
    double moment;  // cracking moment [N/mm2 cm3], negative for the top face
    int valid;      // 0: the face has no distance to the centroid
};
Riss_Face Riss_Face_Geometry(const Crack_Record *r, int odd, double f, double sigma_c);

// Mean stress of the restraint force over the gross area [N/mm2, tension
// positive]; 0 without area.
double Riss_Restraint_Stress(const Crack_Record *r);

// Face geometry, k_c and tension area A_ct of a layer after EN 1992-1-1 and
// DIN 1045-1 (A_ct halved when the restraint puts the whole section in
// tension). False when the layer has no bars or the face has no distance
// to the centroid.
bool Riss_Layer_Tension(const Crack_Record *r, const Riss_Layer &layer, int bending, double f, double sigma_c,
                        Riss_Face *face, double *kc, double *act);

// The tension zone of a face of a flanged section (EN 1992-1-1, 7.3.2 (2):
// each part on its own), record->flanges set. Part of the section in
// compression (bending restraint, sigma_c below f): the web takes
// b_w (h_t - h_f) with k_c of (7.2) at the mean stress sigma_c, the face's
// flange its tension part b_f min(h_t, h_f) with k_c = 0.9 F_cr / (A_ct f)
// >= 0.5 of (7.3), F_cr the tensile force of that part just before the
// face's edge cracks at f. The whole section in tension (central
// restraint, or sigma_c at f): the face takes the section on its side of
// mid-depth, flange and web with k_c 1.0. A tension zone that reaches
// beyond the web into the flange of the other face (a T whose centroid
// lies in its flange) takes that flange's part b_f' (h_t - web end) on its
// own as well, with (7.3) from its tensile force (1.0 in pure tension). A
// given k_c (kc_given) holds for every part.
struct Riss_Parts {
    double act_web;      // A_ct of the web [cm2]
    double kc_web;
    double act_flange;   // A_ct of the face's flange [cm2]; 0 none in tension
    double kc_flange;
    double width_flange; // b_f of the face's flange [cm]; 0 none
    double depth_flange; // h_f [cm]
    double act_far;      // A_ct of the other face's flange in the face's tension zone [cm2]; 0 none
    double kc_far;
    double width_far;    // its b_f and h_f [cm]
    double depth_far;
};
Riss_Parts Riss_Flanged_Parts(const Crack_Record *r, const Riss_Layer &layer, int bending, double f, double sigma_c,
                              const Riss_Face &face);

// k_c of EN 1992-1-1 (7.2), (7.3) (bending: with the stress sigma_x at the
// face's middle; central restraint 1.0), within 0..1.
double Riss_Kc(int bending, double sigma_x, double f, double depth);

// EN 1992-1-1 with the recommended values, 7.3.3 (2): the factor on
// phi*_s f_ct,eff / 2.9 that gives the limit diameter phi_s of a face,
// (7.6N) k_c h_cr / (2 (h - d)) in bending (at least part of the section in
// compression), (7.7N) h_cr / (8 (h - d)) in tension; h - d is the face's
// edge distance d1 (cm), h_cr the depth of its tension zone just before
// cracking (cm). 0 for k_c or h_cr not above 0; 1 without d1.
double Riss_Diameter_Factor(int bending, double kc, double h_cr, double d1);

// Factor c_ef = h_c,ef / d1 of the annex rules and DIN 1045-1 from the
// ratio h/d1 (bending) or 2h/d1 (central restraint); 2.5 without d1.
double Riss_Cef_Annex(int bending, double depth, double d1);

// Permissible steel stress from a crack-width formula sigma^2 = c / phi*,
// at most f_yk (EN 1992-1-1, 7.3.2 (2)); 0 when it cannot be formed.
double Riss_Stress_From_Formula(double c, double phi_star, double fyk);

// The code variants; each sets f and k and, per layer, act, rho and the
// record's result arrays.
void Riss_Engine_En(Riss_Engine_Work *w);
void Riss_Engine_Din1045_1(Riss_Engine_Work *w);
void Riss_Engine_Oenorm(Riss_Engine_Work *w);
void Riss_Engine_Din1045_88(Riss_Engine_Work *w);
