// profil_outline.h - wall models of database profiles (tapered flanges,
// fillet and toe radii, arcs of round and elliptical tubes) and the
// four-arc fit of an ellipse.
//
// The thin-walled loader compares the node and wall counts and the node
// order of the models of the letters "D", "L", "R", "T", "U" and "Z" with its
// own templates: they are part of this interface (see the table in
// profil_outline.cpp).
#pragma once

#include "didivaze/profil_database.h"
#include "didivaze/profil_line_model.h"

// Wall model of a database profile by its shape letter ("D", "E", "F", "K",
// "L", "R", "T", "U", "Z"); null for a null entry or any other letter (solid
// round bars "O" have no wall model). Lengths in the unit of the values
// (mm). Release with Profil_Free_Line_Model.
Profil_Line_Model *Profil_Outline_By_Type(const Profil_Cache_Entry *entry);

// Four-arc approximation of the quarter ellipse of semi-axis a (along which
// q is measured) and b (along which s is measured): the point (s, q) of the
// ellipse at which an arc through (b, 0) centred on the b axis and an arc
// through (0, a) centred on the a axis are tangent, and the two arc rises.
struct Profil_Ellipse_Fit {
    double s;      // along b
    double q;      // along a
    double rise_b; // b - s
    double rise_a; // a - q
};

// Secant iteration from s = 0.8 b and 0.7 b, at most 100 steps, ended when
// the residual is below 1e-12 max(a, b)^2 or repeats. All zero unless a and
// b are above 0.
Profil_Ellipse_Fit Profil_Ellipse_Arc_Fit(double a, double b);

// Model of a circular tube (letter "K") of outer diameter D and wall t, and
// of an elliptical tube (letter "E") of centre-line semi-axes a along z and
// e along y about the centre (yc, zc); used by the hollow shape generator.
Profil_Line_Model *Profil_Round_Tube_Model(double D, double t);
Profil_Line_Model *Profil_Elliptic_Tube_Model(double a, double e, double t, double yc, double zc);
