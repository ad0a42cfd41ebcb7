// dwqb_cell_solve.cpp - elimination of the cell systems.
#include "didivaze/dwqb_cell_solve.h"

namespace {

// Elimination and back substitution for count right-hand sides.
void _Eliminate(double *a, double *const *b, int count, int n)
{
    auto A = [a, n](int i, int j) -> double & { return a[i * n + j]; };
    for (int i = 0; i < n - 1; ++i) {
        // The test reads the current diagonal, so a pivot that earlier steps have brought to
        // exactly 0 drops out as well, and the division below never meets a 0.
        if (A(i, i) == 0.0)
            continue;
        for (int j = i + 1; j < n; ++j) {
            if (A(j, j) == 0.0)
                continue;
            double m = A(j, i) / A(i, i);
            for (int k = i + 1; k < n; ++k)
                if (A(k, k) != 0.0)
                    A(j, k) -= m * A(i, k);
            for (int r = 0; r < count; ++r)
                b[r][j] -= m * b[r][i];
        }
    }
    // Only the diagonal and the values right of it are read from here on, so the elimination
    // leaves the column below each pivot uncleared. Example: rows (4, 2) and (2, 3) with
    // right-hand side (8, 8) give m = 0.5, second row 2 and 4, hence x = (1, 2).
    for (int j = n - 1; j >= 0; --j) {
        for (int r = 0; r < count; ++r) {
            if (A(j, j) == 0.0) {
                b[r][j] = 0.0;
                continue;
            }
            double sum = b[r][j];
            for (int k = j + 1; k < n; ++k)
                if (A(k, k) != 0.0)
                    sum -= A(j, k) * b[r][k];
            b[r][j] = sum / A(j, j);
        }
    }
}

} // namespace

void Dwqb_Solve_Cell_System(double *matrix, double *rhs1, double *rhs2, double *rhs3, int n, int mode)
{
    if (n <= 0)
        return;
    double *b[3] = {rhs1, rhs2, rhs3};
    // With one right-hand side rhs2 and rhs3 are never dereferenced.
    _Eliminate(matrix, b, mode == 3 ? 3 : 1, n);
}

void Dwqb_Solve_Cells(double *matrix, double *rhs, int n)
{
    if (n <= 0)
        return;
    double *b[1] = {rhs};
    _Eliminate(matrix, b, 1, n);
}
