// hot_concrete_law.h - the curve of the concrete law at temperature in the
// general section engine, by the law form of the fire design (the same
// coding on both roads: the standard section's law form, the general
// section's hot material laws).
#pragma once

// Law forms of the fire design.
enum Hot_Law_Form {
    HOT_LAW_ACCURATE = 0,     // EN 1992-1-2, 3.2.2 and 3.2.3
    HOT_LAW_SIMPLIFIED = 1,   // EN 1992-1-2, 4.2.4
    HOT_LAW_STRESS_BLOCK = 2, // the rectangular stress block, no internal stresses
};

// Curve number of the concrete law (didivaze/xziruri_prepare.cpp). The
// accurate law is that of EN 1992-1-2, 3.2.2 (1) and Figure 3.1: the curve
// 3 eps f_c,theta / (eps_c1,theta (2 + (eps / eps_c1,theta)^3)) up to
// eps_c1,theta and the linear descending branch down to 0 at eps_cu1,theta
// (curve 4, the law's strains eps_c1,theta and eps_cu1,theta), never a
// plateau at f_c,theta up to eps_cu1,theta, which carries more than the
// concrete does. The simplified law is the one the simplified methods
// design the reduced section by (EN 1992-1-2, 4.2.4 and Annex B: the
// methods of normal temperature): the law of EN 1992-1-1, 3.1.7, the
// parabola-rectangle with the concrete's own n, eps_c2 and eps_cu2 of
// Table 3.1 (4.2.4 reduces the strength only) at f_c,theta: curve 0 with
// the exponent n up to eps_c2 and the plateau to eps_cu2. The
// stress block takes curve 0 too, with its constant (exponent 10000).
constexpr int Hot_Concrete_Curve(int law_form)
{
    return law_form == HOT_LAW_STRESS_BLOCK || law_form == HOT_LAW_SIMPLIFIED ? 0 : 4;
}
