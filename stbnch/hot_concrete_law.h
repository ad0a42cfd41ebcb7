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

// Profile method of the isotherm method (EN 1992-1-2, B.1), as both roads
// code it.
constexpr int HOT_ISOTHERM_METHOD = 1;

// The concrete law of the section the hot design works on, by the law
// form of the hot materials and the profile method. The isotherm method
// keeps the section left inside the 500 degrees C isotherm at its initial
// strength and modulus and designs it by the method of normal temperature
// (EN 1992-1-2, B.1.1 (3), B.1.3 and Figure B.3): f_cd,fi(20) = f_ck /
// gamma_c,fi with the parabola-rectangle of EN 1992-1-1, 3.1.7 (the class's
// n, eps_c2 and eps_cu2 of Table 3.1), never the curve of EN 1992-1-2,
// Figure 3.1 at 20 degrees C (eps_c1 2.5, eps_cu1 20 per mille), whose long
// strains carry more than the normal-temperature law lets the section
// carry; its stress block stays the block. The bars keep their reduction and
// law at temperature (the law form). The other methods take the law form.
constexpr int Hot_Section_Concrete_Law(int law_form, int profile_method)
{
    return profile_method == HOT_ISOTHERM_METHOD && law_form == HOT_LAW_ACCURATE ? HOT_LAW_SIMPLIFIED : law_form;
}
