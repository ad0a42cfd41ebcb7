// standin_calc_21_checks.h - what the ultimate design of a general section
// calls of the fire design and of the shear hand-over: the strains of an
// auxiliary rectangle and the two fire steps.
//
// Stand-in: not yet complete; replaced when the fire design of general
// sections and the auxiliary rectangle are built. Nothing here claims a
// result it did not compute: the auxiliary rectangle reports that it found
// nothing (its caller then takes its fallback, on the safe side), and a
// fire step that is switched on fails the calculation with code 1
// (" Allgemeiner Fehler !").
#pragma once

#include "didivaze/xziruri_model.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/msq_groups.h"

// Strains [per mille] at the bars and at the four corners of an auxiliary
// rectangle with bar_count bars of the given areas [cm2] under N, My, Mz.
// 1 evaluated, 0 not. The stand-in: always 0, nothing written.
int Check21_Aux_Rect_Ziruri(double n, double m_y, double m_z, const double *bar_areas, Calc21_Block *block,
                            Ziruri_Section *section, int moment_reference, const char *temporary_path,
                            int bar_count, double *bar_strains, double *corner_strains);

// The hot design (fire_on, rectangles, partial-factor codes) and the fire
// load-level design (fire_table_on with a member other than 2). 0 when
// neither is switched on, else 1 (the stand-in runs neither).
int Calc21_Fire_Steps(Calc21_Block *block);
