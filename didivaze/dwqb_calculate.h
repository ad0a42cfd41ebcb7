// dwqb_calculate.h - the thin-walled calculation: checks the model and
// turns it into section values by one of two methods.
//
// Centre-line method (the default): every wall is a straight line of its
// mean thickness from its start node to its end node; area, centroid,
// second and principal moments, moduli, unit shear flows, closed cells after
// Bredt, torsion constant, shear coefficients, shear centre, warping and
// plastic values follow the classical thin-walled theory, and the walls are
// grouped into plate elements. Needs one connected model.
//
// Outline method (stress-model results wanted: DWQB_FLAGS 0x1000 or
// DWQB_ZIRURI_ENABLED): topology and true outlines of all walls, the result
// item tree with parts and shear groups, the integrals of every wall, then
// the per-part steps and the summing into the section values. Allows
// several unconnected parts.
#pragma once

// Calculates the current model. Result: 0 calculated; 1 no node or no wall;
// 2 a wall of zero length; 3 a wall of mean thickness 0 or less; 4 walls that
// do not connect all nodes (centre-line method); any code already in
// DWQB_STATE (5 after a line-like section, 6 a wall without its node) at
// once; 7 a section value that is not finite (a calculation that
// overflowed: refused, the values not to be used). Codes 1 to 4 and 7 are
// kept in DWQB_STATE. A line-like section (a
// principal moment below 0.0001) is calculated (result 0) and leaves
// DWQB_STATE 5, so the next calculation returns 5 until Dwqb_Reset.
int Dwqb_Calculate();

// The centre-line method after the model checks. Result: 0 or 4.
int _Centre_Line_Method();

// The outline method after the model checks. Result: 0.
int _Outline_Method();
