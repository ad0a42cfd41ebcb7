// ziruri_minpack.h - wrappers of the Powell hybrid method (MINPACK hybrd and
// hybrj) through which both section engines solve their small nonlinear
// systems (two to four unknowns).
//
// Arguments go by address in the manner of MINPACK's Fortran interface.
// Differences from MINPACK's own easy-to-use drivers that the engines rely
// on:
//  - maxfev is an iteration budget: the counter is 1 after the first
//    evaluation and grows with every successful step (actual reduction at
//    least 1e-4 of the predicted one); function evaluations, those of the
//    difference Jacobian included, do not count. A run that has not
//    converged stops with info 2 once the counter reaches maxfev;
//  - evaluations are bounded too: a run that has spent 20 maxfev of them
//    (residuals, Jacobians, a difference Jacobian counting n) stops with
//    info 4, so that no problem keeps the solver going without end;
//  - the number of iterations done is handed back in iter;
//  - Ziruri_Hybrj1 calls the residual function with iflag 3 after each
//    dogleg step: fvec then holds the step v (the solver goes to x - v), which
//    the function may shorten in place;
//  - a residual function that sets iflag negative stops the solver, which
//    reports that value as info;
//  - info 5 (no progress over ten iterations) is reported as 4.
//
// info: 0 improper input (nothing evaluated, x untouched), 1 relative error
// between two iterates at most tol, 2 iteration budget used up, 3 tol too
// small for further progress, 4 no progress, negative: stopped by fcn.
#pragma once

// fcn(n, x, fvec, iflag): stores the n residuals at x in fvec.
typedef void (*Ziruri_Hybrd_Function)(int *n, double *x, double *fvec, int *iflag);

// fcn(n, x, fvec, fjac, ldfjac, iflag): iflag 1 residuals into fvec, iflag 2
// Jacobian into fjac (column by column, ldfjac rows per column), iflag 3 the
// trial step in fvec, which may be scaled down in place.
typedef void (*Ziruri_Hybrj_Function)(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);

// Minimum work-array lengths.
inline int Ziruri_Hybrd1_Work_Length(int n) { return n * (3 * n + 13) / 2; }
inline int Ziruri_Hybrj1_Work_Length(int n) { return n * (n + 13) / 2; }

// Solves fcn(x) = 0 from x with a forward-difference Jacobian of relative
// step *epsfcn (a negative value is set to 0: machine precision). *tol is
// the relative error tolerance between two iterates; *maxfev the iteration
// budget (below 1: set to 200). wa: work of *lwa >= n(3n+13)/2 doubles.
// On return x holds the last iterate and fvec its residuals.
void Ziruri_Hybrd1(Ziruri_Hybrd_Function fcn, int *n, double *x, double *fvec, double *tol, int *maxfev,
                   double *epsfcn, int *info, double *wa, int *lwa, int *iter);

// The same with the caller's Jacobian; fjac (n by n, leading dimension
// *ldfjac >= n) holds the last orthogonal factor on return. Work: *lwa >=
// n(n+13)/2 doubles.
void Ziruri_Hybrj1(Ziruri_Hybrj_Function fcn, int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                   double *tol, int *maxfev, int *info, double *wa, int *lwa, int *iter);
