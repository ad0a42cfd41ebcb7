// dicht_record.h - the parameter and result record of one water-tightness
// check of a rectangular section (Dicht_Check_Section): section, forces,
// guideline and reinforcement in, the raised reinforcement, the
// compression-zone depth and the edge strains out.
//
// Units: lengths cm, areas cm2, forces kN, moments kNm (positive compresses
// the upper edge), compression-zone depths mm, strains per mille.
#pragma once

#include <cstdint>

#include "material/stbmat.h"
#include "stbnch/service_failure.h"

struct Tightness_Record {
    double n;                // axial force, tension positive
    double m;                // bending moment
    double width;            // width b
    double depth;            // overall depth h
    double dist_top;         // upper layer from the upper edge
    double dist_bottom;      // lower layer from the lower edge
    Material_Set *materials; // not owned
    int32_t iterate;         // 1: strain states iterated, reinforcement may be raised; 0: one evaluation
    int32_t guideline;       // 0 water-impermeable structures, 1 water-endangering substances
    int32_t symmetric;       // 1: both layers raised alike and kept equal
    int32_t raise;           // 0 check only, 1 raise until the criterion holds, 2 raise once
    int32_t skip_no_zone;    // 1: a section without compression zone does not fail the depth criterion
    int32_t state1_allowed;  // 1: the uncracked criterion may be tried first (guideline 1)
    double x_required;       // required compression-zone depth [mm]
    double utilisation;      // out: uncracked utilisation; 2.0 when the cracked state decided
    double gamma;            // factor on the uncracked stresses
    double as_bottom;        // in/out: lower layer; -1.0 failed or not possible, -2.0 no solution
    double as_top;           // in/out: upper layer
    double x;                // out: compression-zone depth from the compressed edge; -1.0 no forces
    double x_given;          // out: the same with the reinforcement handed in
    double eps_bottom;       // out: lower-edge strain
    double eps_top;          // out: upper-edge strain
    int32_t failure;         // out: which failure the -1.0 in as_bottom is (Service_Failure): the
                             // compression zone too shallow in a state found, the steel yielding in
                             // the state of the check (not a service state; the check may not raise
                             // the reinforcement out of it), or no strain state; 0 otherwise
};

// Sets every field to 0 (materials null) except raise 1; returns the record.
Tightness_Record *Calc15_Init_Tightness_Params(Tightness_Record *record);
