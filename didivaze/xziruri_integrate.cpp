// xziruri_integrate.cpp - stress integration of sections and groups.
#include "didivaze/xziruri_integrate.h"
#include "didivaze/xziruri_integrate_eval.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "didivaze/xziruri_extremes.h"
#include "didivaze/xziruri_globals.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_group_field.h"
#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_list.h"
#include "didivaze/xziruri_section_values.h"
#include "didivaze/xziruri_stress.h"
#include "didivaze/xziruri_validate.h"

double ZIRURI_LAW_PRESTRAIN_SCALE = 1.0;

namespace {

// A linear form l0 + ly y + lz z.
struct Linear_Form {
    double l0, ly, lz;
};

// int m(y, z) a(y, z) b(y, z) dA from the integrals m[6] of 1, y, z, y^2,
// y z, z^2 weighted by m.
double Product_Integral(const double *m, const Linear_Form &a, const Linear_Form &b)
{
    return a.l0 * b.l0 * m[0] + (a.l0 * b.ly + a.ly * b.l0) * m[1] + (a.l0 * b.lz + a.lz * b.l0) * m[2] +
           a.ly * b.ly * m[3] + (a.ly * b.lz + a.lz * b.ly) * m[4] + a.lz * b.lz * m[5];
}

} // namespace

namespace {

// The contribution of a group whose field has the gradient of length k:
// the edges of a polygon share one direction of it.
[[gnu::always_inline]] inline int Group_Moments(const Ziruri_Group *group, const Ziruri_Field_Law *fl, double k,
                                                Ziruri_Moments *m)
{
    if (group == nullptr)
        return 0;
    switch (group->group_kind) {
    case ZIRURI_POINT_GROUP: {
        // Ziruri_Integrate_Points, in the caller's loop.
        if (fl == nullptr || fl->law == nullptr)
            return 0;
        const Ptr_Array *list = Ziruri_Member_List(group, ZIRURI_POINT_GROUP);
        return ziruri_quadrature::With_Evaluation(
            fl, [&]<ziruri_quadrature::Evaluation KIND, bool TANGENT>() {
                return ziruri_quadrature::Integrate_Points_As<KIND, TANGENT>(list, fl, m);
            });
    }
    case ZIRURI_AREA_GROUP: {
        if (Ziruri_Count_Boundary_Edges(group) == 0)
            return 1;
        if (fl == nullptr)
            return 0;
        // The edges summed in the frame of the gradient, turned back once.
        double c, s;
        Ziruri_Field_Cos_Sin(fl->field, k, &c, &s);
        Ziruri_Moments frame;
        Ziruri_Clear_Moments(&frame);
        int ok = Ziruri_Integrate_Boundary_Frame(group, fl, c, s, k, &frame);
        Ziruri_Turn_Moments(&frame, c, s, m, fl->tangent);
        return ok;
    }
    case ZIRURI_CIRCLE_GROUP:
        return Ziruri_Integrate_Circle(group, fl, m);
    case ZIRURI_LINE_GROUP:
        return Ziruri_Integrate_Lines(group, fl, m);
    default:
        return 0;
    }
}

} // namespace

int Ziruri_Integrate_Group_Moments(const Ziruri_Group *group, const Ziruri_Field_Law *fl, Ziruri_Moments *m)
{
    if (fl == nullptr)
        return Group_Moments(group, fl, 0.0, m); // 0 unless there is nothing to integrate
    return Group_Moments(group, fl, std::hypot(fl->field.ky, fl->field.kz), m);
}

namespace {

// The law of stress 1 everywhere (the geometric integrals).
Ziruri_Law Unit_Law()
{
    Ziruri_Law law{};
    law.branch_count = 1;
    law.branches[0] = Ziruri_Law_Branch{0.0, ZIRURI_UNBOUNDED, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0};
    return law;
}

} // namespace

namespace {

// What a section integration forms once for all its groups: the field of
// the groups without a pre-strain of their own and without a plane in force
// (they share the state's field), and its gradient once a group asked.
struct Section_Pass {
    Ziruri_Linear_Field plain;
    bool direction;
    double k, phi;
};

// The tangent entries of a group from its modulus integrals and its plane,
// added to out[4..19]. Apart from the group integration, so that the
// residuals' path, which never asks for it, stays short.
[[gnu::noinline]] void Add_Group_Tangent(const double *modulus, const Ziruri_Linear_Field &plane, double *out)
{
    // Resultant weights (N, My, Mz, R4) and strain derivatives by (e0, k_y,
    // k_z, lambda).
    const Linear_Form g[4] = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {plane.e0, plane.ky, plane.kz}};
    const Linear_Form d[4] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-plane.e0, -plane.ky, -plane.kz}};
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++)
            out[4 + 4 * j + i] += Product_Integral(modulus, g[i], d[j]);
}

// Add_Group_Tangent for a group without a plane in force, added to sums
// that started from +0 (a section integration's): each entry of the rows N,
// My, Mz and the columns e0, k_y, k_z is then one modulus integral, and the
// other entries are sums of zeros, which leave such sums as they are. The
// same values as the general form wherever the integrals are finite (there
// a zero coefficient times an integral is a signed zero); otherwise the
// general form.
void Add_Group_Tangent_Plain(const double *modulus, double *out)
{
    const double *m = modulus;
    bool finite = true;
    for (int i = 0; i < 6; i++)
        finite = finite && std::isfinite(m[i]);
    if (!finite) {
        Add_Group_Tangent(modulus, Ziruri_Linear_Field{0.0, 0.0, 0.0}, out);
        return;
    }
    // Columns e0, k_y, k_z; in each the rows N, My, Mz.
    out[4] += m[0];
    out[5] += m[2];
    out[6] -= m[1];
    out[8] += m[1];
    out[9] += m[4];
    out[10] -= m[3];
    out[12] += m[2];
    out[13] += m[5];
    out[14] -= m[4];
}

// Ziruri_Integrate_Group_Law with the field of the state already formed
// (state_field, Ziruri_State_Field of the state) and its lambda, so that a
// section integration forms it once for all groups.
// pass (null outside a section integration) holds what the section's groups
// share; out then holds sums that started from +0.
[[gnu::always_inline]] inline int Integrate_Group_Field(Ziruri_Section *section, Ziruri_Group *group, Ziruri_Law *law,
                                                        double factor, const Ziruri_Linear_Field &state_field,
                                                        double lambda, double *out, int flags, Section_Pass *pass)
{
    if (factor == 0.0)
        return 1;
    if (group == nullptr || law == nullptr || out == nullptr)
        return 0;
    const bool plane_on = Ziruri_Group_Plane_In_Force(section, group) != 0;
    const Ziruri_Linear_Field plane =
        plane_on ? Ziruri_Plane_Field(&group->prestrain) : Ziruri_Linear_Field{0.0, 0.0, 0.0};
    // The work state as Ziruri_Field_State forms it; its gradient serves
    // the edges as well.
    Ziruri_Linear_Field field;
    double k, phi;
    if (pass != nullptr && !plane_on && law->law_prestrain.e0 == 0.0 && law->law_prestrain.k == 0.0) {
        // The shared field: the same sums of zeros as below.
        field = pass->plain;
        if (!pass->direction) {
            Ziruri_Field_Direction(field, &pass->k, &pass->phi);
            pass->direction = true;
        }
        k = pass->k;
        phi = pass->phi;
    } else {
        field = Ziruri_Field_Add(state_field, ZIRURI_LAW_PRESTRAIN_SCALE, Ziruri_Law_Prestrain_Field(law));
        field = Ziruri_Field_Add(field, -lambda, plane);
        Ziruri_Field_Direction(field, &k, &phi);
    }
    law->work_state.theta = phi;
    law->work_state.e0 = field.e0;
    law->work_state.k = k;
    law->work_state.lambda = lambda;

    Ziruri_Field_Law fl = {field, law, factor, (flags & ZIRURI_TANGENT) != 0 ? 1 : 0, 1};
    Ziruri_Moments m;
    int ok;
    if (!fl.tangent && group->group_kind == ZIRURI_POINT_GROUP &&
        ziruri_quadrature::Evaluation_Of(&fl) == ziruri_quadrature::EVAL_PLAIN) {
        // Bars for the resultants alone: their three sums (the others are
        // not read without the tangent).
        ok = ziruri_quadrature::Point_Resultant_Sums(Ziruri_Member_List(group, ZIRURI_POINT_GROUP), &fl, m.stress);
    } else {
        Ziruri_Clear_Moments(&m);
        ok = Group_Moments(group, &fl, k, &m);
    }
    law->work_state.e0 = 0.0;
    law->work_state.lambda = 0.0;

    const double *S = m.stress;
    out[0] += S[0];
    out[1] += S[2];
    out[2] -= S[1];
    out[3] += plane.e0 * S[0] + plane.ky * S[1] + plane.kz * S[2];
    if (fl.tangent) {
        if (pass != nullptr && !plane_on)
            Add_Group_Tangent_Plain(m.modulus, out);
        else
            Add_Group_Tangent(m.modulus, plane, out);
    }
    return ok;
}

} // namespace

int Ziruri_Integrate_Group_Law(Ziruri_Section *section, Ziruri_Group *group, Ziruri_Law *law, double factor,
                               const Ziruri_Strain_State *state, double *out, int flags)
{
    if (factor == 0.0)
        return 1;
    double lambda = state != nullptr ? state->lambda : 0.0;
    return Integrate_Group_Field(section, group, law, factor, Ziruri_State_Field(state), lambda, out, flags, nullptr);
}

int Ziruri_Integrate_Group(Ziruri_Section *section, Ziruri_Group *group, double factor,
                           const Ziruri_Strain_State *state, double *out, int flags)
{
    if (factor == 0.0)
        return 1;
    return group != nullptr ? Ziruri_Integrate_Group_Law(section, group, group->group_law, factor, state, out, flags)
                            : 0;
}

int Ziruri_Integrate_Section(Ziruri_Section *section, const Ziruri_Strain_State *state, double factor, double *out,
                             int flags)
{
    if (section == nullptr || out == nullptr)
        return 0;
    return Ziruri_Integrate_Section_Field(section, Ziruri_State_Field(state), state != nullptr ? state->lambda : 0.0,
                                          factor, out, flags);
}

namespace {

// The section's integrals (with the tangent or without it) written to
// sum[20], for a section that is not null; 1 as Ziruri_Integrate_Section
// answers.
template <bool TANGENT>
[[gnu::noinline]] int Section_Sum(Ziruri_Section *section, const Ziruri_Linear_Field &state_field, double lambda,
                                  double factor, double *sum)
{
    const int flags = TANGENT ? ZIRURI_TANGENT : 0;
    int ok = Ziruri_Validate_Section(section, 0);
    const Ziruri_Linear_Field none = {0.0, 0.0, 0.0};
    Section_Pass pass = {};
    pass.plain = Ziruri_Field_Add(Ziruri_Field_Add(state_field, ZIRURI_LAW_PRESTRAIN_SCALE, none), -lambda, none);
    Ziruri_Clear_Doubles<ZIRURI_INTEGRAL_SIZE>(sum);
    const int groups = Ziruri_List_Count(section->groups); // no group integration adds or removes one
    for (int i = 0; i < groups; i++) {
        Ziruri_Group *group = static_cast<Ziruri_Group *>(Ziruri_List_Get(section->groups, i));
        Ziruri_Law *law = group != nullptr ? group->group_law : nullptr;
        if (law == nullptr) {
            ok = 0;
            continue;
        }
        double f = Ziruri_Law_Typ(law) == 2 && group->group_state.design_flag != 0 ? factor : 1.0;
        f *= group->group_state.state_factor;
        ok &= Integrate_Group_Field(section, group, law, f, state_field, lambda, sum, flags, &pass);
        Ziruri_Law *ref = law->ref_law;
        if (ref != nullptr && ref != law && law->ref_factor != 0.0) {
            double part[ZIRURI_INTEGRAL_SIZE];
            Ziruri_Clear_Doubles<ZIRURI_INTEGRAL_SIZE>(part);
            ok &= Integrate_Group_Field(section, group, ref, f * law->ref_factor, state_field, lambda, part, flags, &pass);
            Ziruri_Add_Integrals(sum, part, sum);
        }
    }
    Ziruri_Apply_Global_Factors(sum);
    if (TANGENT && ZIRURI_FACTORS.on != 0) {
        const double *f = ZIRURI_FACTORS.factor;
        for (int j = 0; j < 4; j++)
            for (int i = 0; i < 4; i++) {
                double fij = f[i] * f[j];
                sum[4 + 4 * j + i] *= fij;
                if (i == j && fij == 0.0)
                    sum[4 + 4 * j + i] = 1e-6;
            }
    }
    // A sum beyond the doubles is no resultant. Without the tangent its
    // entries were never touched and hold 0.
    const int checked = TANGENT ? ZIRURI_INTEGRAL_SIZE : 4;
    for (int i = 0; i < checked; i++)
        if (!std::isfinite(sum[i]))
            ok = 0;
    return ok;
}

} // namespace

int Ziruri_Integrate_Section_Field(Ziruri_Section *section, const Ziruri_Linear_Field &state_field, double lambda,
                                   double factor, double *out, int flags)
{
    if (section == nullptr || out == nullptr)
        return 0;
    double sum[ZIRURI_INTEGRAL_SIZE];
    const int ok = (flags & ZIRURI_TANGENT) != 0 ? Section_Sum<true>(section, state_field, lambda, factor, sum)
                                                 : Section_Sum<false>(section, state_field, lambda, factor, sum);
    for (int i = 0; i < ZIRURI_INTEGRAL_SIZE; i++)
        out[i] += sum[i];
    return ok;
}

namespace {

// The resultants of the last few integrations of the section whose groups
// are gathered (ZIRURI_LIMIT_GROUPS, for a section held as checked): while
// they are, neither its groups nor its laws change, and the solvers ask
// for the same field again (a residual at the point of the last one, a
// limit state met again, the resultants of a solution). Kept with the
// inputs outside the section that the integration reads, and given again
// for bitwise equal ones. (A law's work state is not written again by a
// kept sum: nothing reads it after its integration.)
struct Kept_Sum {
    uint64_t input[6]; // the bits of field e0, ky, kz, lambda, factor, pre-strain scale
    double factors[4];
    int32_t factors_on;
    uint32_t global_flags;
    Ziruri_Stress_Modification modification;
    int ok;
    double out[4];
};

struct Kept_Sums {
    const Ziruri_Limit_Groups *gathered;
    uint64_t serial;
    int count, next;
    Kept_Sum sum[4];
};

thread_local Kept_Sums KEPT_SUMS = {};

// The kept sums of the gathering in use for the section, or null.
Kept_Sums *Sums_For(const Ziruri_Section *section)
{
    const Ziruri_Limit_Groups *g = ZIRURI_LIMIT_GROUPS;
    if (g == nullptr || g->section != section || section != ZIRURI_CHECKED_SECTION)
        return nullptr;
    Kept_Sums &k = KEPT_SUMS;
    if (k.gathered != g || k.serial != g->serial) {
        k.gathered = g;
        k.serial = g->serial;
        k.count = 0;
        k.next = 0;
    }
    return &k;
}

// A kept sum of the input whose settings are the current ones.
bool Same_Settings(const Kept_Sum &k)
{
    return std::memcmp(k.factors, ZIRURI_FACTORS.factor, sizeof k.factors) == 0 &&
           k.factors_on == ZIRURI_FACTORS.on && k.global_flags == ZIRURI_GLOBAL_FLAGS &&
           std::memcmp(&k.modification, &ZIRURI_STRESS_MODIFICATION, sizeof k.modification) == 0;
}

} // namespace

int Ziruri_Integrate_Section_Resultants(Ziruri_Section *section, const Ziruri_Linear_Field &state_field,
                                        double lambda, double factor, double *out)
{
    if (out == nullptr)
        return 0;
    if (section == nullptr) {
        Ziruri_Clear_Doubles<4>(out);
        return 0;
    }
    Kept_Sums *kept = Sums_For(section);
    const uint64_t input[6] = {std::bit_cast<uint64_t>(state_field.e0), std::bit_cast<uint64_t>(state_field.ky),
                               std::bit_cast<uint64_t>(state_field.kz), std::bit_cast<uint64_t>(lambda),
                               std::bit_cast<uint64_t>(factor), std::bit_cast<uint64_t>(ZIRURI_LAW_PRESTRAIN_SCALE)};
    if (kept != nullptr) {
        for (int i = 0; i < kept->count; i++) {
            const Kept_Sum &k = kept->sum[i];
            if (k.input[0] == input[0] && k.input[1] == input[1] && k.input[2] == input[2] &&
                k.input[3] == input[3] && k.input[4] == input[4] && k.input[5] == input[5] && Same_Settings(k)) {
                for (int j = 0; j < 4; j++)
                    out[j] = k.out[j];
                return k.ok;
            }
        }
    }
    double sum[ZIRURI_INTEGRAL_SIZE];
    const int ok = Section_Sum<false>(section, state_field, lambda, factor, sum);
    for (int i = 0; i < 4; i++)
        out[i] = 0.0 + sum[i]; // as added to cleared integrals (a -0 becomes +0)
    if (kept != nullptr) {
        Kept_Sum &k = kept->sum[kept->next];
        for (int j = 0; j < 6; j++)
            k.input[j] = input[j];
        std::memcpy(k.factors, ZIRURI_FACTORS.factor, sizeof k.factors);
        k.factors_on = ZIRURI_FACTORS.on;
        k.global_flags = ZIRURI_GLOBAL_FLAGS;
        k.modification = ZIRURI_STRESS_MODIFICATION;
        k.ok = ok;
        for (int j = 0; j < 4; j++)
            k.out[j] = out[j];
        kept->next = (kept->next + 1) % 4;
        if (kept->count < 4)
            kept->count++;
    }
    return ok;
}

int Ziruri_Group_Geometry(const Ziruri_Group *group, Ziruri_Section_Values *out)
{
    if (group == nullptr || out == nullptr)
        return 0;
    double factor = group->group_state.state_factor;
    if (factor == 0.0)
        return 1;
    static const Ziruri_Law unit = Unit_Law();
    Ziruri_Field_Law fl = {Ziruri_Linear_Field{1.0, 0.0, 0.0}, &unit, factor, 0, 0};
    Ziruri_Moments m;
    Ziruri_Clear_Moments(&m);
    if (!Group_Moments(group, &fl, 0.0, &m)) // the unit field has no gradient: k = 0
        return 0;
    const double *S = m.stress;
    out->area += S[0];
    out->centroid_y += S[1];
    out->centroid_z += S[2];
    out->second_moment_y += S[5];
    out->second_moment_z += S[3];
    out->product_moment += S[4];
    if (Ziruri_Prestrain_Active(&group->prestrain)) {
        Linear_Form p = {group->prestrain.e0, group->prestrain.ey, group->prestrain.ez};
        out->fourth_stiffness += Product_Integral(S, p, p);
    }
    return 1;
}

int Ziruri_Point_Stress_Strain(const Ziruri_Group *group, const Ziruri_Strain_State *state, double y, double z,
                               double *strain, double *stress)
{
    if (group == nullptr || group->group_law == nullptr)
        return 0;
    const Ziruri_Law *law = group->group_law;
    double e = Ziruri_Field_At(Ziruri_State_Field(state), y, z) +
               Ziruri_Field_At(Ziruri_Law_Prestrain_Field(law), y, z);
    if (Ziruri_Prestrain_Active(&group->prestrain))
        e -= (state != nullptr ? state->lambda : 0.0) * Ziruri_Prestrain_At(&group->prestrain, y, z);
    if (strain != nullptr)
        *strain = e;
    if (stress != nullptr) {
        *stress = 0.0;
        Ziruri_Law_Stress_And_Slope(law, 1.0, e, stress, nullptr);
    }
    return 1;
}

int Ziruri_Add_Integrals(const double *a, const double *b, double *out)
{
    if (out == nullptr)
        return 0;
    for (int i = 0; i < ZIRURI_INTEGRAL_SIZE; i++)
        out[i] = (a != nullptr ? a[i] : 0.0) + (b != nullptr ? b[i] : 0.0);
    return 1;
}

int Ziruri_Add_Resultants(const double *a, const double *b, double *out)
{
    if (out == nullptr)
        return 0;
    for (int i = 0; i < 4; i++)
        out[i] = (a != nullptr ? a[i] : 0.0) + (b != nullptr ? b[i] : 0.0);
    return 1;
}
