// calc_21_driver.h - the biaxial check driver: one calculation of a general
// cross-section from the parameter block that the per-combination design
// has filled. It lets the plausibility step check and complete the block,
// builds the engine section of a rectangle, T- or I-section (or takes the
// polygon's from the block), registers it as the engine's current section
// "ZIRURI-Test", runs the section calculation (calc_21_section.h),
// releases the section and turns the calculation's result into a message
// and a return value. Everything the calculation finds lands in the block.
#pragma once

#include <cstdio>

#include "stbnch/calc_21_records.h"
#include "stbnch/msq_groups.h"

// Runs one calculation of block; stream is the output list or null (the
// messages below are written only with a stream); flag is handed to the
// section calculation. Returns 0 when the calculation ran (its result 0,
// 7, 8 or 9), 1 on every error, -1 when the user cancelled (result 10).
// Messages: a failed plausibility step writes its own; a section that
// cannot be built " Fehler beim Querschnitterstellen !"; the section
// calculation's codes 1 (and every code outside 0 to 10) " Allgemeiner
// Fehler !", 2 " Fehler beim Querschnitterstellen !", 3 " Fehler beim
// Sicherheitsnachweis !", 4 " Fehler beim Dehnungszustand !", 5 " Fehler
// bei der Berechnung der Spannungsresultierenden !", 6 " Fehler bei der
// Bemessung !", each followed by " !!! Programmabbruch !!!"; 10
// " Programmabbruch durch den Anwender !". The material set's switch of
// the plausibility step (calc_kind 2 and 3) is undone on every path.
int Calc21_Check_Driver(Calc21_Block *block, FILE *stream, int flag);

// Builds the engine section of a rectangle (section_kind 0), T-section (1)
// or I-section (2) of the block (checked by the plausibility step) into
// *section and fills the handle table: entry outline_group the concrete
// area, entries first_bar_group + k the reinforcement groups. Coordinates
// in m, in the block's frame (calc_21_records.h): the outline from the
// corner (+B/2, H) to the left; every bar point carries 1 cm2, a side line
// 1 cm2 over its length. Concrete and steel laws from the material set
// (one concrete entry; steel entry k for group k + 1). Reinforcement
// groups are made for the group rows only (at most four corner bars or
// side lines), and a group of free bars without any bar is left out (its
// entry stays null). 1 done; 0 for another kind, a height or width
// (lower part of a T) below 0.001 cm, a law that cannot be made or a
// section that cannot be made (nothing is kept then).
int Calc21_Build_Section(const Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                         Ziruri_Section **section);
