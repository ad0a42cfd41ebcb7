// load_value_refusal.h - the design forces of a model judged as the read of
// an input file saved from it would judge them: every force and moment of
// every table within its row of the reader (input_field_rules.h: 1e7 kN,
// 1e7 kNm), so that no save, export or import makes a file whose load block
// the next read refuses. A value is never cut to fit: it is named.
#pragma once

#include <cstddef>

struct Section_Model;

// The first force or moment of the model's tables (check type 0 to 8, row,
// then N, V_z, M_y, V_y, M_z, T as the file holds them) outside its
// reader's row, in words for a message box, in the unit of the model's
// load_unit: "Bemessungsschnittgrößen Biege-/Schubbemessung (Seite 2),
// Zeile 1: Normalkraft N = 1e+300 kN liegt nicht zwischen -10000000 und
// 10000000 kN". A table without its array is written as one row of zeros and
// is taken. Result: 1 and the text; 0 and "" when the read takes every
// value (also for a null model).
int Model_Load_Read_Would_Refuse(const Section_Model *model, char *buffer, size_t size);
