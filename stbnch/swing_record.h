// swing_record.h - the parameter and result record of one fatigue check of
// a standard section (Swing_Check_Section) for a group of load combinations
// that act on it in turn: section, forces and settings in, the raised
// reinforcement, the stress extremes and the utilisations out.
//
// Units: lengths cm, areas cm2, links cm2/m, forces kN, moments kNm,
// stresses N/mm2. The lower layer (circle: the outer ring) works with the
// first steel entry of the material set, the upper layer (ring: the inner
// ring) with the second.
#pragma once

#include <cstdint>

#include "material/stbmat.h"
#include "stbnch/fatigue_shear_rules.h"
#include "stbnch/service_failure.h"

struct Fatigue_Record {
    int32_t n_comb;             // combinations in the three arrays
    double *n_values;           // axial force per combination, tension positive [kN]
    double *m_values;           // bending moment per combination [kNm]
    double *v_values;           // shear force per combination (read with check_links) [kN]
    int32_t section_kind;       // 0 rectangle, 1 T, 2 I, 3 circle or ring, 5-7 plate kinds (as 0)
    int32_t symmetric;          // 1: both layers hold the same area
    double width;               // width or web width b
    double depth;               // overall depth h; circle: outer radius
    double flange_width;        // flange width (T, I)
    double flange_depth;        // flange thickness (T, I); circle: inner radius
    double flange2_width;       // bottom flange width (I)
    double flange2_depth;       // bottom flange thickness (I)
    double dist_top;            // upper layer from the upper edge (ring: inner bars)
    double dist_bottom;         // lower layer from the lower edge (circle: outer bars)
    Material_Set *materials;    // not owned
    double range_limit_steel;   // admissible stress range of the longitudinal bars [N/mm2]
    double fcd_fat;             // design fatigue strength of the concrete f_cd,fat [N/mm2]
    double range_limit_links;   // admissible stress range of the links [N/mm2]
    double link_angle;          // angle of the links [degrees]
    double shear_param;         // handed to the shear design: cover c_v,l of the lever arm [cm]
    int32_t simplified;         // 1: simplified check (6.8.6, 6.8.7 (2)); 0: damage-equivalent ranges
    int32_t check_steel;        // 1: check the longitudinal bars (and the links)
    int32_t check_concrete;     // 1: check the concrete (and the struts)
    int32_t raise;              // 0 check only, 1 raise until admissible, 2 raise once
    int32_t check_links;        // 1: check the shear reinforcement
    int32_t shear_mode;         // handed to the shear design: member type
    int32_t link_steel;         // steel index of the links
    int32_t link_setting_1;     // handed to the shear design: user strut angle [whole degrees]
    int32_t link_setting_2;     // handed to the shear design: simplified strut angle switch
    double as_bottom;           // in/out: lower layer; -1.0 failure, -2.0 no solution
    double as_top;              // in/out: upper layer
    double a_sw;                // in/out: links [cm2/m]; -1.0 failure
    double sigma_max_bottom;    // out: largest steel stress, final reinforcement, times gamma_F,fat
    double sigma_max_top;
    double sigma_min_bottom;    // out: smallest steel stress, likewise
    double sigma_min_top;
    double sigma_max_bottom_given; // out: the same with the reinforcement handed in
    double sigma_max_top_given;
    double sigma_min_bottom_given;
    double sigma_min_top_given;
    double sigma_c_low;         // out: smaller compression (magnitude) at the governing concrete point
    double sigma_c_high;        // out: larger compression at the governing point
    double sigma_c_low_given;   // out: largest of the smaller compressions, first evaluation
    double sigma_c_high_given;  // out: largest compression, first evaluation
    double util_concrete;       // out: concrete utilisation; -1.0 failed by its limit
    double e_cd_max;            // out: E_cd,max of the governing point
    double e_limit;             // out: right-hand side (damage-equivalent: 1.0)
    double sigma_sw_max;        // out: largest link stress
    double sigma_sw_min;        // out: smallest link stress
    double sigma_cd_min;        // out: smallest strut stress; without links the smaller shear force [kN]
    double sigma_cd_max;        // out: largest strut stress; without links the larger shear force [kN]
    double v_rd_c_low;          // out: without links, V_Rd,c of the smaller force [kN]
    double v_rd_c_high;         // out: without links, V_Rd,c of the larger force [kN]
    double util_strut;          // out: utilisation of the strut or shear check; -1.0 failure
    double strut_e_max;         // out: left-hand side of that check
    double strut_limit;         // out: right-hand side of that check
    int32_t failure;            // out: raise 0, why no strain state of a combination was found
                                // (as_bottom -1.0): a Service_Failure (stbnch/service_failure.h); 0 otherwise
    int32_t failure_comb;       // out: the combination (index into the arrays) of that failure
    int32_t shear_reversal;     // out: with links, how their range was taken (Fatigue_Reversal_Kind): 0 one
                                // sign; 1, 2 the shear force changes sign, link and strut ranges from 0
    Fatigue_Unlinked_Before unlinked; // out: a member without links that a design gave links: its check
                                      // of 6.8.7 (4) without them (equation 0: none)
};

// Sets every field to 0 (pointers null) except raise 1 and link_angle 90;
// returns the record.
Fatigue_Record *Calc15_Init_Fatigue_Params(Fatigue_Record *record);
