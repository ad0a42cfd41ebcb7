// model_21_internal.h - helpers shared by the files of the member-21
// module; not for use outside it.
#pragma once

#include <cstdio>

#include "beton/bemessung/model_21.h"

// Shows text as a message box outside refresh mode and, with a stream,
// writes it as a red one-cell table.
void Model21_Error(FILE *stream, const char *text);

// The message box alone (not in refresh mode).
void Model21_Message(const char *text);

// How a list's rows carry forces for the list activity rule.
enum Model21_List_Use {
    MODEL21_LIST_FORCES,  // N, M_y, M_z
    MODEL21_LIST_FATIGUE, // N, M_y, M_z and V_y, V_z, T
};

// List activity rule: a flag <= 0 stays (check off); a positive flag
// becomes 0 without a row array, 1 for a list without rows; otherwise the
// rows are walked in order, a factor below 0.001 becomes 1, and the first
// row with a force above 0.001 in magnitude makes the flag 2 and ends the
// walk; without one the flag is 1. Unused positions are not cleared.
void Model21_List_Activity(int *flag, Calc21_Combination_List *list, Model21_List_Use use);
