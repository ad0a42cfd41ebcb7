// calc_21_plausibility.h - the plausibility step of the biaxial checks: it
// completes and checks the parameter block (Calc21_Block) before every
// calculation of a general section, and the module state it leaves for the
// calculation.
//
// The step clears the results, lays out the group indices and makes one
// steel entry per reinforcement group, applies the design code's rules to
// the requested checks, sets the partial factors, creep and shrinkage of
// the concrete, prepares the start areas and the minimum-reinforcement
// rows, takes load combinations over from the design list, normalises the
// fire, shear, crack, fatigue and stress settings, and opens the auxiliary
// lists "_SED.vev" and "_MSQ.vev". Messages go into the output list (with a
// stream); those that switch a check off or change a setting are also shown
// in a message box outside refresh mode.
#pragma once

#include <cstdio>

#include "stbnch/calc_21_records.h"

// 1 when no reinforcement group can carry reinforcement (plain concrete).
extern int CALC21_PLAIN_CONCRETE;
// Start area of each reinforcement group [cm2].
extern double CALC21_START_AREAS[CALC21_MAX_GROUPS];
// The auxiliary lists of the stress-strain diagrams and the section
// graphic; null when not open.
extern FILE *CALC21_SED_FILE;
extern FILE *CALC21_MSQ_FILE;

// Checks and completes block; stream is the output list or null. Returns 0
// when the calculation may run, 1 otherwise (then trailing rows of the
// design list without any force are dropped). A block whose counts cannot
// be used (materials, groups, free bars, polygon counts) fails with
// " Fehler bei der Materialzuordnung !" before anything is indexed and
// opens no list.
int Calc21_Check_Plausibility(Calc21_Block *block, FILE *stream);

// Closes the two auxiliary lists (they stay open between runs).
void Calc21_Close_Aux_Lists();

// Puts the module state back to its state at program start: the lists
// closed, the start areas and the plain-concrete flag 0, the state of the
// section calculation reset (calc_21_section.h), and CALC21_BLOCK
// emptied (its rows, results, fire buffers, engine section and material
// entries released, then initialised). For tests and a new position.
void Calc21_Reset_State();

// Drying perimeter u of the section for the notional size h0 = 2 A / u
// (EN 1992-1-1, 3.1.4 (5)) [cm]: rectangle 2 (h + b); T-shaped section
// 2 (h + the wider of its two parts); I-shaped section 2 (h + b_top +
// b_bottom - b_w); a polygon 2 A / 15 cm from the concrete area (h0 15 cm);
// other kinds 0.
double Calc21_Drying_Perimeter(const Calc21_Block *block);
