// strip_limit_step.cpp - walk along the boundary of the ultimate strain
// domain: steel pivot, concrete pivot, compression pivot.
#include "engine/strip_limit_step.h"

#include <cmath>

#include "itools/numeric.h"
#include "itools/rounding.h"
#include "itools/tolerant_sort.h"
#include "engine/strip_section.h"

// Two strains count as equal when they agree to 8 decimals:
// Round_To_Decimal_Units(|a - b|, 8) == 0, that is floor(x * 1e8 + 0.5) == 0
// for x = |a - b| >= 0, holds exactly when x * 1e8 + 0.5 < 1 (both false for
// an infinite or NaN x).
static bool _Equal(double a, double b)
{
    return std::fabs(a - b) * ROUNDING_POWERS_OF_TEN[8] + 0.5 < 1.0;
}

double Strip_Line_Strain(double y1, double e1, double y2, double e2, double y)
{
    if (y1 == y2) {
        if (_Equal(e1, e2))
            return e1;
        return y < 0.0 ? -STRIP_UNBOUNDED : STRIP_UNBOUNDED;
    }
    return e1 + (e2 - e1) * (y - y1) / (y2 - y1);
}

// Hands the state over to the compression pivot once the other edge has
// gone negative: the overshoot Q is scaled to the pivot's lever and the
// compressed edge follows the line through the pivot. A step that carries
// Q beyond eps_c2 has passed uniform compression: both strains stop at
// eps_c2 (-2), as in the compression pivot itself. Beyond that point the
// line through the pivot would shorten the other edge more than the
// compressed one, about the pivot of the wrong face: a state outside the
// domain of EN 1992-1-1, 6.1 (5), whose resultant lies above the
// resistance of the section.
static int _Enter_Compression_Pivot(double *p, double *q, double y_A, double y_C, double y_D, double eps_c2)
{
    *q = std::fabs(y_C - y_D) * *q / std::fabs(y_C - y_A);
    if (*q < eps_c2) {
        *p = *q = eps_c2;
        return -2;
    }
    *p = Strip_Line_Strain(y_C, *q, y_D, eps_c2, y_A);
    return 0;
}

int Strip_Limit_Strain_Step(double *strain_A, double *strain_C, double y_A, double y_B, double y_C, double y_D,
                            double eps_su, double eps_c2, double eps_cu, double step)
{
    double p = *strain_A;
    double q = *strain_C;
    double depth = std::fabs(y_A - y_C);
    double e_B = Strip_Line_Strain(y_A, p, y_C, q, y_B);

    if (_Equal(e_B, eps_su)) {
        // Steel pivot: rotate about the bar at its limit strain.
        double dq = step * std::fabs(y_C - y_B) / depth;
        p += step * std::fabs(y_A - y_B) / depth;
        q -= dq;
        if (p > eps_su) {
            *strain_A = *strain_C = eps_su;
            return -1;
        }
        if (p >= eps_cu) {
            *strain_A = p;
            *strain_C = q;
            return 0;
        }
        // Past eps_cu: the rest of the step rotates about the concrete edge.
        double over = p - eps_cu;
        if (_Equal(over, dq))
            over *= 1.01;
        q += over;
        p = eps_cu;
        int moved = q < 0.0 ? _Enter_Compression_Pivot(&p, &q, y_A, y_C, y_D, eps_c2) : 0;
        *strain_A = p;
        *strain_C = q;
        return moved;
    }

    if (_Equal(p, eps_cu) && q >= 0.0) {
        // Concrete pivot: rotate about the compressed edge at eps_cu.
        q += step;
        int moved = 0;
        if (Strip_Line_Strain(y_A, p, y_C, q, y_B) > eps_su) {
            double clipped = Strip_Line_Strain(y_A, p, y_B, eps_su, y_C);
            p += q - clipped;
            q = clipped;
        } else if (q < 0.0) {
            moved = _Enter_Compression_Pivot(&p, &q, y_A, y_C, y_D, eps_c2);
        }
        *strain_A = p;
        *strain_C = q;
        return moved;
    }

    // Compression pivot: eps_c2 at y_D.
    if (!_Equal(Strip_Line_Strain(y_A, p, y_C, q, y_D), eps_c2))
        return 1;
    q += step * std::fabs(y_C - y_D) / std::fabs(y_C - y_A);
    p = Strip_Line_Strain(y_C, q, y_D, eps_c2, y_A);
    if (q > 0.0) {
        *strain_A = eps_cu;
        *strain_C = q;
        return 0;
    }
    if (q >= eps_c2) {
        *strain_A = p;
        *strain_C = q;
        return 0;
    }
    *strain_A = *strain_C = eps_c2;
    return -2;
}

void Strip_Set_Limit_Path(const Strip_Section *section, const double *bar_depths, int bar_count, int use_law3,
                          int top_compressed, Strip_Limit_Path *path)
{
    double h = section->height;
    const Strip_Concrete_Law *c = &section->concrete;
    path->eps_c2 = c->eps_c2;
    path->eps_cu = c->eps_cu;
    path->top_compressed = top_compressed;
    if (top_compressed) {
        path->y_A = 0.0;
        path->y_C = h;
        path->y_B = bar_count > 0 ? bar_depths[Find_Extreme_Index(bar_count, bar_depths, 1)]
                                  : section->bottom_bar_depth;
        path->y_D = (1.0 - c->eps_c2 / c->eps_cu) * h;
        path->eps_su = std::fabs(section->steel_bottom.eps_u);
    } else {
        path->y_A = h;
        path->y_C = 0.0;
        path->y_B = bar_count > 0 ? bar_depths[Find_Extreme_Index(bar_count, bar_depths, 0)]
                                  : section->top_bar_depth;
        path->y_D = (c->eps_c2 / c->eps_cu) * h;
        path->eps_su = std::fabs(section->steel_top.eps_u);
    }
    if (use_law3)
        path->eps_su = std::fabs(section->steel_bars.eps_u);
}

void Strip_Path_Edges(const Strip_Limit_Path *path, double strain_A, double strain_C, double *eps_top,
                      double *eps_bottom)
{
    if (path->top_compressed) {
        *eps_top = strain_A;
        *eps_bottom = strain_C;
    } else {
        *eps_top = strain_C;
        *eps_bottom = strain_A;
    }
}
