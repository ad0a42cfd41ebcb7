// standin_calc_21_checks.h - what the ultimate design of a general section
// calls of the service checks: the steel stresses under one set of forces
// and the service-check sequence with the group summaries.
//
// Stand-in: not yet complete; replaced when the service checks of general
// sections are built. Nothing here claims a result it did not compute: the
// stresses report that they found nothing (their callers then take their
// fallbacks, on the safe side), and a service check that is switched on
// fails the calculation with code 1 (" Allgemeiner Fehler !").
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

// The service checks after the ultimate design: column 0 of every group's
// summary row raised to its start area and total_reinforcement the sum of
// the columns 0; then the crack, fatigue and stress checks as switched on,
// and the group totals. 0 done; 1 when a service check is switched on (the
// stand-in runs none).
int Calc21_Service_Checks(Calc21_Block *block);
