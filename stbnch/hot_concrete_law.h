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
// concrete does. The simplified law keeps its Sargin curve with the
// plateau (curve 1), the stress block its constant (curve 0).
constexpr int Hot_Concrete_Curve(int law_form)
{
    return law_form == HOT_LAW_STRESS_BLOCK ? 0 : law_form == HOT_LAW_SIMPLIFIED ? 1 : 4;
}
