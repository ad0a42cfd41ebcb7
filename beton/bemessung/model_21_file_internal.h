// model_21_file_internal.h - what the readers and writers of the member-21
// file share: numbers written without the locale, and the reading of a list
// of rows. Not for use outside the member-21 file.
#pragma once

#include <cstdio>

#include "beton/bemessung/model_21.h"

// Writes numbers and texts; after the first failed write (or a number that
// is not finite and so could not be read back) it writes nothing more and
// ok is false.
struct Model21_Writer {
    FILE *f;
    bool ok = true;

    void Text(const char *text);  // as it stands
    void Int(int value);          // " %d"
    void Real(double value);      // " " and the shortest text that reads back as value
    void End() { Text("\n"); }
    // Result of the writer: 0 written, 1 failed.
    int Result() const { return ok && !std::ferror(f) ? 0 : 1; }
};

// Position p (0..11) of a row: factor, n, m_y, m_z, factor_2, n_2, m_y_2,
// m_z_2, factor_3, v_y, v_z, t.
double &Model21_Slot(Calc21_Combination_Row &row, int p);
double Model21_Slot(const Calc21_Combination_Row &row, int p);
