// dwqb_cell_solve.h - solution of the linear system of closed-cell flows:
// the flexibility matrix of the cells (symmetric, diagonal the sum of L/t
// around a cell) times the circulating flows equals the right-hand sides.
//
// Gaussian elimination without pivoting, sound for these matrices. A row and
// column whose diagonal is 0 (a cell without walls) takes no part: its
// solution component is 0 and the others are solved as if it were absent.
#pragma once

// Solves matrix (n x n, row by row) times x = rhs1 and, with mode 3, also
// for rhs2 and rhs3 (other modes leave them untouched); each right-hand side
// receives its solution, the matrix is overwritten. n <= 0: nothing.
void Dwqb_Solve_Cell_System(double *matrix, double *rhs1, double *rhs2, double *rhs3, int n, int mode);

// Solves matrix (n x n) times x = rhs in place, rhs receiving x.
void Dwqb_Solve_Cells(double *matrix, double *rhs, int n);
