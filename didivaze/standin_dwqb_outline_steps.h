// standin_dwqb_outline_steps.h - the per-part steps of the outline method of
// the thin-walled calculation that are not built yet: the part pass and the
// warping pass.
//
// Stand-in: incomplete. Neither writes anything, so a calculation by the
// outline method yields no shear flows, shear centre or warping values until
// they are built.
#pragma once

// The part pass: shear flows, cells, warping and stiffness records of every
// part. Result: 1. Stand-in: does nothing.
int Dwqb_Part_Values();

// The warping pass over all walls. Result: 1. Stand-in: does nothing.
int Dwqb_Warping_Pass();
