// ziruri_minpack.cpp - the Powell hybrid method with an iteration budget, the
// iteration count handed back and a step hook, and the two wrappers of the
// section engines.
//
// The packaged MINPACK routines count function evaluations against maxfev,
// do not hand back their iteration counter and have no call between the
// dogleg step and its evaluation. The driver loop below follows the
// published algorithm of hybrd/hybrj (More, Garbow, Hillstrom, MINPACK
// project, Argonne 1980): trust region with a dogleg step, a QR-factorised
// Jacobian, Broyden rank-one updates between Jacobian evaluations and MINPACK's
// termination tests. The building blocks of the packaged library that run
// on every iteration or trial step (enorm, qrfac without pivoting, qform,
// dogleg, r1updt, r1mpyq) are written out below for square systems, with the
// library's operations in the library's order, and the driver is compiled
// for the engines' orders 3 and 4, so that its short loops unroll; dpmpar,
// fdjac1 and enorm for scaled sums come from the library. With a hook that
// does nothing it takes the same iterates as the packaged hybrd and hybrj.
#include "didivaze/ziruri_minpack.h"

#include <algorithm>
#include <cmath>

#include <cminpack-1/cminpack.h>

namespace {

// The library's machine constants (dpmpar): the precision and the largest
// magnitude, asked for once.
const double EPSMCH = dpmpar(1);
const double GIANT = dpmpar(3);

// The building blocks that run once or more per iteration, written for the
// small square systems of the engines so that they need no call into the
// library. Each forms its values with the same operations in the same order
// as the published routine named with it, so that the iterates are those of
// the library's routines.

// Euclidean norm (enorm). MINPACK sums squares of small and large
// components scaled, of intermediate ones plainly; where every component is
// zero or intermediate under both sets of limits in use (3.834e-20 and
// 1.304e19 / n of the original, 0.9 sqrt of the smallest and largest double
// of later versions), its result is the root of the plain sum in order.
// Anything else is left to the library.
[[gnu::always_inline]] inline double _Norm(int n, const double *x)
{
    if (n > 4)
        return enorm(n, x);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        double a = std::fabs(x[i]);
        if (a != 0.0 && !(a > 3.834e-20 && a < 3.26e18))
            return enorm(n, x);
        if (a != 0.0)
            sum += a * a;
    }
    return std::sqrt(sum);
}

// Givens rotation (cos, sin) that turns the pair (a, b) so that the
// component b vanishes, and tau, the value from which the rotation is
// recovered (r1updt).
inline void _Rotation(double a, double b, double giant, double *cos, double *sin, double *tau)
{
    if (std::fabs(a) < std::fabs(b)) {
        double cotan = a / b;
        *sin = 0.5 / std::sqrt(0.25 + 0.25 * (cotan * cotan));
        *cos = *sin * cotan;
        *tau = 1.0;
        if (std::fabs(*cos) * giant > 1.0)
            *tau = 1.0 / *cos;
    } else {
        double tan = b / a;
        *cos = 0.5 / std::sqrt(0.25 + 0.25 * (tan * tan));
        *sin = *cos * tan;
        *tau = *sin;
    }
}

// Rank-one update of the lower triangle s (n x n, packed by columns, which
// is R packed by rows): (s + u v^T) q lower triangular again, q the product
// of the rotations kept in v and w (r1updt with m = n). Returns 1 when a
// diagonal element of the result is zero.
[[gnu::always_inline]] inline int _Rank_One_Update(int n, double *s, const double *u, double *v, double *w)
{
    const double giant = GIANT;
    int jj = n * (n + 1) / 2 - 1; // diagonal element of the last column
    w[n - 1] = s[jj];
    // v turned into a multiple of the last unit vector, the spike into w.
    for (int j = n - 2; j >= 0; --j) {
        jj -= n - j;
        w[j] = 0.0;
        if (v[j] != 0.0) {
            double cos, sin, tau;
            _Rotation(v[n - 1], v[j], giant, &cos, &sin, &tau);
            v[n - 1] = sin * v[j] + cos * v[n - 1];
            v[j] = tau;
            for (int i = j, l = jj; i < n; ++i, ++l) {
                double temp = cos * s[l] - sin * w[i];
                w[i] = sin * s[l] + cos * w[i];
                s[l] = temp;
            }
        }
    }
    for (int i = 0; i < n; ++i)
        w[i] += v[n - 1] * u[i];
    // The spike eliminated.
    int sing = 0;
    for (int j = 0; j < n - 1; ++j) {
        if (w[j] != 0.0) {
            double cos, sin, tau;
            _Rotation(s[jj], w[j], giant, &cos, &sin, &tau);
            for (int i = j, l = jj; i < n; ++i, ++l) {
                double temp = cos * s[l] + sin * w[i];
                w[i] = -sin * s[l] + cos * w[i];
                s[l] = temp;
            }
            w[j] = tau;
        }
        if (s[jj] == 0.0)
            sing = 1;
        jj += n - j;
    }
    s[jj] = w[n - 1];
    if (s[jj] == 0.0)
        sing = 1;
    return sing;
}

// The rotation kept as one value by _Rank_One_Update.
inline void _Recover_Rotation(double t, double *cos, double *sin)
{
    if (std::fabs(t) > 1.0) {
        *cos = 1.0 / t;
        *sin = std::sqrt(1.0 - *cos * *cos);
    } else {
        *sin = t;
        *cos = std::sqrt(1.0 - *sin * *sin);
    }
}

// a (n x n, column j at a + j lda) and the row b (n values) times the
// product q of the rotations kept in v and w (r1mpyq on each; every
// rotation is recovered once for both).
[[gnu::always_inline]] inline void _Apply_Rotations(int n, double *a, int lda, double *b, const double *v,
                                                     const double *w)
{
    double *last = a + (n - 1) * lda;
    for (int j = n - 2; j >= 0; --j) {
        double cos, sin;
        _Recover_Rotation(v[j], &cos, &sin);
        double *col = a + j * lda;
        for (int i = 0; i < n; ++i) {
            double temp = cos * col[i] - sin * last[i];
            last[i] = sin * col[i] + cos * last[i];
            col[i] = temp;
        }
        double temp = cos * b[j] - sin * b[n - 1];
        b[n - 1] = sin * b[j] + cos * b[n - 1];
        b[j] = temp;
    }
    for (int j = 0; j < n - 1; ++j) {
        double cos, sin;
        _Recover_Rotation(w[j], &cos, &sin);
        double *col = a + j * lda;
        for (int i = 0; i < n; ++i) {
            double temp = cos * col[i] + sin * last[i];
            last[i] = -sin * col[i] + cos * last[i];
            col[i] = temp;
        }
        double temp = cos * b[j] + sin * b[n - 1];
        b[n - 1] = -sin * b[j] + cos * b[n - 1];
        b[j] = temp;
    }
}

// Householder QR factorisation of the square a without pivoting (qrfac
// with pivot false and m = n): R above the diagonal of a, its diagonal into
// rdiag, the Householder vectors on and below the diagonal. The column norms
// that qrfac also hands back serve only its pivoting and are not formed.
[[gnu::always_inline]] inline void _Householder_QR(int n, double *a, int lda, double *rdiag)
{
    for (int j = 0; j < n; ++j) {
        double *aj = a + j * lda;
        double ajnorm = _Norm(n - j, aj + j);
        if (ajnorm != 0.0) {
            if (aj[j] < 0.0)
                ajnorm = -ajnorm;
            for (int i = j; i < n; ++i)
                aj[i] /= ajnorm;
            aj[j] += 1.0;
            for (int k = j + 1; k < n; ++k) {
                double *ak = a + k * lda;
                double sum = 0.0;
                for (int i = j; i < n; ++i)
                    sum += aj[i] * ak[i];
                double temp = sum / aj[j];
                for (int i = j; i < n; ++i)
                    ak[i] -= temp * aj[i];
            }
        }
        rdiag[j] = -ajnorm;
    }
}

// The orthogonal factor Q accumulated in place from the Householder vectors
// that _Householder_QR left in q (qform with m = n); wa: n doubles of work.
[[gnu::always_inline]] inline void _Form_Q(int n, double *q, int ldq, double *wa)
{
    for (int j = 1; j < n; ++j)
        for (int i = 0; i < j; ++i)
            q[i + j * ldq] = 0.0;
    for (int l = 0; l < n; ++l) {
        const int k = n - 1 - l;
        double *qk = q + k * ldq;
        for (int i = k; i < n; ++i) {
            wa[i] = qk[i];
            qk[i] = 0.0;
        }
        qk[k] = 1.0;
        if (wa[k] != 0.0) {
            for (int j = k; j < n; ++j) {
                double *qj = q + j * ldq;
                double sum = 0.0;
                for (int i = k; i < n; ++i)
                    sum += qj[i] * wa[i];
                double temp = sum / wa[k];
                for (int i = k; i < n; ++i)
                    qj[i] -= temp * wa[i];
            }
        }
    }
}

// The dogleg step (dogleg with diag = 1): the convex combination x of the
// Gauss-Newton and the gradient directions that minimises |R x - qtb| with
// |x| at most delta; r is R packed by rows; wa1, wa2: n doubles of work.
[[gnu::always_inline]] inline void _Dogleg(int n, const double *r, const double *qtb, double delta, double *x,
                                           double *wa1, double *wa2)
{
    const double epsmch = EPSMCH;
    // The Gauss-Newton direction by back substitution; a zero diagonal
    // element is replaced by epsmch times the largest of its column.
    int jj = n * (n + 1) / 2;
    for (int k = 1; k <= n; ++k) {
        int j = n - k;
        jj -= k;
        int l = jj + 1;
        double sum = 0.0;
        for (int i = j + 1; i < n; ++i, ++l)
            sum += r[l] * x[i];
        double temp = r[jj];
        if (temp == 0.0) {
            l = j;
            for (int i = 1; i <= j + 1; ++i) {
                double d = std::fabs(r[l]);
                temp = temp >= d ? temp : d;
                l += n - i;
            }
            temp = epsmch * temp;
            if (temp == 0.0)
                temp = epsmch;
        }
        x[j] = (qtb[j] - sum) / temp;
    }
    for (int j = 0; j < n; ++j) {
        wa1[j] = 0.0;
        wa2[j] = x[j];
    }
    double qnorm = _Norm(n, wa2);
    if (qnorm <= delta)
        return;
    // The scaled gradient direction.
    int l = 0;
    for (int j = 0; j < n; ++j) {
        double temp = qtb[j];
        for (int i = j; i < n; ++i, ++l)
            wa1[i] += r[l] * temp;
    }
    double gnorm = _Norm(n, wa1);
    double sgnorm = 0.0;
    double alpha = delta / qnorm;
    if (gnorm != 0.0) {
        // The point along the scaled gradient where the quadratic is least.
        for (int j = 0; j < n; ++j)
            wa1[j] = wa1[j] / gnorm;
        l = 0;
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int i = j; i < n; ++i, ++l)
                sum += r[l] * wa1[i];
            wa2[j] = sum;
        }
        double temp = _Norm(n, wa2);
        sgnorm = gnorm / temp / temp;
        alpha = 0.0;
        if (sgnorm < delta) {
            // The point along the dogleg where the quadratic is least.
            double bnorm = _Norm(n, qtb);
            temp = bnorm / gnorm * (bnorm / qnorm) * (sgnorm / delta);
            double d1 = sgnorm / delta;
            double d2 = temp - delta / qnorm;
            double d3 = delta / qnorm;
            double d4 = sgnorm / delta;
            temp = temp - delta / qnorm * (d1 * d1) + std::sqrt(d2 * d2 + (1.0 - d3 * d3) * (1.0 - d4 * d4));
            d1 = sgnorm / delta;
            alpha = delta / qnorm * (1.0 - d1 * d1) / temp;
        }
    }
    double temp = (1.0 - alpha) * (sgnorm <= delta ? sgnorm : delta);
    for (int j = 0; j < n; ++j)
        x[j] = temp * wa1[j] + alpha * x[j];
}

// Evaluations that one iteration may cost at most on average: residuals,
// Jacobians (a difference Jacobian counts n) and the failed trial steps
// between two successful ones. Ordinary solves stay far below it (about 2,
// at most 14 in the engines' tests); a problem whose trust region never
// yields a successful step (values near the overflow, where the predicted
// reduction vanishes) would otherwise evaluate without end.
const long EVALUATIONS_PER_ITERATION = 20;

// One problem: the residual function, with a difference Jacobian when the
// hybrd form is given.
struct Hybrid_Problem {
    Ziruri_Hybrd_Function fcn_d; // set: Jacobian by forward differences
    Ziruri_Hybrj_Function fcn_j; // set: Jacobian and step hook by the caller
    double *fjac;
    int ldfjac;
};

// The packaged library's callback form, for fdjac1.
int _Difference_Adapter(void *p, int n, const double *x, double *fvec, int iflag)
{
    const Hybrid_Problem *problem = static_cast<const Hybrid_Problem *>(p);
    problem->fcn_d(&n, const_cast<double *>(x), fvec, &iflag);
    return iflag;
}

// Residuals at x into fvec; returns the iflag that the function left.
int _Evaluate(Hybrid_Problem *problem, int n, double *x, double *fvec)
{
    int iflag = 1;
    if (problem->fcn_d != nullptr)
        problem->fcn_d(&n, x, fvec, &iflag);
    else
        problem->fcn_j(&n, x, fvec, problem->fjac, &problem->ldfjac, &iflag);
    return iflag;
}

// Powell hybrid driver with the scaling of MINPACK's mode 2 fixed at diag =
// 1: its products and quotients by 1 are exact and left out. maxiter is the iteration budget; *iter_out receives the counter.
// Returns info as MINPACK defines it (0..5, or the negative iflag of fcn).
// N > 0 fixes the order at compile time (the engines' 3 and 4), so that the
// short loops unroll; N = 0 takes it from n_given.
template <int N>
int _Powell_Hybrid(Hybrid_Problem *problem, const int n_given, double *x, double *fvec, double xtol, int maxiter,
                   double epsfcn, double factor, double *fjac, int ldfjac, double *r,
                   double *qtf, double *wa1, double *wa2, double *wa3, double *wa4, int *iter_out)
{
    // The residual function gets a copy of the order: the driver's stays
    // fixed.
    const int n = N > 0 ? N : n_given;
    int n_call = n;
    const double epsmch = EPSMCH;
    int info = 0;
    int iter = 0;
    const long max_evaluations = EVALUATIONS_PER_ITERATION * static_cast<long>(std::max(maxiter, 1));
    long evaluations = 1;

    // The counter is 1 once the residuals at the start have been evaluated,
    // also when the function stops the solver there.
    int iflag = _Evaluate(problem, n, x, fvec);
    iter = 1;
    if (iflag < 0) {
        *iter_out = iter;
        return iflag;
    }
    double fnorm = _Norm(n, fvec);
    int ncsuc = 0;
    int ncfail = 0;
    int nslow1 = 0;
    int nslow2 = 0;
    double delta = 0.0;
    double xnorm = 0.0;

    for (;;) {
        bool jeval = true;

        // Jacobian at x.
        evaluations += problem->fcn_d != nullptr ? n : 1;
        if (problem->fcn_d != nullptr) {
            iflag = fdjac1(_Difference_Adapter, problem, n, x, fvec, fjac, ldfjac, n - 1, n - 1, epsfcn, wa1, wa2);
        } else {
            iflag = 2;
            n_call = n;
            problem->fcn_j(&n_call, x, fvec, fjac, &ldfjac, &iflag);
        }
        if (iflag < 0)
            break;

        // QR factorisation without pivoting; wa1 receives the diagonal of R.
        _Householder_QR(n, fjac, ldfjac, wa1);

        if (iter == 1) {
            for (int j = 0; j < n; ++j)
                wa3[j] = x[j];
            xnorm = _Norm(n, wa3);
            delta = factor * xnorm;
            if (delta == 0.0)
                delta = factor;
        }

        // qtf = Q^T f.
        for (int i = 0; i < n; ++i)
            qtf[i] = fvec[i];
        for (int j = 0; j < n; ++j) {
            double pivot = fjac[j + j * ldfjac];
            if (pivot != 0.0) {
                double sum = 0.0;
                for (int i = j; i < n; ++i)
                    sum += fjac[i + j * ldfjac] * qtf[i];
                double temp = -sum / pivot;
                for (int i = j; i < n; ++i)
                    qtf[i] += fjac[i + j * ldfjac] * temp;
            }
        }

        // R packed by rows into r.
        int sing = 0;
        for (int j = 0; j < n; ++j) {
            int l = j;
            for (int i = 0; i < j; ++i) {
                r[l] = fjac[i + j * ldfjac];
                l += n - i - 1;
            }
            r[l] = wa1[j];
            if (wa1[j] == 0.0)
                sing = 1;
        }
        (void)sing;

        // Q itself into fjac.
        _Form_Q(n, fjac, ldfjac, wa1);

        for (;;) {
            // Dogleg direction v; the step is p = -v.
            _Dogleg(n, r, qtf, delta, wa1, wa2, wa3);
            if (problem->fcn_j != nullptr) {
                iflag = 3; // step hook: the function may shorten v in place
                n_call = n;
                problem->fcn_j(&n_call, x, wa1, fjac, &ldfjac, &iflag);
                if (iflag < 0)
                    goto done;
            }
            for (int j = 0; j < n; ++j) {
                wa1[j] = -wa1[j];
                wa2[j] = x[j] + wa1[j];
                wa3[j] = wa1[j];
            }
            double pnorm = _Norm(n, wa3);
            if (iter == 1)
                delta = std::min(delta, pnorm);

            iflag = _Evaluate(problem, n, wa2, wa4);
            ++evaluations;
            if (iflag < 0)
                goto done;
            double fnorm1 = _Norm(n, wa4);

            // Actual and predicted reductions of the scaled residual norm.
            double actred = -1.0;
            if (fnorm1 < fnorm) {
                double t = fnorm1 / fnorm;
                actred = 1.0 - t * t;
            }
            int l = 0;
            for (int i = 0; i < n; ++i) {
                double sum = 0.0;
                for (int j = i; j < n; ++j) {
                    sum += r[l] * wa1[j];
                    ++l;
                }
                wa3[i] = qtf[i] + sum;
            }
            double temp = _Norm(n, wa3);
            double prered = 0.0;
            if (temp < fnorm) {
                double t = temp / fnorm;
                prered = 1.0 - t * t;
            }
            double ratio = prered > 0.0 ? actred / prered : 0.0;

            // Trust region update.
            if (ratio < 0.1) {
                ncsuc = 0;
                ++ncfail;
                delta = 0.5 * delta;
            } else {
                ncfail = 0;
                ++ncsuc;
                if (ratio >= 0.5 || ncsuc > 1)
                    delta = std::max(delta, pnorm / 0.5);
                if (std::fabs(ratio - 1.0) <= 0.1)
                    delta = pnorm / 0.5;
            }

            // A successful step moves x and counts as an iteration.
            if (ratio >= 1e-4) {
                for (int j = 0; j < n; ++j) {
                    x[j] = wa2[j];
                    wa2[j] = x[j];
                    fvec[j] = wa4[j];
                }
                xnorm = _Norm(n, wa2);
                fnorm = fnorm1;
                ++iter;
            }

            ++nslow1;
            if (actred >= 0.001)
                nslow1 = 0;
            if (jeval)
                ++nslow2;
            if (actred >= 0.1)
                nslow2 = 0;

            // Termination tests in MINPACK's order (a later one overrides).
            if (delta <= xtol * xnorm || fnorm == 0.0)
                info = 1;
            if (info != 0)
                goto done;
            if (iter >= maxiter)
                info = 2;
            if (0.1 * std::max(0.1 * delta, pnorm) <= epsmch * xnorm)
                info = 3;
            if (nslow2 == 5)
                info = 4;
            if (nslow1 == 10)
                info = 5;
            // The evaluation bound ends the run as a lack of progress.
            if (info == 0 && evaluations >= max_evaluations)
                info = 4;
            if (info != 0)
                goto done;

            // Two failures in a row: a fresh Jacobian.
            if (ncfail == 2)
                break;

            // Broyden rank-one update of R, Q and qtf.
            for (int j = 0; j < n; ++j) {
                double sum = 0.0;
                for (int i = 0; i < n; ++i)
                    sum += fjac[i + j * ldfjac] * wa4[i];
                wa2[j] = (sum - wa3[j]) / pnorm;
                wa1[j] = wa1[j] / pnorm;
                if (ratio >= 1e-4)
                    qtf[j] = sum;
            }
            sing = _Rank_One_Update(n, r, wa1, wa2, wa3);
            _Apply_Rotations(n, fjac, ldfjac, qtf, wa2, wa3);
            jeval = false;
        }
    }
done:
    if (iflag < 0)
        info = iflag;
    *iter_out = iter;
    return info;
}

} // namespace

namespace {

// The common tail of both drivers: splits the work array wa as MINPACK's
// hybrd1/hybrj1 do (diag, qtf, four work vectors of n, then r of
// n(n+1)/2 and, for hybrd1, the Jacobian of n x n), scales with diag = 1
// and factor 100, runs the driver loop and reports info 5 as 4 (no
// progress, the budget being spent counts like it). fjac = null places the
// Jacobian in wa behind r.
int _Run_Hybrid(Hybrid_Problem *problem, int n, double *x, double *fvec, double tol, int maxfev, double epsfcn,
                double *fjac, int ldfjac, double *wa, int *iter)
{
    double *diag = wa;
    double *qtf = wa + n;
    double *w1 = wa + 2 * n;
    double *w2 = wa + 3 * n;
    double *w3 = wa + 4 * n;
    double *w4 = wa + 5 * n;
    int lr = n * (n + 1) / 2;
    double *r = wa + 6 * n;
    if (!fjac)
        fjac = r + lr;
    for (int j = 0; j < n; ++j)
        diag[j] = 1.0;
    int code = 0;
    if (n == 3)
        code = _Powell_Hybrid<3>(problem, n, x, fvec, tol, maxfev, epsfcn, 100.0, fjac, ldfjac, r, qtf, w1,
                                 w2, w3, w4, iter);
    else if (n == 4)
        code = _Powell_Hybrid<4>(problem, n, x, fvec, tol, maxfev, epsfcn, 100.0, fjac, ldfjac, r, qtf, w1,
                                 w2, w3, w4, iter);
    else
        code = _Powell_Hybrid<0>(problem, n, x, fvec, tol, maxfev, epsfcn, 100.0, fjac, ldfjac, r, qtf, w1,
                                 w2, w3, w4, iter);
    return code == 5 ? 4 : code;
}

} // namespace

void Ziruri_Hybrd1(Ziruri_Hybrd_Function fcn, int *n, double *x, double *fvec, double *tol, int *maxfev,
                   double *epsfcn, int *info, double *wa, int *lwa, int *iter)
{
    *info = 0;
    *iter = 0;
    int nn = *n;
    if (nn < 1 || *tol < 0.0 || *lwa < Ziruri_Hybrd1_Work_Length(nn))
        return;
    if (*maxfev < 1)
        *maxfev = 200;
    if (*epsfcn < 0.0)
        *epsfcn = 0.0;
    Hybrid_Problem problem = {fcn, nullptr, nullptr, nn};
    *info = _Run_Hybrid(&problem, nn, x, fvec, *tol, *maxfev, *epsfcn, nullptr, nn, wa, iter);
}

void Ziruri_Hybrj1(Ziruri_Hybrj_Function fcn, int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                   double *tol, int *maxfev, int *info, double *wa, int *lwa, int *iter)
{
    *info = 0;
    *iter = 0;
    int nn = *n;
    if (nn > *ldfjac || nn < 1 || *tol < 0.0 || *lwa < Ziruri_Hybrj1_Work_Length(nn))
        return;
    if (*maxfev < 1)
        *maxfev = 200;
    Hybrid_Problem problem = {nullptr, fcn, fjac, *ldfjac};
    *info = _Run_Hybrid(&problem, nn, x, fvec, *tol, *maxfev, 0.0, fjac, *ldfjac, wa, iter);
}
