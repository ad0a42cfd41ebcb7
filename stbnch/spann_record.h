// spann_record.h - the parameter and result record of one stress-limit
// check of a standard section (Spann_Check_Section): section, forces,
// limits and reinforcement in, the raised reinforcement, the steel and
// concrete stresses and the edge strains out.
//
// Units: lengths cm, areas cm2, forces kN, moments kNm (positive compresses
// the upper edge), stresses N/mm2 (tension positive), strains per mille.
// The lower layer (circle: the outer ring) works with the first steel entry
// of the material set, the upper layer (ring: the inner ring) with the
// second.
#pragma once

#include <cstdint>

#include "material/stbmat.h"
#include "stbnch/service_failure.h"

struct Stress_Record {
    double n;                   // axial force for the steel stresses, tension positive
    double m;                   // bending moment for the steel stresses
    double n_conc;              // axial force for the concrete stress
    double m_conc;              // bending moment for the concrete stress
    int32_t section_kind;       // 0 rectangle, 1 T, 2 I, 3 circle or ring, 5-7 plate kinds (as 0)
    int32_t symmetric;          // 1: both layers hold the same area
    int32_t linear;             // 1: linear-elastic concrete in tension and compression (state I)
    int32_t bar_model;          // linear: 2 bars (1 - E_cm/E_s) A_s, 1 -(E_cm/E_s) A_s, other: no bars
    int32_t raise;              // 0 stresses only, 1 raise until all limits hold, 2 raise once
    double width;               // width or web width b
    double depth;               // overall depth h; circle: outer radius
    double flange_width;        // flange width (T, I)
    double flange_depth;        // flange thickness (T, I); circle: inner radius, 0 full circle
    double flange2_width;       // bottom flange width (I)
    double flange2_depth;       // bottom flange thickness (I)
    double dist_top;            // upper layer from the upper edge; ring: inner bars from the inner surface
    double dist_bottom;         // lower layer from the lower edge; circle: outer bars from the outer surface
    Material_Set *materials;    // not owned
    double limit_steel_bottom;  // tensile limit of the lower layer (magnitude; <= 0.001 none)
    double limit_steel_top;     // tensile limit of the upper layer
    double limit_concrete;      // compressive limit of the concrete (magnitude; < 0.001 none)
    double as_bottom;           // in/out: lower layer (circle: outer ring); -1.0 failed
    double as_top;              // in/out: upper layer (ring: inner ring); -1.0 failed
    double sigma_s_bottom;      // out: steel stress of the lower layer (circle: most strained outer bar)
    double sigma_s_top;         // out: steel stress of the upper layer (circle: 0)
    double sigma_c;             // out: concrete stress at the more compressed edge (n_conc, m_conc)
    double sigma_ct;            // out: concrete stress at the other edge, linear mode only
    double eps_bottom;          // out: lower-edge strain under n, m
    double eps_top;             // out: upper-edge strain under n, m
    double eps_bottom_conc;     // out: lower-edge strain under n_conc, m_conc
    double eps_top_conc;        // out: upper-edge strain under n_conc, m_conc
    int32_t failure;            // out: raise 0, why no strain state was found (as_bottom -1.0): a
                                // Service_Failure (stbnch/service_failure.h); 0 otherwise
};

// Sets every field to 0 (materials null) except raise 1; returns the record.
Stress_Record *Calc15_Init_Stress_Params(Stress_Record *record);
