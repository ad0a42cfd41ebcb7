// xziruri_integrate_eval.h - the evaluation of a group's field law at the
// quadrature points of the stress integration (the branch lookup, the
// evaluation kinds, the monomial sums) and the sum over a group's bars,
// inline, so that a section integration sums its bar groups in its own
// loop.
#pragma once

#include <algorithm>

#include "didivaze/xziruri_curves.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_integrate.h"
#include "didivaze/xziruri_list.h"
#include "didivaze/xziruri_stress.h"

namespace ziruri_quadrature {

// How a field law is evaluated: through the stress modification (an active
// one on a law that takes it), the law's branches as they are (inactive),
// or without it at all (the geometric integrals' unit law).
enum Evaluation { EVAL_GENERAL, EVAL_PLAIN, EVAL_RAW };

inline Evaluation Evaluation_Of(const Ziruri_Field_Law *fl)
{
    if (!fl->modified)
        return EVAL_RAW;
    return ZIRURI_STRESS_MODIFICATION.side_flags != 0 ? EVAL_GENERAL : EVAL_PLAIN;
}

// A law's prepared branches as the loops read them: the first and how many
// count (at most ZIRURI_MAX_BRANCHES), taken once per group.
struct Branches {
    const Ziruri_Law_Branch *first;
    int count;
    explicit Branches(const Ziruri_Law *law)
        : first(law != nullptr ? law->branches : nullptr),
          count(law != nullptr ? std::min(static_cast<int>(law->branch_count), ZIRURI_MAX_BRANCHES) : 0)
    {
    }
    // The branch Ziruri_Find_Branch finds, or null.
    const Ziruri_Law_Branch *Find(double strain) const
    {
        for (int i = 0; i < count; i++)
            if (first[i].branch_end >= strain)
                return first + i;
        return nullptr;
    }
};

// Stress and tangent modulus of the field's law at strain, times the group
// factor; 0 where no branch covers the strain. The integrations choose the
// kind and whether the tangent is wanted once per group and loop with them
// fixed; branches are fl's law's.
// Without an active stress modification its factors are all 1, and the
// modified law is the law itself: the branch formulas below are then those of
// Ziruri_Law_Stress_And_Slope with the factors 1 left out (x 1 is exact).
template <Evaluation KIND, bool TANGENT>
[[gnu::always_inline]] inline void Evaluate_As(const Ziruri_Field_Law *fl, const Branches &branches, double strain,
                                                double *stress, double *modulus)
{
    *stress = 0.0;
    *modulus = 0.0;
    if constexpr (KIND == EVAL_GENERAL) {
        Ziruri_Law_Stress_And_Slope(fl->law, fl->factor, strain, stress, TANGENT ? modulus : nullptr);
    } else if constexpr (KIND == EVAL_PLAIN) {
        const Ziruri_Law_Branch *b = branches.Find(strain);
        if (b == nullptr || b->curve_number < 0)
            return;
        double x = b->strain_scale * (strain - b->branch_origin);
        // The constant, the line and the parabola, the branches of the
        // common laws, without the jump through the table of all curves.
        const int curve = b->curve_number;
        double f = curve == 0   ? 0.0
                   : curve == 1 ? x
                   : curve == 2 ? x * (2.0 - x)
                                : Ziruri_Law_Curve(curve, x, b->curve_exponent);
        *stress = fl->factor * (f * b->stress_scale + b->stress_offset);
        if constexpr (TANGENT)
            *modulus = fl->factor * b->strain_scale * b->stress_scale *
                       Ziruri_Law_Curve_Slope(b->curve_number, x, b->curve_exponent);
    } else {
        const Ziruri_Law_Branch *b = branches.Find(strain);
        if (b == nullptr)
            return;
        *stress = fl->factor * Ziruri_Branch_Raw_Stress(b, strain);
        if constexpr (TANGENT)
            *modulus = fl->factor * Ziruri_Branch_Raw_Slope(b, strain);
    }
}

template <Evaluation KIND>
[[gnu::always_inline]] inline void Evaluate_Kind(const Ziruri_Field_Law *fl, double strain, double *stress,
                                                  double *modulus)
{
    const Branches branches(fl->law);
    if (fl->tangent)
        Evaluate_As<KIND, true>(fl, branches, strain, stress, modulus);
    else
        Evaluate_As<KIND, false>(fl, branches, strain, stress, modulus);
}

[[gnu::always_inline]] inline void Evaluate(const Ziruri_Field_Law *fl, double strain, double *stress,
                                             double *modulus)
{
    switch (Evaluation_Of(fl)) {
    case EVAL_GENERAL:
        Evaluate_Kind<EVAL_GENERAL>(fl, strain, stress, modulus);
        break;
    case EVAL_PLAIN:
        Evaluate_Kind<EVAL_PLAIN>(fl, strain, stress, modulus);
        break;
    default:
        Evaluate_Kind<EVAL_RAW>(fl, strain, stress, modulus);
    }
}

// Calls f.template operator()<KIND, TANGENT>() with the evaluation kind of
// fl and its tangent flag as constants.
template <class F> [[gnu::always_inline]] inline auto With_Evaluation(const Ziruri_Field_Law *fl, F f)
{
    const bool tangent = fl->tangent != 0;
    switch (Evaluation_Of(fl)) {
    case EVAL_GENERAL:
        return tangent ? f.template operator()<EVAL_GENERAL, true>() : f.template operator()<EVAL_GENERAL, false>();
    case EVAL_PLAIN:
        return tangent ? f.template operator()<EVAL_PLAIN, true>() : f.template operator()<EVAL_PLAIN, false>();
    default:
        return tangent ? f.template operator()<EVAL_RAW, true>() : f.template operator()<EVAL_RAW, false>();
    }
}

// Sums of the six monomials weighted by stress and by modulus, held in
// locals while a loop adds to them (the caller's record stored once at the
// end), two to a register: each lane adds what the scalar sum adds, in the
// same order. The sums start from the record's values.
typedef double Pair [[gnu::vector_size(16)]];

struct Local_Sums {
    Pair stress[3];
    Pair modulus[3];
    explicit Local_Sums(const Ziruri_Moments *m)
    {
        for (int k = 0; k < 3; k++) {
            stress[k] = Pair{m->stress[2 * k], m->stress[2 * k + 1]};
            modulus[k] = Pair{m->modulus[2 * k], m->modulus[2 * k + 1]};
        }
    }
    void Store(Ziruri_Moments *m, int tangent) const
    {
        for (int k = 0; k < 3; k++) {
            m->stress[2 * k] = stress[k][0];
            m->stress[2 * k + 1] = stress[k][1];
        }
        if (tangent)
            for (int k = 0; k < 3; k++) {
                m->modulus[2 * k] = modulus[k][0];
                m->modulus[2 * k + 1] = modulus[k][1];
            }
    }
};

template <bool TANGENT>
[[gnu::always_inline]] inline void Add_Monomials(Local_Sums *out, double stress, double modulus,
                                                  const double mono[6])
{
    const Pair m[3] = {{mono[0], mono[1]}, {mono[2], mono[3]}, {mono[4], mono[5]}};
    const Pair s = {stress, stress};
    for (int k = 0; k < 3; k++)
        out->stress[k] += s * m[k];
    if constexpr (TANGENT) {
        const Pair d = {modulus, modulus};
        for (int k = 0; k < 3; k++)
            out->modulus[k] += d * m[k];
    }
}

inline void Point_Monomials(double w, double y, double z, double mono[6])
{
    mono[0] = w;
    mono[1] = w * y;
    mono[2] = w * z;
    mono[3] = w * y * y;
    mono[4] = w * y * z;
    mono[5] = w * z * z;
}

template <Evaluation KIND, bool TANGENT>
[[gnu::always_inline]] inline int Integrate_Points_As(const Ptr_Array *list, const Ziruri_Field_Law *fl, Ziruri_Moments *out)
{
    int ok = 1;
    const int count = Ziruri_List_Count(list);
    const Branches branches(fl->law);
    Local_Sums sums(out);
    for (int i = 0; i < count; i++) {
        const Ziruri_Point *p = static_cast<const Ziruri_Point *>(Ziruri_List_Get(list, i));
        if (p == nullptr || p->node == nullptr) {
            ok = 0;
            continue;
        }
        double y = p->node->y_local;
        double z = p->node->z_local;
        double sigma, modulus;
        Evaluate_As<KIND, TANGENT>(fl, branches, Ziruri_Field_At(fl->field, y, z), &sigma, &modulus);
        double mono[6];
        Point_Monomials(p->area, y, z, mono);
        Add_Monomials<TANGENT>(&sums, sigma, modulus, mono);
    }
    sums.Store(out, TANGENT);
    return ok;
}

// Integrate_Points_As<EVAL_PLAIN, false> for the three sums a section's
// resultants read (of 1, y and z weighted by the stress), started from +0:
// each the lane of Local_Sums that adds it, the same operations in the same
// order, without the other sums and without a record to load and store.
[[gnu::always_inline]] inline int Point_Resultant_Sums(const Ptr_Array *list, const Ziruri_Field_Law *fl,
                                                        double sums[3])
{
    int ok = 1;
    const int count = Ziruri_List_Count(list);
    const Branches branches(fl->law);
    double s0 = 0.0, s1 = 0.0, s2 = 0.0;
    for (int i = 0; i < count; i++) {
        const Ziruri_Point *p = static_cast<const Ziruri_Point *>(Ziruri_List_Get(list, i));
        if (p == nullptr || p->node == nullptr) {
            ok = 0;
            continue;
        }
        const double y = p->node->y_local;
        const double z = p->node->z_local;
        double sigma, modulus;
        Evaluate_As<EVAL_PLAIN, false>(fl, branches, Ziruri_Field_At(fl->field, y, z), &sigma, &modulus);
        const double w = p->area;
        s0 += sigma * w;
        s1 += sigma * (w * y);
        s2 += sigma * (w * z);
    }
    sums[0] = s0;
    sums[1] = s1;
    sums[2] = s2;
    return ok;
}

} // namespace ziruri_quadrature
