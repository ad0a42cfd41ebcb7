// riss_crack_record.h - the record of one call of the crack-control engine
// (Riss_Crack_Engine): the section, the up to four reinforcement layers and
// the crack settings filled by the caller, and the effective tensile
// strength, the coefficient k and the per-layer results written back.
//
// Layers: even layers (0, 2) belong to the bottom (outer) face, odd layers
// (1, 3) to the top (inner) face. Units: lengths cm, areas cm2, second
// moment cm4, forces kN, moments kNm, stresses N/mm2, crack widths and bar
// diameters mm. The result arrays are the caller's, with room for
// layer_count elements; the engine writes only the elements it has results
// for, so the caller clears them first.
#pragma once

#include "material/stbmat.h"
#include "stbnch/riss_flange.h"

struct Crack_Record {
    int section_type;       // caller's section type; 5, 6, 7: general-section kinds
    int layer_count;        // 0..4 layers; 0 asks only for fct_eff and k_out
    int mode;               // 0 nothing to compute, 1 minimum reinforcement with limit diameters
    int environment_class;  // DIN 1045 (7.88): row of the limit diameters (0 or greater)
    int k_rule;             // 0 restraint in the member itself, 1 from outside, 2 k_given
    int stress_kind;        // 0 bending restraint, 1 central restraint, 2+ nothing
    int bond_kind;          // 0 ribbed, 1 plain bars; carried for the callers
    int k_depth_only;       // annex rules, DIN 1045-1: non-zero k from the depth alone
    int keep_min_fct;       // non-zero: keep the lower bound of the tensile strength
    int slow_hardening;     // non-zero: slowly hardening concrete, ratio times 0.85
    double k_given;         // k with k_rule 2
    double restraint_force; // restraint axial force N, tension positive [kN]
    double *bar_diameters;  // per layer [mm]; null: 0 for every layer
    double *layer_covers;   // per layer [cm]; not read by the rules
    double w_lim_even;      // permissible crack width of layers 0 and 2 [mm]
    double w_lim_odd;       // permissible crack width of layers 1 and 3 [mm]
    double fct_factor;      // tensile strength at cracking as a share of f_ctm
    double d1_layer1;       // top edge to the centroid of layer 1 [cm]
    double d1_layer0;       // bottom edge to the centroid of layer 0 [cm]
    double d1_layer3;       // edge distance of layer 3, general-section kinds [cm]
    double d1_layer2;       // edge distance of layer 2, general-section kinds [cm]
    double width;           // width b of the tension zone [cm]
    double depth;           // depth h for k, h* and the tension-zone bound [cm]
    double area;            // gross area A_c [cm2]
    double inertia;         // second moment I [cm4]
    double top_to_centroid; // z_o, top edge to the centroid [cm]
    double total_depth;     // H; the bottom edge lies H - z_o below the centroid [cm]
    double stress_level;    // depth below the top edge of the stress for k_c [cm]
    Material_Set *materials; // the check's material set; not owned
    double kc_given;        // k_c given by the user (above 0.001): taken in place of the computed
                            // value for every layer (EN 1992-1-1, DIN 1045-1); 0 computed
    double fct_eff;         // out: effective tensile strength (DIN 1045 (7.88): beta_bZ)
    double k_out;           // out: coefficient k (0.83 for DIN 1045 (7.88))
    double *act;            // out: tension area A_ct per layer [cm2]
    double *as_min;         // out: minimum reinforcement per layer [cm2]; [0] error codes -1, -6
    double *kc;             // out: k_c (EN, DIN 1045-1), k_0 (DIN 1045 (7.88)) or r (OENORM)
    double *ac_eff;         // out: effective tension area per layer [cm2]
    double *m_cr;           // out: cracking moment of the layer's face, odd layers negative [kNm]
    double *sigma_s;        // out: permissible steel stress per layer [N/mm2] (EN only)
    // Flanged sections under EN 1992-1-1: the web's tension zone and a
    // flange in tension each on their own (7.3.2 (2)). `width` is then the
    // web width and the section values (area, inertia, top_to_centroid) are
    // those of the whole section; without a flange (web_width 0) the
    // tension zone is `width` wide over its whole depth.
    Riss_Flanges flanges;
    Riss_Flange_Part *flange_part; // out per layer, may be null: the face's flange (act 0: none);
                                   // act, kc and k_out then hold the web's part
};

// Clears every field of the crack work record (pointers null) and returns
// the record.
Crack_Record *Calc15_Init_Crack_Work(Crack_Record *record);
