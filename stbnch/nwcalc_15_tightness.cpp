// nwcalc_15_tightness.cpp - the water-tightness driver of standard
// sections (DAfStb guidelines on watertight structures and on structures
// for water-endangering substances): the least compression-zone depth of
// every load row, raising the reinforcement where the depth is too small,
// then the depths under the final reinforcement per face.
#include <algorithm>
#include <cmath>
#include <vector>

#include "stbnch/dicht_check_section.h"
#include "stbnch/nwcalc_15.h"
#include "stbnch/nwcalc_15_internal.h"

namespace {

struct Tightness_Driver {
    Calc15_Block *b;
    const Calc15_Check_List *list;
    int sub_rows, positions, code;
    Tightness_Record rec;
    std::vector<Tightness_Record> rows; // the raising pass's record of each row
};

void Fill_Record(Tightness_Driver *t)
{
    const Calc15_Block *b = t->b;
    Tightness_Record &rec = t->rec;
    Calc15_Init_Tightness_Params(&rec);
    rec.materials = &t->b->materials;
    rec.iterate = b->tightness_mode;
    rec.guideline = b->tightness_guideline;
    rec.symmetric = b->design_mode == 3;
    rec.raise = b->tightness_raise;
    rec.skip_no_zone = b->tightness_no_zone_ok;
    rec.state1_allowed = b->tightness_state1_ok;
    rec.width = b->dim_b;
    rec.depth = b->dim_h;
    const bool substances = b->tightness_guideline == 1;
    rec.x_required = Nwcalc15_Tightness_Required_Depth(b);
    rec.gamma = substances ? b->tightness_stress_factor : 1.0;
}

// The check of row i on the pair of its direction with the areas `areas`.
int Check_Row(Tightness_Driver *t, int i, const double *areas, double *m_out)
{
    double n = 0.0, m = 0.0;
    Nwcalc15_Row_Forces(t->b, t->list, i, &n, &m);
    const int d = Nwcalc15_Row_Direction(i, t->sub_rows);
    t->rec.n = n;
    t->rec.m = m;
    Nwcalc15_Pair_Distances(t->b, d, &t->rec.dist_top, &t->rec.dist_bottom);
    t->rec.as_bottom = areas[2 * d];
    t->rec.as_top = areas[2 * d + 1];
    Dicht_Check_Section(t->code, &t->rec);
    *m_out = m;
    return d;
}

void Store(Tightness_Driver *t, int q, double area, int i, double *reinf)
{
    Calc15_Result_Area *r = &t->b->result;
    reinf[q] = area;
    r->tightness_comb[q] = i / t->sub_rows;
    r->tightness_x[q] = t->rec.x;
    r->tightness_util[q] = t->rec.utilisation;
}

// Raising pass (tightness_mode 1). False when a row reported an error.
bool Raising_Pass(Tightness_Driver *t, const double *handed, double *reinf)
{
    Calc15_Block *b = t->b;
    Calc15_Result_Area *r = &b->result;
    bool error = false;
    for (int i = 0; i < t->list->count; ++i) {
        double m = 0.0;
        const int d = Check_Row(t, i, handed, &m);
        const int lo = 2 * d, up = 2 * d + 1;
        const Tightness_Record &rec = t->rec;
        t->rows[static_cast<size_t>(i)] = rec;
        if (rec.as_bottom < -0.1) {
            Store(t, lo, rec.as_bottom, i, reinf);
            if (lo == 0)
                r->tightness_failure = rec.failure; // which failure the mark in reinf[0] is
            if (reinf[up] >= -0.1)
                Store(t, up, rec.as_bottom, i, reinf);
            error = true;
        } else {
            const bool first = Nwcalc15_Direction_Start(i, t->sub_rows);
            const double found[2] = {rec.as_bottom, rec.as_top};
            for (int face = 0; face < 2; ++face) {
                const int q = 2 * d + face;
                if (reinf[q] < -0.1)
                    continue;
                if (first || found[face] > reinf[q])
                    Store(t, q, found[face], i, reinf);
            }
        }
        // Depth with the reinforcement handed in: the face that M
        // compresses; both for a row without moment.
        r->tightness_x_given[lo] = m > -0.001 ? rec.x_given : 0.0;
        r->tightness_x_given[up] = m < 0.001 ? rec.x_given : 0.0;
        if (i == 0) {
            b->strain_top = rec.eps_top;
            b->strain_bottom = rec.eps_bottom;
        }
    }
    return !error;
}

// Verification pass: the least depth per face under the final areas. When
// the raising pass left every area as handed in, each row's check has run
// with these areas already and its record is taken as it stands.
void Verification_Pass(Tightness_Driver *t, double *reinf, bool rows_valid)
{
    Calc15_Block *b = t->b;
    Calc15_Result_Area *r = &b->result;
    for (int q = 0; q < t->positions; ++q) {
        r->tightness_x[q] = NWCALC15_NO_VALUE;
        r->tightness_util[q] = 0.0;
    }
    for (int i = 0; i < t->list->count; ++i) {
        double m = 0.0;
        int d = 0;
        if (rows_valid) {
            double n = 0.0;
            Nwcalc15_Row_Forces(t->b, t->list, i, &n, &m);
            d = Nwcalc15_Row_Direction(i, t->sub_rows);
            t->rec = t->rows[static_cast<size_t>(i)];
        } else {
            d = Check_Row(t, i, reinf, &m);
        }
        const Tightness_Record &rec = t->rec;
        if (rec.x >= -0.1 && (!rec.skip_no_zone || rec.x >= 0.001)) {
            const int faces[2] = {2 * d, 2 * d + 1};
            const bool compressed[2] = {m > -0.001, m < 0.001};
            for (int face = 0; face < 2; ++face) {
                const int q = faces[face];
                if (compressed[face] && rec.x < r->tightness_x[q]) {
                    r->tightness_x[q] = rec.x;
                    r->tightness_util[q] = rec.utilisation;
                }
            }
        }
        if (i == 0) {
            b->strain_top = rec.eps_top;
            b->strain_bottom = rec.eps_bottom;
        }
    }
}

} // namespace

double Nwcalc15_Tightness_Required_Depth(const Calc15_Block *b)
{
    if (!b)
        return 0.0;
    const double x = b->tightness_min_depth * (b->tightness_guideline == 1 ? b->tightness_depth_factor : 1.0);
    return x < 0.001 ? 0.0 : x;
}

int Nwcalc15_Tightness_Checks(Calc15_Block *block, Calc15_Check_List *own, double, double, double *, double *,
                              int sub_rows, int positions, double *reinf, double *, double *, double *)
{
    if (!block || !reinf || positions < 2 || positions > 4)
        return 0;
    Calc15_Block *b = block;
    const Material_Set &mat = b->materials;
    const int kind = b->section_kind;
    // 1. Newer codes without OENORM, rectangles and the plate kinds.
    if (!mat.new_codes || mat.austrian || !(kind == 0 || (kind >= 4 && kind <= 7)))
        return 0;
    if (mat.concrete_count < 1 || !mat.concrete || mat.steel_count < 2 || !mat.steel)
        return 0;
    Calc15_Result_Area *r = &b->result;

    // 2. Results cleared; no least depth yet.
    for (int q = 0; q < positions; ++q) {
        r->tightness_util[q] = r->tightness_x[q] = r->tightness_x_given[q] = 0.0;
        r->tightness_comb[q] = -1;
    }
    r->tightness_x_min = -1.0;
    r->tightness_x_max = 0.0;
    r->tightness_failure = SERVICE_FAILURE_NONE;
    b->strain_top = b->strain_bottom = 0.0;

    // 3. The list.
    Tightness_Driver t{};
    t.b = b;
    t.sub_rows = std::max(sub_rows, 1);
    t.positions = positions;
    t.code = mat.new_codes;
    t.list = Nwcalc15_List(b, own, b->tightness_switch);
    if (b->tightness_switch != 1 && b->tightness_switch != 2)
        return 0;
    if (!t.list || t.list->count < t.sub_rows) {
        reinf[0] = -3.0;
        return 0;
    }

    // 4 - 6.
    Fill_Record(&t);
    double handed[4] = {};
    for (int q = 0; q < positions; ++q)
        handed[q] = reinf[q];
    bool raised = false, verify = true, unchanged = false;
    if (b->tightness_mode == 1) {
        raised = true;
        t.rows.resize(static_cast<size_t>(t.list->count));
        verify = Raising_Pass(&t, handed, reinf);
        unchanged = std::equal(handed, handed + positions, reinf);
    }
    if (verify)
        Verification_Pass(&t, reinf, unchanged);

    // 7. A face without a depth shows -1.0; the least and largest depth.
    double x_min = NWCALC15_NO_VALUE;
    for (int q = 0; q < positions; ++q) {
        if (r->tightness_x[q] >= NWCALC15_NO_VALUE)
            r->tightness_x[q] = -1.0;
        if (r->tightness_x[q] > -0.1) {
            x_min = std::min(x_min, r->tightness_x[q]);
            r->tightness_x_max = std::max(r->tightness_x_max, r->tightness_x[q]);
        }
        if (!raised)
            r->tightness_comb[q] = -1;
    }
    r->tightness_x_min = x_min >= NWCALC15_NO_VALUE ? -1.0 : x_min;
    Nwcalc15_Finish_Governing(r->tightness_comb, positions, 1, reinf, handed);
    return 0;
}
