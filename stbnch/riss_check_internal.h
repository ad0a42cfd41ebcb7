// riss_check_internal.h - working state of one crack check of a standard
// section, shared by its steps (not for other callers).
#pragma once

#include "engine/strip_section.h"
#include "stbnch/riss_crack_record.h"
#include "stbnch/riss_params.h"
#include "stbnch/service_strip.h"

enum { RISS_BOTTOM = 0, RISS_TOP = 1 };

struct Riss_Check {
    Crack_Params *p;
    Material_Set *m;
    int variant;           // 0 DIN 1045 (7.88), 1 DIN 1045-1, 3 OENORM B 4700, 4 EN 1992-1-1
    int annex_code;        // EN 1992-1-1: 0 recommended values, other the annex rules
    int type;              // 0 rectangle, 1 T, 2 I, 3 circle or ring
    int circle;            // type 3
    double b, h;           // crack-width geometry [cm] (circle: side of the equal square)
    double radius;         // circle: outer radius [cm]
    double area;           // gross area A [cm2]
    double inertia;        // second moment I [cm4]
    double z_o;            // top edge to the centroid [cm]
    double total;          // overall depth h [cm] (circle 2R): uncracked stresses, depth of A_c,eff
    Riss_Flanges flanges;  // web and flanges of a T or I section as handed in (minimum reinforcement)
    double es;             // E_s of steel entry 0 [N/mm2]
    double fyd;            // f_yd of steel entry 0 [N/mm2]
    double saved_value[2]; // bar diameters (method 0: permissible strains) as handed in
    double saved_cover[2]; // covers as handed in [cm]
    double step;           // raise step [cm2]
    Strip_Section *strip;
    Service_Bars bars;
    int pass;              // 1 in the first pass
    double eps_top;        // edge strains of the last strain state (fractions)
    double eps_bottom;
    double ac_eff[2];      // effective tension areas [cm2], kept from pass to pass
    int evaluate;          // 0: the strain state has no tensile layer to evaluate
};

// The fields of one face in the record.
struct Riss_Face_Fields {
    double *as;
    double *value;
    double *spacing;
    double *sigma;
    double *stiffening;
    double *wk;
    double *strain_diff;
    double *sr_max;
    double *ac_eff_load;
    double w_lim;
    double d1;
};
Riss_Face_Fields Riss_Fields(Crack_Params *p, int face);

// Section values of the crack-control record (Crack_Record) of the check:
// width, depth, area, second moment, centroid, total depth and the level of
// k_c (half the depth); circles as the square of equal area.
void Riss_Record_Geometry(const Riss_Check *c, Crack_Record *r);

// Effective tension areas of both faces from the last strain state.
void Riss_Effective_Areas(Riss_Check *c);

// Values of the faces by method. Results: 0 done; 1 a face was raised from
// a table bound (the next pass starts at once); -1 an error code was
// written into as_bottom.
int Riss_Face_Values(Riss_Check *c);
