// dwqb_profile_shapes.h - centre-line wall models of rolled and built-up
// profiles for the profile loader: I/H, T, U, L, Z, rectangular hollow,
// circular tube and the built-up shapes Q22, Q23, Q24, Q31, each with the
// plate-element row (kind and c/t) of every wall for the classification of
// the section (EN 1993-1-1, Table 5.2).
//
// The model is built in the profile's own frame (mostly z from -h to 0, y
// from -b to 0); the loader centres it afterwards. Lengths in the unit of
// the profile values (cm for the loader).
#pragma once

// Adds nodes 1..n and walls 1..m (constant thickness per wall) of the shape
// that the table flag, the name and the profile values select, fills the
// node and wall counts and the flat arrays of DWQB_MODEL and the rows' kinds
// and c/t of DWQB_POINT_TABLES. Profile values: P0 h (tube: outer diameter
// D), P1 b, P2 t_w (tube: wall t), P3 t_f, P25 root radius r (used with a
// table flag of 1 or more); the built-up shapes read P0..P7. A name that
// selects no shape leaves both counts 0 and adds nothing. *out_flag becomes
// 1 (the rows are set; each has its first and last point at its wall's
// ends); a null out_flag is skipped. Result: 0.
int Dwqb_Profile_Line_Model(int table_flag, const char *name, const float *values, int *out_flag);
