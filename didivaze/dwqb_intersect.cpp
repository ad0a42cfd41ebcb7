// dwqb_intersect.cpp - intersection of two wall offset curves and the cut of
// a wall face by a line through a node.
#include "didivaze/dwqb_intersect.h"

#include <cmath>

#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_print.h"
#include "didivaze/ziruri_minpack.h"

Dwqb_Intersect_Context DWQB_INTERSECT = {nullptr, nullptr, 0.0, 0.0, DWQB_INTERSECT_TOL2};

namespace {

// The point at which the equation routine stopped the solver on the
// distance test. The solver does not move its iterate to a trial point at
// which the routine stops it, so the point found is kept here.
struct Intersect_Hit {
    int found;
    double x[2];
};
Intersect_Hit HIT = {0, {0.0, 0.0}};

} // namespace

void Dwqb_Intersect_Equations(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    (void)n;
    const Dwqb_Intersect_Context &c = DWQB_INTERSECT;
    if (*iflag == 1) {
        double ya, za, yb, zb;
        Dwqb_Line_Point(x[0], c.v_a, c.geo_a, &ya, &za);
        Dwqb_Line_Point(x[1], c.v_b, c.geo_b, &yb, &zb);
        fvec[0] = ya - yb;
        fvec[1] = za - zb;
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= c.tol2) {
            *iflag = -1;
            HIT = {1, {x[0], x[1]}};
        }
    } else if (*iflag == 2) {
        double dya, dza, dyb, dzb;
        Dwqb_Line_Tangent(x[0], c.v_a, c.geo_a, &dya, &dza);
        Dwqb_Line_Tangent(x[1], c.v_b, c.geo_b, &dyb, &dzb);
        int ld = *ldfjac;
        fjac[0] = dya;
        fjac[1] = dza;
        fjac[ld] = -dyb;
        fjac[ld + 1] = -dzb;
    }
}

int Dwqb_Solve_Intersection(double *s_a, double *s_b, double s_a0, double s_b0)
{
    int n = 2;
    int ldfjac = 2;
    double x[2] = {s_a0, s_b0};
    double fvec[2] = {0.0, 0.0};
    double fjac[4] = {0.0, 0.0, 0.0, 0.0};
    double tol = 0.001 * std::sqrt(DWQB_INTERSECT.tol2);
    int maxfev = 50;
    int info = 0;
    double wa[15];
    int lwa = 15;
    int iter = 0;
    HIT.found = 0;
    Ziruri_Hybrj1(Dwqb_Intersect_Equations, &n, x, fvec, fjac, &ldfjac, &tol, &maxfev, &info, wa, &lwa, &iter);
    if (info == -1 && HIT.found) {
        x[0] = HIT.x[0];
        x[1] = HIT.x[1];
    }
    *s_a = x[0];
    *s_b = x[1];
    if (!std::isfinite(x[0]) || !std::isfinite(x[1]))
        return 0;
    return (info == 1 || info == -1) ? 1 : 0;
}

int _Calc_Line_Node_Rot_Outline(const Dwqb_Node *node, const Dwqb_Line *wall, double *s, double rot, double v)
{
    double L = wall->geo.L;
    Dwqb_Line_Geometry cut;
    Dwqb_Calc_Line_Geometry(node->y, node->z, node->y - L * std::sin(rot), node->z + L * std::cos(rot), 0.0, 0.0,
                            0.0, DWQB_GEOMETRY_TOL, &cut);
    DWQB_INTERSECT = {&cut, &wall->geo, 0.0, v, DWQB_INTERSECT_TOL2};
    double s_cut, s_wall;
    int found = Dwqb_Solve_Intersection(&s_cut, &s_wall, 0.0, *s);
    DWQB_INTERSECT.geo_a = nullptr; // the cut line lives on this stack only
    if (found) {
        *s = s_wall;
        return 1;
    }
    Dwqb_Print("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n", node->id,
               rot, wall->id);
    return 0;
}
