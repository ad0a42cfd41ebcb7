// dwqb_line_stiffness.cpp - wall stiffness records and their sub-records.
#include "didivaze/dwqb_line_stiffness.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_pool.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_summary.h"
#include "didivaze/dwqb_wall_values.h"
#include "didivaze/dwqb_wall_warping.h"
#include "frame/mem_alloc.h"

// Turns a wall's geometry and result values into a stiffness record, splits arcs into sub-records,
// and shifts or sums finished records. Filling writes some fields only under a guard and relies on
// the record being cleared beforehand. The pieces are derived from the parent's values, so they
// come last. Later shifts must reach parent and pieces alike, while the leaf sums read the pieces
// alone.
static_assert(sizeof(Dwqb_Stiffness_Pieces) % alignof(Dwqb_Line_Stiffness_Record) == 0,
              "the sub-records follow the header");

namespace {

constexpr double PI = 3.141592653589793;

// n sub-records along the arc, from the wall's own record R.
void _Arc_Pieces(const Dwqb_Line *w, Dwqb_Line_Stiffness_Record *R, int n)
{
    // Header and records from the sizes of the actual records.
    size_t bytes = sizeof(Dwqb_Stiffness_Pieces) + static_cast<size_t>(n) * sizeof(Dwqb_Line_Stiffness_Record);
    void *block = MEM_MALLOC(bytes);
    // On failure the record keeps a null pieces pointer and stays usable as an undivided wall.
    if (!block)
        return;
    Dwqb_Stiffness_Pieces *P = static_cast<Dwqb_Stiffness_Pieces *>(block);
    // Points into the block itself, so a bytewise copy of the block would still refer to the old
    // one.
    P->first =
        reinterpret_cast<Dwqb_Line_Stiffness_Record *>(static_cast<char *>(block) + sizeof(Dwqb_Stiffness_Pieces));
    P->count = n;
    P->capacity = n;
    R->pieces = P;
    const double *v = w->result->v;
    const double *d = R->d;
    double phi = w->geo.h;
    double A0, Sy0, Sz0;
    // Running sums at the start of the arc; each piece takes the difference between its two
    // boundaries. For n = 4 the boundaries after -1 are -0.5, 0, 0.5 and 1, and the middles -0.75,
    // -0.25, 0.25 and 0.75.
    Dwqb_Wall_Sums(w, -1.0, &A0, &Sy0, &Sz0, nullptr, nullptr, nullptr);
    for (int j = 0; j < n; ++j) {
        Dwqb_Line_Stiffness_Record &S = P->first[j];
        S = Dwqb_Line_Stiffness_Record{};
        S.id = R->id;
        S.flags = R->flags;
        double s1 = -1.0 + 2.0 * (j + 1) / n;
        double s_m = -1.0 + (2.0 * j + 1.0) / n;
        // The direction turns linearly along the arc, from d2 + phi at s = -1 to d2 - phi at s =
        // 1.
        S.d[2] = d[2] - phi * s_m;
        double val[5];
        Dwqb_Wall_Warping_Values(val, w, 2, s_m, 0.0, 0.0, 0);
        S.d[16] = val[0];
        double A1, Sy1, Sz1;
        Dwqb_Wall_Sums(w, s1, &A1, &Sy1, &Sz1, nullptr, nullptr, nullptr);
        // A piece without area keeps its centroid at 0, 0 instead of dividing by zero.
        if (A1 - A0 > 0.0) {
            S.d[0] = (Sy1 - Sy0) / (A1 - A0);
            S.d[1] = (Sz1 - Sz0) / (A1 - A0);
        }
        A0 = A1;
        Sy0 = Sy1;
        Sz0 = Sz1;
        // Area and length shrink alike, so their ratio d17 carries over unchanged.
        S.d[12] = d[12] / n;
        S.d[18] = d[18] / n;
        S.d[17] = d[17];
        for (int k = 3; k <= 8; ++k)
            S.d[k] = d[k] / n;
        S.d[10] = d[18] / n * v[DWQB_IV_Q_CELL] * std::cos(S.d[2]);
        S.d[11] = d[18] / n * v[DWQB_IV_Q_CELL] * std::sin(S.d[2]);
        // Reciprocals of the area grow as the piece shrinks: A = 2 gives 0.5 for the wall and 2
        // for each of four pieces. d15 is scaled by the same factor.
        for (int k = 13; k <= 15; ++k)
            S.d[k] = d[k] * n;
    }
}

} // namespace

int Dwqb_Fill_Line_Stiffness(const Dwqb_Line *w, Dwqb_Line_Stiffness_Record *R)
{
    double *d = R->d;
    R->id = w->id;
    R->flags = w->flags;
    const Dwqb_Line_Geometry &g = w->geo;
    d[2] = g.alpha;
    d[18] = g.L;
    // Without a result item only id, flags, direction and length are filled; the rest stays 0.
    if (!w->result)
        return 1;
    // 1.
    const double *v = w->result->v;
    Dwqb_Section_Summary S;
    Dwqb_Section_Values_From_Sums(nullptr, v, &S);
    d[0] = S.v[1];
    d[1] = S.v[2];
    double A = v[DWQB_IV_A];
    d[12] = A;
    d[17] = g.L > 0.0 ? A / g.L : 0.0;
    for (int k = 0; k < 6; ++k)
        d[3 + k] = v[35 + k];
    d[10] = g.L * v[DWQB_IV_Q_CELL] * std::cos(d[2]);
    d[11] = g.L * v[DWQB_IV_Q_CELL] * std::sin(d[2]);
    if (A > 0.0)
        d[13] = d[14] = 1.0 / A;
    double t_m = w->t_mean;
    if (t_m > 0.0) {
        // For A > 0, b squared is at most A, so the denominator is positive; A = 0 gives b = 0 and
        // the guard prevents the division. With A = 2 and t_m = 0.5, b is 0.5, the denominator
        // 1.875 and d15 about 2.13.
        double b = std::min(t_m, A / t_m);
        double denominator = (2.0 * A - b * b) * b;
        if (denominator > 0.0)
            d[15] = 4.0 / denominator;
    }
    // 2.
    if (const Dwqb_Result_Item *whole = DWQB_WHOLE_ITEM) {
        const double *E = whole->v;
        double IT = E[DWQB_IV_IT_OPEN] + E[DWQB_IV_IT_CELLS];
        if (IT > 0.0)
            d[9] = v[DWQB_IV_IT_OPEN] / IT;
        if (v[DWQB_IV_LINE_A] > 0.0) {
            // Centre-line centroids of the wall and, below, of the whole model, each a first
            // moment over the line area.
            double yw = v[19] / v[18], zw = v[20] / v[18];
            double yR = E[18] != 0.0 ? E[19] / E[18] : 0.0, zR = E[18] != 0.0 ? E[20] / E[18] : 0.0;
            double yM = DWQB_SHEAR_CENTRE ? DWQB_SHEAR_CENTRE->v[0] : 0.0;
            double zM = DWQB_SHEAR_CENTRE ? DWQB_SHEAR_CENTRE->v[1] : 0.0;
            // Moves the wall's mean warping, v[28] / v[18], to the shear centre, using the wall's
            // offset from the model centroid. Without a shear centre record yM and zM are 0 and
            // only the mean remains.
            d[16] = zM * (yw - yR) + (zR - zw) * yM + v[28] / v[18];
        }
    }
    // 3. One piece per pi/8 of the opening, halves counted up.
    int n = static_cast<int>(std::floor(std::fabs(g.h) * 16.0 / PI + 0.5));
    if (g.m > 1 && n > 1)
        _Arc_Pieces(w, R, n);
    return 1;
}

int Dwqb_Line_Stiffness(const Dwqb_Line *w, Dwqb_Line_Stiffness_Record *R)
{
    if (!w || !R)
        return 0;
    *R = Dwqb_Line_Stiffness_Record{};
    return Dwqb_Fill_Line_Stiffness(w, R);
}

int _Append_Line_Stiffness(Dwqb_Shear_Pair *pair, void *cursor)
{
    Dwqb_Stiffness_Cursor *C = static_cast<Dwqb_Stiffness_Cursor *>(cursor);
    if (!pair || !pair->wall || !C)
        return 1;
    if (!C->records || C->count >= C->capacity)
        return 0;
    // Slots beyond count must already be cleared or formerly filled, since the release below reads
    // them.
    Dwqb_Line_Stiffness_Record *R = &C->records[C->count];
    // A reused record gives back the sub-records of its last filling.
    Dwqb_Free_Pool_Record(R);
    *R = Dwqb_Line_Stiffness_Record{};
    Dwqb_Fill_Line_Stiffness(pair->wall, R);
    ++C->count;
    return 1;
}

void _Shift_Stiffness_Records(Dwqb_Line_Stiffness_Record *R, double a, double b, double c, double d)
{
    if (!R)
        return;
    if (R->pieces)
        for (int i = 0; i < R->pieces->count; ++i)
            _Shift_Stiffness_Records(&R->pieces->first[i], a, b, c, d);
    // Each record uses its own area, so pieces and parent stay consistent: with A = 2, n = 4 and a
    // = 3 each piece gains 1.5, together the 6 that the parent gains.
    double w = R->d[12];
    R->d[3] += a * w;
    R->d[4] += b * w;
    R->d[5] += c * w;
    R->d[6] += d * w;
}

void _Sum_Stiffness_Record(double *S, double *E, const Dwqb_Line_Stiffness_Record *R, double y0, double z0)
{
    const double *d = R->d;
    double dy = d[0] - y0, dz = d[1] - z0;
    S[0] += d[3];
    S[1] += d[4];
    S[2] += d[7];
    S[3] += d[10];
    S[4] += d[5];
    S[5] += d[6];
    S[6] += d[8];
    S[7] += d[11];
    // Moments about (y0, z0): z resultant times dy minus y resultant times dz. With d5 = 0.5, dy =
    // 2, d3 = 0.25 and dz = -4 this adds 2.
    S[8] += d[5] * dy - d[3] * dz;
    S[9] += d[6] * dy - d[4] * dz;
    S[10] += d[8] * dy - d[7] * dz;
    // d9 is already a share of torque, so it enters without a lever arm.
    S[11] += d[11] * dy - d[10] * dz + d[9];
    *E += d[12];
}

void _Sum_Stiffness_Leaves(double *S, double *E, const Dwqb_Line_Stiffness_Record *R, double y0, double z0)
{
    // An undivided record adds nothing here; it has to go through _Sum_Stiffness_Record instead.
    if (!R || !R->pieces)
        return;
    for (int i = 0; i < R->pieces->count; ++i) {
        const Dwqb_Line_Stiffness_Record *c = &R->pieces->first[i];
        // A divided record is replaced by its pieces; adding its own totals as well would count
        // the wall twice.
        if (c->pieces)
            _Sum_Stiffness_Leaves(S, E, c, y0, z0);
        else
            _Sum_Stiffness_Record(S, E, c, y0, z0);
    }
}
