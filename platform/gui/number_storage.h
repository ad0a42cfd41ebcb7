// number_storage.h - the two standard entries of the float menus
// (float_menu.h): the number store "Zahlenablage", ten numbers kept for the
// run of the program of which the user picks one, and the calculator
// "Taschenrechner", two numbers and an operation.
//
// Both are menu functions: they hand the picked or computed number back
// through FLOAT_EXTERN_VALUE with GET_FLOAT_EXTERN_MODE 1, and set the mode
// to 0 when the user breaks off (the store then keeps its old numbers).
#pragma once

const int NUMBER_STORAGE_SIZE = 10;
// The stored numbers.
extern double NUMBER_STORAGE[NUMBER_STORAGE_SIZE];

// Events of the two sheets.
enum { NUMBER_SHEET_BREAK = 1, NUMBER_SHEET_OK = 2, NUMBER_SHEET_EDIT = 3 };

// The store's sheet: one number field per stored number with a radio button
// to pick it. OK keeps the edited numbers and hands back the picked one.
void Get_Number_from_Storage();

// The calculator's sheet: a, the operation (radio buttons "+", "-", "*",
// "/"), b and the result shown read-only. OK hands back the result; a
// division by 0 hands back nothing.
void Calculator();

// The calculator's arithmetic: op 0 a + b, 1 a - b, 2 a * b, 3 a / b.
// Answers 1 and *result, or 0 for a division by 0 or an unknown op.
int Calculator_Result(double a, int op, double b, double *result);
