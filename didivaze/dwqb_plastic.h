// dwqb_plastic.h - plastic values of the thin-walled line model: the two
// equal-area axes and the plastic section moduli on the walls' centre lines.
#pragma once

// The equal-area axes of the last search: y of the axis parallel to z and z
// of the axis parallel to y.
extern double DWQB_PLASTIC_Y;
extern double DWQB_PLASTIC_Z;

// Searches the two equal-area axes from (y0, z0) (regula falsi mixed with
// bisection, at most 50 steps each, to a residual below 0.0001 A or a
// bracket narrower than 0.001; a wall lying along an axis within its
// thickness is split across it) and writes section values 31 and 32 (the
// axes), 35 (modulus from the z distances, about the axis parallel to y) and
// 36 (from the y distances). A is the section area.
void Dwqb_Plastic_Values(double A, double y0, double z0);
