// riss_params.h - the parameter and result record of one crack check of a
// standard section (Riss_Check_Section): section, reinforcement, crack
// settings and load of one combination in, the reinforcement that satisfies
// the check, the values of both faces and the minimum reinforcement for
// restraint out.
//
// Units: lengths cm, areas cm2, forces kN, moments kNm, stresses N/mm2,
// crack widths and bar diameters mm, strains per mille where a field says
// so. Faces: bottom is the lower layer (circle: the outer bar ring), top the
// upper layer (ring: the inner bar ring).
#pragma once

#include "material/stbmat.h"
#include "stbnch/riss_flange.h"
#include "stbnch/service_failure.h"

struct Crack_Params {
    double restraint_force;      // in: restraint axial force for the minimum reinforcement, tension positive
    double force_n;              // in: axial force N of the combination, tension positive
    double moment_m;             // in: moment M; positive puts the bottom face in tension
    int section_type;            // in: 0 rectangle or plate strip, 1 T, 2 I, 3 circle or ring; 5-7 as 0
    int symmetric;               // in: non-zero: both faces get the larger result
    double dim_b;                // in/out: width, web width of T and I sections
    double dim_h;                // in: overall depth; circle: outer radius
    double dim_bf;               // in/out: top flange width
    double dim_hf;               // in: top flange depth; circle: inner radius (0 full circle)
    double dim_bf2;              // in/out: bottom flange width (I)
    double dim_hf2;              // in: bottom flange depth (I)
    double d1_bottom;            // in: bottom edge to the centroid of the bottom reinforcement
    double d1_top;               // in: top edge to the centroid of the top reinforcement
    double cover_bottom;         // in: concrete cover of the bottom reinforcement
    double cover_top;            // in: concrete cover of the top reinforcement
    Material_Set *materials;     // in: the check's material set; not owned
    int method;                  // in/out: 0 permissible steel strain, 1 limit diameter, 4 crack width
    int min_mode;                // in: mode of the crack-control engine (0 none, 1 minimum reinforcement)
    int k_rule;                  // in: k rule of the engine
    int stress_kind;             // in: restraint 0 bending, 1 central, 2+ none
    int environment_class;       // in: DIN 1045 (7.88) environment class
    int bond_kind;               // in: 0 ribbed (k1 0.8), 1 plain bars (k1 1.6)
    int duration;                // in: 0 long-term (k_t 0.4), 1 short-term (0.6), 2+ kt_given
    int depth_rules;             // in: calculated width: tension depth from the uncracked zero line
    int raise;                   // in: non-zero raise until the check holds, 0 check only
    int keep_min_fct;            // in: handed to the engine
    int slow_hardening;          // in: handed to the engine
    double k_given;              // in: k with k_rule 2
    double kt_given;             // in: k_t with duration 2 or more
    double kc_given;             // in: k_c of the minimum reinforcement when given (above 0.001)
    double fct_factor_restraint; // in: f_ct,eff / f_ctm at first cracking
    double fct_factor_load;      // in: f_ct,eff / f_ctm of the completed crack pattern
    double w_lim_bottom;         // in: permissible crack width of the bottom face
    double w_lim_top;            // in: permissible crack width of the top face
    double as_bottom;            // in/out: bottom reinforcement; error codes -1, -2, -6
    double as_top;               // in/out: top reinforcement
    double value_bottom;         // in: bar diameter (method 0: permissible strain, per mille);
                                 // out: steel strain (method 0) or limit diameter
    double value_top;            // in/out: the same for the top face
    double spacing_bottom;       // out: DIN 1045 (7.88), method 1: maximum bar spacing
    double spacing_top;          // out
    double sigma_bottom;         // out: steel stress of the face under the combination
    double sigma_top;            // out
    double stiffening_bottom;    // out: method 4: E_cm (sigma_s - sigma_s,eff) / E_s
    double stiffening_top;       // out
    double wk_bottom;            // out: method 4: calculated crack width
    double wk_top;               // out
    double strain_diff_bottom;   // out: method 4: eps_sm - eps_cm, per mille
    double strain_diff_top;      // out
    double sr_max_bottom;        // out: method 4: maximum crack spacing s_r,max [mm]
    double sr_max_top;           // out
    int failure;                 // out: check only, why no service state was found (as_bottom -1):
                                 // a Service_Failure (stbnch/service_failure.h), 0 otherwise
    double as_min[2];            // out: minimum reinforcement bottom, top; [0] may hold an error code
    double act_min[2];           // out: tension areas of the minimum reinforcement
    double ac_eff_min[2];        // out: effective tension areas of the minimum reinforcement
    double kc_min[2];            // out: k_c of the minimum reinforcement
    double k_min;                // out: k of the minimum reinforcement
    double fct_eff_min;          // out: f_ct,eff of the minimum reinforcement
    double fct_eff_load;         // out: f_ct,eff of the load check
    double ac_eff_load[2];       // out: effective tension areas of the load check, bottom, top
    double m_cr_min[2];          // out: cracking moments of the minimum reinforcement
    double sigma_s_min[2];       // out: permissible steel stresses of the minimum reinforcement
    Riss_Flange_Part flange_min[2]; // out: the flange of a face of a flanged section (EN 1992-1-1,
                                 // (7.3)), bottom, top; act_min, kc_min and k_min then hold the web
    double strain_bottom_edge;   // out: bottom-edge strain of the last strain state, per mille
    double strain_top_edge;      // out: top-edge strain, per mille
};

// Sets every field of the record to 0 (materials null), except raise 1.
void Calc15_Init_Crack_Params(Crack_Params *params);
