// model_15_file_internal.h - what the reader and the writer of the member-15
// input file share: the slots of the rows by their file positions, the
// fire integers and values by their numbers, and the layer codes' file
// form. Not for use outside the member-15 file.
#pragma once

#include "beton/bemessung/model_15.h"

// Position p of a load row: factor_1, n_1, m_1, factor_2, n_2, m_2,
// factor_v, v, t (0..8).
double &Model15_Slot(Calc15_Combination_Row &row, int p);
// Position p of a plane-element row: factor, n_x, n_y, n_xy, m_x, m_y,
// m_xy, factor_v, v_x, v_y (0..9).
double &Model15_Slot(Calc15_Plate_Row &row, int p);

// Fire integer n (1..16) and fire value n (1..15) of the older record.
int &Model15_Fire_Int(Calc15_Check_Part &c, int n);
double &Model15_Fire_Value(Calc15_Check_Part &c, int n);

// The same slots read from a record that is not changed.
double Model15_Slot(const Calc15_Combination_Row &row, int p);
double Model15_Slot(const Calc15_Plate_Row &row, int p);
int Model15_Fire_Int(const Calc15_Check_Part &c, int n);
double Model15_Fire_Value(const Calc15_Check_Part &c, int n);

// Layer codes: the file form 1 stands for 2 in the record and n > 1 for
// n + 2 (layer mode 2; layer code 7 with layer-7 mode 1). Record_Form
// converts a file code; File_Form converts back and answers false for a
// record code that has no file form (1 and 3).
int Model15_Layer_Record_Form(int code);
bool Model15_Layer_File_Form(int code, int *file_code);

// File positions of the plane-element rows of the check lists: 0, 4, 5, 6,
// then 1, 2, 3, then (fatigue) 8, 9.
inline constexpr int MODEL15_PLATE_POSITIONS[9] = {0, 4, 5, 6, 1, 2, 3, 8, 9};
// File positions of the plane-element rows of the bending list.
inline constexpr int MODEL15_BENDING_PLATE_POSITIONS[10] = {0, 4, 5, 6, 7, 8, 9, 1, 2, 3};
// File positions of the fatigue list's rows.
inline constexpr int MODEL15_FATIGUE_POSITIONS[5] = {0, 1, 2, 7, 8};
// Most lines of a text table and of the remarks.
inline constexpr int MODEL15_TEXT_LINES = CALC15_TEXT_LINES;
inline constexpr int MODEL15_LINK_CODE_MOST = 13; // the free steel
