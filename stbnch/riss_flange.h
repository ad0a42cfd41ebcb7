// riss_flange.h - the web and the flanges of a flanged section (T, I,
// upstand) for the minimum reinforcement against restraint: EN 1992-1-1,
// 7.3.2 (2) takes each part of a profiled section on its own, the web's
// tension zone with k_c of (7.2) and a flange in tension with (7.3). The
// faces are those of the standard section: 0 the bottom face (the crack
// engine's even layers), 1 the top face (its odd layers).
#pragma once

struct Riss_Flanges {
    double web_width; // b_w [cm]; 0: no flange, the section is taken as a rectangle
    double width[2];  // b_f of the flange at the bottom [0] and the top [1] face [cm]; 0 none
    double depth[2];  // its thickness h_f [cm]
};

// The part of a face's tension zone that one part of the section takes,
// written by the crack engine per layer.
struct Riss_Flange_Part {
    double act; // A_ct of the face's flange [cm2]; 0: the face has no flange in tension
    double kc;  // k_c of the flange: (7.3), 1.0 under central restraint
    double k;   // k of the flange
    double far_act; // A_ct of the other face's flange that the face's tension zone reaches [cm2]; 0 none
    double far_kc;  // its k_c, (7.3) (1.0 under central restraint)
    double far_k;   // its k
};

// The flanges of a standard section with the crack check's dimensions
// [cm]: kind 1 a T (the top part b_f x h_f; a top part narrower than the
// web b below it is the web of an upstand whose flange, b wide, lies at
// the bottom, h - h_f thick), kind 2 an I (b the web, b_f x h_f at the top,
// b_f2 x h_f2 at the bottom). A part counts as a flange only when it is
// wider than the web and has a thickness; other kinds have none.
Riss_Flanges Riss_Standard_Flanges(int kind, double h, double b, double bf, double hf, double bf2, double hf2);

// True when the section has at least one flange.
bool Riss_Has_Flange(const Riss_Flanges &flanges);

// True when face (0 bottom, 1 top) has a flange.
bool Riss_Face_Has_Flange(const Riss_Flanges &flanges, int face);
