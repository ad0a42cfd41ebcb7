// swing_internal.h - working state of one fatigue check of a standard
// section, shared by its bar and concrete part and its link and strut part
// (not for other callers).
#pragma once

#include "stbnch/swing_record.h"

struct Swing_Check {
    Fatigue_Record *r;
    Material_Set *m;
    int new_code;     // 0: DIN 1045 (7.88), bars only
    int kind;         // 0 rectangle, 1 T, 2 I, 3 circle (plate kinds as 0)
    int circle;
    double area;      // gross area A [cm2]
    double inertia;   // second moment I [cm4]
    double z_s;       // centroid below the upper edge [cm]
    double gamma_fat; // gamma_F,fat on the steel stresses
    double limit;     // cap of the right-hand sides of EN 1992-1-1, (6.77), (6.78): 0.9, from f_ck 54.9 N/mm2 0.8
};

// Links and struts (EN 1992-1-1, 6.8.4 and 6.8.7 (2)-(4)) of the
// combinations with shear forces, through the shear design of each
// combination; writes a_sw, the link and strut stresses and util_strut.
void Swing_Links_And_Struts(Swing_Check *w);
