// Powell hybrid wrappers: same iterates as the packaged MINPACK hybrd and
// hybrj (cminpack) when the step hook does nothing, the iteration budget, the
// returned iteration count, the step hook and the improper-input returns.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <cminpack-1/cminpack.h>

#include "didivaze/ziruri_minpack.h"

namespace {

// Test problems of More, Garbow and Hillstrom, "Testing unconstrained
// optimization software", ACM TOMS 7 (1981), a two-bar truss equilibrium,
// and a residual near the overflow at a start near the overflow (1e306 at
// x = (1e307, 1e307), 1 everywhere else, flat: its Jacobian is 0), where
// the trust region is infinite and no trial step is ever predicted to
// reduce the residual, so that no step succeeds.
enum Problem { ROSENBROCK, POWELL_SINGULAR, POWELL_BADLY_SCALED, TRUSS, NO_ROOT, NO_SUCCESSFUL_STEP };

struct Residuals {
    Problem problem = ROSENBROCK;
    std::vector<std::vector<double>> evaluated; // every x at which f was evaluated
    int hook_calls = 0;
    double hook_scale = 1.0; // the hook multiplies the step by this
    int hook_stop = 0;       // nonzero: the hook stops the solver with this iflag
    int stop_after = 0;      // nonzero: the residual stops after this many evaluations
};
Residuals RES;

void Residual_Values(int n, const double *x, double *f)
{
    switch (RES.problem) {
    case ROSENBROCK:
        f[0] = 10.0 * (x[1] - x[0] * x[0]);
        f[1] = 1.0 - x[0];
        break;
    case POWELL_SINGULAR:
        f[0] = x[0] + 10.0 * x[1];
        f[1] = std::sqrt(5.0) * (x[2] - x[3]);
        f[2] = (x[1] - 2.0 * x[2]) * (x[1] - 2.0 * x[2]);
        f[3] = std::sqrt(10.0) * (x[0] - x[3]) * (x[0] - x[3]);
        break;
    case POWELL_BADLY_SCALED:
        f[0] = 1e4 * x[0] * x[1] - 1.0;
        f[1] = std::exp(-x[0]) + std::exp(-x[1]) - 1.0001;
        break;
    case TRUSS: {
        // Two symmetric bars (EA = 1000 kN, span 2 m, rise 1 m) under a load
        // of 10 kN at the crown: horizontal and vertical node equilibrium.
        double ea = 1000.0;
        double l0 = std::sqrt(2.0);
        double fx = 0.0;
        double fy = -10.0;
        for (int side = -1; side <= 1; side += 2) {
            double dx = x[0] - side * 1.0;
            double dy = 1.0 + x[1];
            double len = std::sqrt(dx * dx + dy * dy);
            double force = ea * (len - l0) / l0;
            fx -= force * dx / len;
            fy -= force * dy / len;
        }
        f[0] = fx;
        f[1] = fy;
        break;
    }
    case NO_ROOT:
        for (int i = 0; i < n; ++i)
            f[i] = x[i] * x[i] + 1.0;
        break;
    case NO_SUCCESSFUL_STEP:
        for (int i = 0; i < n; ++i)
            f[i] = x[0] == 1e307 && x[1] == 1e307 ? 1e306 : 1.0;
        break;
    }
}

void Jacobian_By_Hand(int n, const double *x, double *fjac, int ld)
{
    // Central differences with a fixed step are not exact; the packaged and
    // the project's routine see the same numbers, which is all that matters.
    std::vector<double> f0(n), f1(n), xp(x, x + n);
    for (int j = 0; j < n; ++j) {
        double h = 1e-7 * (std::fabs(x[j]) + 1.0);
        xp[j] = x[j] + h;
        Residual_Values(n, xp.data(), f1.data());
        xp[j] = x[j] - h;
        Residual_Values(n, xp.data(), f0.data());
        xp[j] = x[j];
        for (int i = 0; i < n; ++i)
            fjac[i + j * ld] = (f1[i] - f0[i]) / (2.0 * h);
    }
}

void Fortran_Hybrd(int *n, double *x, double *fvec, int *iflag)
{
    RES.evaluated.emplace_back(x, x + *n);
    Residual_Values(*n, x, fvec);
    if (RES.stop_after != 0 && static_cast<int>(RES.evaluated.size()) >= RES.stop_after)
        *iflag = -3;
}

void Fortran_Hybrj(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    if (*iflag == 1) {
        RES.evaluated.emplace_back(x, x + *n);
        Residual_Values(*n, x, fvec);
    } else if (*iflag == 2) {
        Jacobian_By_Hand(*n, x, fjac, *ldfjac);
    } else if (*iflag == 3) {
        ++RES.hook_calls;
        for (int i = 0; i < *n; ++i)
            fvec[i] *= RES.hook_scale;
        if (RES.hook_stop != 0)
            *iflag = RES.hook_stop;
    }
}

int Packaged_Hybrd_Fcn(void *, int n, const double *x, double *fvec, int)
{
    RES.evaluated.emplace_back(x, x + n);
    Residual_Values(n, x, fvec);
    return 0;
}

int Packaged_Hybrj_Fcn(void *, int n, const double *x, double *fvec, double *fjac, int ldfjac, int iflag)
{
    if (iflag == 1) {
        RES.evaluated.emplace_back(x, x + n);
        Residual_Values(n, x, fvec);
    } else if (iflag == 2) {
        Jacobian_By_Hand(n, x, fjac, ldfjac);
    }
    return 0;
}

struct Case {
    const char *name;
    Problem problem;
    std::vector<double> start;
};

const Case CASES[] = {
    {"Rosenbrock", ROSENBROCK, {-1.2, 1.0}},
    {"Rosenbrock far", ROSENBROCK, {-12.0, 10.0}},
    {"Powell singular", POWELL_SINGULAR, {3.0, -1.0, 0.0, 1.0}},
    {"Powell badly scaled", POWELL_BADLY_SCALED, {0.0, 1.0}},
    {"Truss", TRUSS, {0.1, -0.05}},
    {"No root", NO_ROOT, {1.0, 2.0}},
};

// Packaged hybrd with MINPACK's easy-driver settings; maxfev large enough
// that the evaluation count never ends the run.
int Run_Packaged_Hybrd(std::vector<double> &x, double tol)
{
    int n = static_cast<int>(x.size());
    std::vector<double> fvec(n), diag(n, 1.0), fjac(n * n), r(n * (n + 1) / 2), qtf(n), w1(n), w2(n), w3(n), w4(n);
    int nfev = 0;
    return hybrd(Packaged_Hybrd_Fcn, nullptr, n, x.data(), fvec.data(), tol, 100000, n - 1, n - 1, 0.0,
                 diag.data(), 2, 100.0, 0, &nfev, fjac.data(), n, r.data(), n * (n + 1) / 2, qtf.data(), w1.data(),
                 w2.data(), w3.data(), w4.data());
}

int Run_Packaged_Hybrj(std::vector<double> &x, double tol)
{
    int n = static_cast<int>(x.size());
    std::vector<double> fvec(n), diag(n, 1.0), fjac(n * n), r(n * (n + 1) / 2), qtf(n), w1(n), w2(n), w3(n), w4(n);
    int nfev = 0;
    int njev = 0;
    return hybrj(Packaged_Hybrj_Fcn, nullptr, n, x.data(), fvec.data(), fjac.data(), n, tol, 100000, diag.data(), 2,
                 100.0, 0, &nfev, &njev, r.data(), n * (n + 1) / 2, qtf.data(), w1.data(), w2.data(), w3.data(),
                 w4.data());
}

int Run_Hybrd1(std::vector<double> &x, double tol, int maxfev, int *iter)
{
    int n = static_cast<int>(x.size());
    std::vector<double> fvec(n);
    int lwa = Ziruri_Hybrd1_Work_Length(n);
    std::vector<double> wa(lwa);
    double epsfcn = 0.0;
    int info = -99;
    Ziruri_Hybrd1(Fortran_Hybrd, &n, x.data(), fvec.data(), &tol, &maxfev, &epsfcn, &info, wa.data(), &lwa, iter);
    return info;
}

int Run_Hybrj1(std::vector<double> &x, double tol, int maxfev, int *iter)
{
    int n = static_cast<int>(x.size());
    std::vector<double> fvec(n), fjac(n * n);
    int lwa = Ziruri_Hybrj1_Work_Length(n);
    std::vector<double> wa(lwa);
    int info = -99;
    Ziruri_Hybrj1(Fortran_Hybrj, &n, x.data(), fvec.data(), fjac.data(), &n, &tol, &maxfev, &info, wa.data(), &lwa,
                  iter);
    return info;
}

void Reset(Problem problem)
{
    RES = Residuals();
    RES.problem = problem;
}

} // namespace

TEST(ZiruriMinpack, TakesTheIteratesOfThePackagedRoutines)
{
    const double tol = 1.4901161193847656e-08; // sqrt of the machine precision, as hybrd1
    for (const Case &c : CASES) {
        SCOPED_TRACE(c.name);
        for (int analytic = 0; analytic <= 1; ++analytic) {
            SCOPED_TRACE(analytic ? "hybrj" : "hybrd");
            Reset(c.problem);
            std::vector<double> xp = c.start;
            int info_packaged = analytic ? Run_Packaged_Hybrj(xp, tol) : Run_Packaged_Hybrd(xp, tol);
            std::vector<std::vector<double>> packaged = RES.evaluated;

            Reset(c.problem);
            std::vector<double> xo = c.start;
            int iter = 0;
            int info = analytic ? Run_Hybrj1(xo, tol, 100000, &iter) : Run_Hybrd1(xo, tol, 100000, &iter);
            if (!analytic) {
                EXPECT_EQ(RES.hook_calls, 0);
            }

            EXPECT_EQ(info, info_packaged == 5 ? 4 : info_packaged);
            ASSERT_EQ(RES.evaluated.size(), packaged.size());
            for (size_t k = 0; k < packaged.size(); ++k)
                for (size_t i = 0; i < c.start.size(); ++i)
                    ASSERT_EQ(RES.evaluated[k][i], packaged[k][i]) << "evaluation " << k; // bit for bit
            for (size_t i = 0; i < c.start.size(); ++i)
                EXPECT_EQ(xo[i], xp[i]);
            EXPECT_GE(iter, 1);
        }
    }
}

TEST(ZiruriMinpack, BudgetCountsSuccessfulIterationsNotEvaluations)
{
    // Powell's badly scaled problem needs many steps. With a budget of 6 the
    // run stops with info 2 after its 5th successful step, although the
    // difference Jacobians and rejected trial steps made many more
    // evaluations; up to there it is the same road as the unlimited run.
    Reset(POWELL_BADLY_SCALED);
    std::vector<double> y = {0.0, 1.0};
    int iter_long = 0;
    EXPECT_EQ(Run_Hybrd1(y, 1e-10, 100000, &iter_long), 1);
    std::vector<std::vector<double>> long_run = RES.evaluated;
    ASSERT_GT(iter_long, 6);

    Reset(POWELL_BADLY_SCALED);
    std::vector<double> x = {0.0, 1.0};
    int iter = 0;
    int info = Run_Hybrd1(x, 1e-10, 6, &iter);
    EXPECT_EQ(info, 2);
    EXPECT_EQ(iter, 6);
    EXPECT_GT(RES.evaluated.size(), 6u);
    ASSERT_LT(RES.evaluated.size(), long_run.size());
    for (size_t k = 0; k < RES.evaluated.size(); ++k)
        EXPECT_EQ(RES.evaluated[k], long_run[k]) << k;
}

TEST(ZiruriMinpack, NoProgressIsReportedAsFourNeverFive)
{
    // x^2 + 1 has no root: MINPACK's hybrj ends with 5 (ten iterations without
    // progress) or 4; the wrapper reports 4.
    Reset(NO_ROOT);
    std::vector<double> xp = {1.0, 2.0};
    int packaged = Run_Packaged_Hybrj(xp, 1e-10);
    Reset(NO_ROOT);
    std::vector<double> x = {1.0, 2.0};
    int iter = 0;
    int info = Run_Hybrj1(x, 1e-10, 100000, &iter);
    EXPECT_TRUE(packaged == 4 || packaged == 5) << packaged;
    EXPECT_EQ(info, 4);
}

TEST(ZiruriMinpack, EvaluationsAreBoundedToo)
{
    // No step ever succeeds, so the iteration counter stays at 1 and the
    // budget alone would never end the run: the evaluation bound of 20 per
    // budgeted iteration does, as a lack of progress.
    for (int maxfev : {10, 100}) {
        SCOPED_TRACE(maxfev);
        Reset(NO_SUCCESSFUL_STEP);
        std::vector<double> x = {1e307, 1e307};
        int iter = 0;
        EXPECT_EQ(Run_Hybrj1(x, 1e-10, maxfev, &iter), 4);
        EXPECT_EQ(iter, 1);
        EXPECT_LE(RES.evaluated.size(), 20u * static_cast<unsigned>(maxfev));
        EXPECT_GE(RES.evaluated.size(), 10u * static_cast<unsigned>(maxfev)); // about half are Jacobians
    }
}

TEST(ZiruriMinpack, ImproperInputReturnsAtOnce)
{
    Reset(ROSENBROCK);
    int n = 2;
    double x[2] = {-1.2, 1.0};
    double fvec[2] = {7.0, 7.0};
    double fjac[4];
    double wa[64];
    int info = -1;
    int iter = -1;
    int maxfev = 10;
    double epsfcn = 0.0;

    struct Bad {
        int n;
        double tol;
        int lwa;
    } bad[] = {{0, 1e-8, 64}, {2, -1.0, 64}, {2, 1e-8, Ziruri_Hybrd1_Work_Length(2) - 1}};
    for (const Bad &b : bad) {
        int nn = b.n;
        double tol = b.tol;
        int lwa = b.lwa;
        Ziruri_Hybrd1(Fortran_Hybrd, &nn, x, fvec, &tol, &maxfev, &epsfcn, &info, wa, &lwa, &iter);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(iter, 0);
    }
    double tol = 1e-8;
    int ld = 1; // smaller than n
    int lwa = 64;
    Ziruri_Hybrj1(Fortran_Hybrj, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    EXPECT_EQ(info, 0);
    lwa = Ziruri_Hybrj1_Work_Length(2) - 1;
    ld = 2;
    Ziruri_Hybrj1(Fortran_Hybrj, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    EXPECT_EQ(info, 0);
    EXPECT_TRUE(RES.evaluated.empty());
    EXPECT_EQ(x[0], -1.2);
    EXPECT_EQ(fvec[0], 7.0);
}

TEST(ZiruriMinpack, DefaultsWrittenBackIntoTheCallersVariables)
{
    Reset(TRUSS);
    int n = 2;
    double x[2] = {0.1, -0.05};
    double fvec[2];
    double wa[64];
    int lwa = 64;
    double tol = 1e-10;
    int info = 0;
    int iter = 0;
    for (int given : {0, -5, 17}) {
        int maxfev = given;
        double epsfcn = -1.0;
        Ziruri_Hybrd1(Fortran_Hybrd, &n, x, fvec, &tol, &maxfev, &epsfcn, &info, wa, &lwa, &iter);
        EXPECT_EQ(maxfev, given < 1 ? 200 : given);
        EXPECT_EQ(epsfcn, 0.0);
        EXPECT_EQ(info, 1);
    }
}

TEST(ZiruriMinpack, StepHookShortensStepsAndCanStop)
{
    // A hook that halves every step still reaches the truss equilibrium, by
    // a different road than the unhooked run.
    Reset(TRUSS);
    std::vector<double> free_run = {0.1, -0.05};
    int iter_free = 0;
    ASSERT_EQ(Run_Hybrj1(free_run, 1e-10, 1000, &iter_free), 1);
    size_t evaluations_free = RES.evaluated.size();

    Reset(TRUSS);
    RES.hook_scale = 0.5;
    std::vector<double> x = {0.1, -0.05};
    int iter = 0;
    EXPECT_EQ(Run_Hybrj1(x, 1e-10, 1000, &iter), 1);
    EXPECT_GT(RES.hook_calls, 0);
    EXPECT_NEAR(x[0], free_run[0], 1e-8);
    EXPECT_NEAR(x[1], free_run[1], 1e-8);
    EXPECT_NE(RES.evaluated.size(), evaluations_free);

    // A negative iflag from the hook stops the solver with that code, before
    // the trial point is evaluated.
    Reset(TRUSS);
    RES.hook_stop = -7;
    std::vector<double> y = {0.1, -0.05};
    EXPECT_EQ(Run_Hybrj1(y, 1e-10, 1000, &iter), -7);
    EXPECT_EQ(RES.hook_calls, 1);
    EXPECT_EQ(RES.evaluated.size(), 1u);

    // So does one from the residual function of hybrd.
    Reset(ROSENBROCK);
    RES.stop_after = 4;
    std::vector<double> z = {-1.2, 1.0};
    EXPECT_EQ(Run_Hybrd1(z, 1e-10, 1000, &iter), -3);
    EXPECT_EQ(RES.evaluated.size(), 4u);

    // Stopped at the very first evaluation: the counter already stands at 1
    // (it is 1 once the start residuals are evaluated; 0 only for improper
    // input).
    Reset(ROSENBROCK);
    RES.stop_after = 1;
    std::vector<double> w = {-1.2, 1.0};
    iter = -1;
    EXPECT_EQ(Run_Hybrd1(w, 1e-10, 1000, &iter), -3);
    EXPECT_EQ(iter, 1);
}
