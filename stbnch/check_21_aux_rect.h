// check_21_aux_rect.h - the auxiliary rectangle of the checks on general
// sections: one force triple evaluated on a plain rectangle with up to four
// corner bars that stands in for the calculation's section (the shear
// hand-over reads its corner and bar strains).
#pragma once

#include "didivaze/xziruri_model.h"
#include "stbnch/calc_21_records.h"

// Most bars of the auxiliary rectangle: one at each corner position.
constexpr int CHECK21_AUX_BARS = 4;

// Strains [per mille] at the bars and at the four corners of a rectangle
// under N [kN], My, Mz [kNm] (moments about its centroid). The rectangle:
// height H and width 2w of the block's section (rectangle and I-section
// height x width, T-section the narrower of its two parts, polygon the
// equivalent rectangle), z up from its bottom edge; bar k (1 to 4) at P1
// (w - right cover, H - top cover), P2 (left cover - w, H - top cover), P3
// (left cover - w, bottom cover), P4 (w - right cover, bottom cover) with
// bar_areas[k - 1] cm2 and steel entry min(k - 1, steel count - 1).
// Corners in the order (w, H), (-w, H), (-w, 0), (w, 0); values below
// 2^-23 in magnitude are written as 0. When the strain state of the forces
// cannot be found (or has no resultants) the state at the load factor is
// taken. Whatever happens, the calculation's section is registered again
// as the current section "ZIRURI-Test" with the moment reference and the
// temporary path given. 1 evaluated; 0 not (bar_count outside 0 to 4, a
// section kind without a rectangle, no concrete entry or steel entry, a law
// or section that cannot be made, no strain state): the outputs are then
// not written.
int Check21_Aux_Rect_Ziruri(double n, double m_y, double m_z, const double *bar_areas, Calc21_Block *block,
                            Ziruri_Section *section, int moment_reference, const char *temporary_path,
                            int bar_count, double *bar_strains, double *corner_strains);
