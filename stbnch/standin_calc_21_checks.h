// standin_calc_21_checks.h - what the ultimate design of a general section
// calls of the service checks and of the fire design: the steel stresses
// under one set of forces, the strains of an auxiliary rectangle, the
// service-check sequence with the group summaries, and the two fire steps.
//
// Stand-in: not yet complete; replaced when the service checks and the fire
// design of general sections are built. Nothing here claims a result it did
// not compute: the stresses and the auxiliary rectangle report that they
// found nothing (their callers then take their fallbacks, on the safe side),
// and a service check or a fire step that is switched on fails the
// calculation with code 1 (" Allgemeiner Fehler !").
#pragma once

#include "didivaze/xziruri_model.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/msq_groups.h"

// Steel stresses per group and the extreme concrete stresses [kN/m2] of
// the section under N [kN], My, Mz [kNm] with the areas [cm2] per group.
// 0 done, 1 failed. The stand-in: always 1, nothing written.
int Check21_Stress_For_Forces(double n, double m_y, double m_z, Calc21_Block *block, int openings,
                              int point_openings, Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *input,
                              double *result, double *sigma_c_min, double *areas, double *steel_stresses,
                              double *sigma_c_max);

// Strains [per mille] at the bars and at the four corners of an auxiliary
// rectangle with bar_count bars of the given areas [cm2] under N, My, Mz.
// 1 evaluated, 0 not. The stand-in: always 0, nothing written.
int Check21_Aux_Rect_Ziruri(double n, double m_y, double m_z, const double *bar_areas, Calc21_Block *block,
                            Ziruri_Section *section, int moment_reference, const char *temporary_path,
                            int bar_count, double *bar_strains, double *corner_strains);

// The service checks after the ultimate design: column 0 of every group's
// summary row raised to its start area and total_reinforcement the sum of
// the columns 0; then the crack, fatigue and stress checks as switched on,
// and the group totals. 0 done; 1 when a service check is switched on (the
// stand-in runs none).
int Calc21_Service_Checks(Calc21_Block *block);

// The hot design (fire_on, rectangles, partial-factor codes) and the fire
// load-level design (fire_table_on with a member other than 2). 0 when
// neither is switched on, else 1 (the stand-in runs neither).
int Calc21_Fire_Steps(Calc21_Block *block);
