// xziruri_integrate_kinds.cpp - stress integration over the four kinds of
// group: bars, polygon edges, circles and thin lines.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "didivaze/xziruri_curves.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_integrate.h"
#include "didivaze/xziruri_integrate_eval.h"
#include "didivaze/xziruri_stress.h"
#include "itools/gauss_legendre.h"

namespace {

using namespace ziruri_quadrature;

// The parameters 0 < tau < 1 at which the strain ea + tau (eb - ea) crosses
// a branch end of the law or the limit strain of the stress modification,
// sorted, with 0 and 1 at the ends (at most three crossings a branch end
// and one of the limit, so a fixed table suffices).
struct Cut_List {
    double tau[3 * ZIRURI_MAX_BRANCHES + 3];
    int count;
};

[[gnu::always_inline]] inline Cut_List Cuts(const Ziruri_Field_Law *fl, double ea, double eb)
{
    Cut_List cuts;
    cuts.tau[0] = 0.0;
    cuts.tau[1] = 1.0;
    cuts.count = 2;
    if (ea == eb)
        return cuts;
    // The crossings inside (0, 1) are gathered behind tau[0] = 0, sorted,
    // and 1 put behind them. Strains outside [ea, eb] give tau outside
    // (0, 1): no division for them.
    const double lo = ea < eb ? ea : eb;
    const double hi = ea < eb ? eb : ea;
    const double span = eb - ea;
    const int room = static_cast<int>(std::size(cuts.tau)) - 1; // the place of 1 kept
    int count = 1;
    auto add = [&](double strain) {
        if (!(strain >= lo && strain <= hi))
            return;
        double tau = (strain - ea) / span;
        if (tau > 0.0 && tau < 1.0 && count < room)
            cuts.tau[count++] = tau;
    };
    const Ziruri_Stress_Modification &m = ZIRURI_STRESS_MODIFICATION;
    const Ziruri_Law *law = fl->law;
    const int branches = std::min(static_cast<int>(law->branch_count), ZIRURI_MAX_BRANCHES);
    if (fl->modified && m.side_flags != 0) {
        for (int i = 0; i < branches; i++) {
            double end = law->branches[i].branch_end;
            add(end);
            // With a modified strain the law's end e is met where g strain = e.
            if ((m.side_flags & 2) != 0 && m.tensile[0] != 0.0)
                add(end / m.tensile[0]);
            if ((m.side_flags & 1) != 0 && m.compressive[0] != 0.0)
                add(end / m.compressive[0]);
        }
        add(m.limit_strain);
    } else {
        for (int i = 0; i < branches; i++)
            add(law->branches[i].branch_end);
    }
    // A handful of values: straight insertion.
    for (int i = 2; i < count; i++) {
        double t = cuts.tau[i];
        int j = i;
        for (; j > 1 && cuts.tau[j - 1] > t; j--)
            cuts.tau[j] = cuts.tau[j - 1];
        cuts.tau[j] = t;
    }
    cuts.tau[count] = 1.0;
    cuts.count = count + 1;
    return cuts;
}

// Adds w f(y, z) for the six monomials, f weighted by stress and, when the
// tangent is wanted, by modulus (without it the modulus integrals are never
// read and stay as they are).
[[gnu::always_inline]] inline void Add_Monomials(Ziruri_Moments *out, double stress, double modulus,
                                                  const double mono[6], int tangent)
{
    for (int k = 0; k < 6; k++)
        out->stress[k] += stress * mono[k];
    if (tangent)
        for (int k = 0; k < 6; k++)
            out->modulus[k] += modulus * mono[k];
}

// Direction of the field's gradient (cos, sin) and its length.
void Direction(const Ziruri_Linear_Field &f, double *c, double *s, double *k)
{
    double phi;
    Ziruri_Field_Direction(f, k, &phi);
    *c = std::cos(phi);
    *s = std::sin(phi);
}

} // namespace

int Ziruri_Integrate_Points(const Ziruri_Group *group, const Ziruri_Field_Law *fl, Ziruri_Moments *out)
{
    if (group == nullptr || fl == nullptr || fl->law == nullptr || out == nullptr)
        return 0;
    const Ptr_Array *list = Ziruri_Member_List(group, ZIRURI_POINT_GROUP);
    return With_Evaluation(fl, [&]<Evaluation KIND, bool TANGENT>() {
        return Integrate_Points_As<KIND, TANGENT>(list, fl, out);
    });
}

// The strip between the chord of the edge and the line v = 0 of the frame
// turned to the field's direction (u along the gradient, v across it), so
// that the stress depends on u only: its integral is -int sigma(u) (int_0^V
// f dv) du along the chord, positive for an edge running towards smaller u.
int Ziruri_Integrate_Edge(const Ziruri_Edge *edge, const Ziruri_Field_Law *fl, Ziruri_Moments *out)
{
    if (edge == nullptr || edge->anf == nullptr || edge->end == nullptr || fl == nullptr || fl->law == nullptr ||
        out == nullptr)
        return 0;
    double c, s, k;
    Direction(fl->field, &c, &s, &k);
    return Ziruri_Integrate_Edge_Along(edge, fl, c, s, k, out);
}

int Ziruri_Integrate_Edge_Along(const Ziruri_Edge *edge, const Ziruri_Field_Law *fl, double c, double s, double k,
                                Ziruri_Moments *out)
{
    if (out == nullptr)
        return 0;
    Ziruri_Moments frame;
    Ziruri_Clear_Moments(&frame);
    if (!Ziruri_Integrate_Edge_Frame(edge, fl, c, s, k, &frame))
        return 0;
    Ziruri_Turn_Moments(&frame, c, s, out);
    return 1;
}

namespace {

// One edge added to the sums in the frame turned to the gradient: the
// pieces between its cuts, each by the 3-point rule.
template <Evaluation KIND, bool TANGENT>
[[gnu::always_inline]] inline void Add_Edge(const Ziruri_Edge *edge, const Ziruri_Field_Law *fl,
                                            const Branches &branches, double c, double s, double k, Local_Sums *sums)
{
    double y1 = edge->anf->y_local, z1 = edge->anf->z_local;
    double y2 = edge->end->y_local, z2 = edge->end->z_local;
    double u1 = y1 * c + z1 * s, v1 = z1 * c - y1 * s;
    double u2 = y2 * c + z2 * s, v2 = z2 * c - y2 * s;
    double du = u2 - u1;
    if (du == 0.0)
        return;
    const double dv = v2 - v1;
    double ea = fl->field.e0 + k * u1;
    double eb = fl->field.e0 + k * u2;
    Cut_List taus = Cuts(fl, ea, eb);
    for (int p = 0; p + 1 < taus.count; p++) {
        double length = taus.tau[p + 1] - taus.tau[p];
        // Without a stress modification a piece between two cuts lies on one
        // branch of the law; a branch without a curve (the concrete in
        // tension) adds nothing at any of its points, so its piece is not
        // evaluated.
        if constexpr (KIND == EVAL_PLAIN) {
            const Ziruri_Law_Branch *b = branches.Find(ea + (taus.tau[p] + 0.5 * length) * (eb - ea));
            if (b != nullptr && b->curve_number < 0)
                continue;
        }
        for (int g = 0; g < 3; g++) {
            double tau = taus.tau[p] + GAUSS3_T[g] * length;
            double u = u1 + tau * du;
            double V = v1 + tau * dv;
            double sigma, modulus;
            Evaluate_As<KIND, TANGENT>(fl, branches, fl->field.e0 + k * u, &sigma, &modulus);
            if (sigma == 0.0 && modulus == 0.0)
                continue;
            double w = -du * length * GAUSS3_W[g];
            // int_0^V of 1, u, v, u^2, u v, v^2 dv.
            double wV = w * V;
            double wV2 = wV * V / 2.0;
            double mono[6] = {wV, wV * u, wV2, wV * u * u, wV2 * u, wV * V * V / 3.0};
            Add_Monomials<TANGENT>(sums, sigma, modulus, mono);
        }
    }
}

// The edges of a list (null: none) added to frame; 0 when one of them lacks
// a node.
template <Evaluation KIND, bool TANGENT>
int Add_Edges(const Ptr_Array *list, const Ziruri_Field_Law *fl, double c, double s, double k, Ziruri_Moments *frame)
{
    int ok = 1;
    const int count = Ziruri_List_Count(list);
    const Branches branches(fl->law);
    Local_Sums sums(frame);
    for (int i = 0; i < count; i++) {
        const Ziruri_Edge *edge = static_cast<const Ziruri_Edge *>(Ziruri_List_Get(list, i));
        if (edge == nullptr || edge->anf == nullptr || edge->end == nullptr) {
            ok = 0;
            continue;
        }
        Add_Edge<KIND, TANGENT>(edge, fl, branches, c, s, k, &sums);
    }
    sums.Store(frame, TANGENT);
    return ok;
}

template <Evaluation KIND, bool TANGENT>
void Add_One_Edge(const Ziruri_Edge *edge, const Ziruri_Field_Law *fl, double c, double s, double k,
                  Ziruri_Moments *frame)
{
    const Branches branches(fl->law);
    Local_Sums sums(frame);
    Add_Edge<KIND, TANGENT>(edge, fl, branches, c, s, k, &sums);
    sums.Store(frame, TANGENT);
}

} // namespace

int Ziruri_Integrate_Edge_Frame(const Ziruri_Edge *edge, const Ziruri_Field_Law *fl, double c, double s, double k,
                                Ziruri_Moments *frame)
{
    if (edge == nullptr || edge->anf == nullptr || edge->end == nullptr || fl == nullptr || fl->law == nullptr ||
        frame == nullptr)
        return 0;
    With_Evaluation(fl, [&]<Evaluation KIND, bool TANGENT>() { Add_One_Edge<KIND, TANGENT>(edge, fl, c, s, k, frame); });
    return 1;
}

int Ziruri_Integrate_Boundary_Frame(const Ziruri_Group *group, const Ziruri_Field_Law *fl, double c, double s,
                                    double k, Ziruri_Moments *frame)
{
    if (group == nullptr || frame == nullptr)
        return 0;
    const Ptr_Array *list = Ziruri_Member_List(group, ZIRURI_AREA_GROUP);
    if (Ziruri_List_Count(list) == 0)
        return 1;
    if (fl == nullptr || fl->law == nullptr)
        return 0;
    return With_Evaluation(fl, [&]<Evaluation KIND, bool TANGENT>() {
        return Add_Edges<KIND, TANGENT>(list, fl, c, s, k, frame);
    });
}

namespace {

// Integrals of 1, u', u'^2, v'^2 over the part of the disc of radius r
// whose centred coordinate along the gradient is at most x r.
void Disc_Part(double r, double x, double *area, double *first, double *second_u, double *second_v)
{
    x = std::clamp(x, -1.0, 1.0);
    double root = std::sqrt(1.0 - x * x);
    double r2 = r * r;
    *area = r2 * (std::acos(-x) + x * root);
    *first = -2.0 / 3.0 * r2 * r * root * root * root;
    *second_u = r2 * r2 * (x * (2.0 * x * x - 1.0) * root + std::asin(x)) / 4.0;
    *second_v = r2 * r2 * (x * (5.0 - 2.0 * x * x) * root + 3.0 * std::asin(x)) / 12.0;
}

} // namespace

// The disc cut into bands across the gradient where the strain crosses a
// branch end: constant stress over a band in closed form (segment areas and
// moments), other bands by the 5-point rule over the angle alpha with the
// chord integrals across the band (u' = r cos alpha, half chord r sin alpha).
int Ziruri_Integrate_Circle(const Ziruri_Group *group, const Ziruri_Field_Law *fl, Ziruri_Moments *out)
{
    if (group == nullptr || group->members.centre == nullptr || fl == nullptr || fl->law == nullptr ||
        out == nullptr)
        return 0;
    double r = std::fabs(group->radius);
    if (r == 0.0)
        return 1;
    double sign = group->radius < 0.0 ? -1.0 : 1.0; // a circular opening
    Ziruri_Field_Law f = *fl;
    f.factor *= sign;
    double c, s, k;
    Direction(f.field, &c, &s, &k);
    double yc = group->members.centre->y_local;
    double zc = group->members.centre->z_local;
    double ec = Ziruri_Field_At(f.field, yc, zc);
    // Band borders x = u' / r from -1 to 1.
    Cut_List xs = Cuts(&f, ec - k * r, ec + k * r);
    for (int b = 0; b + 1 < xs.count; b++) {
        double xa = 2.0 * xs.tau[b] - 1.0;
        double xb = 2.0 * xs.tau[b + 1] - 1.0;
        double mid = ec + k * r * 0.5 * (xa + xb);
        double g_e = f.modified ? Ziruri_Stress_Modification_Factors(mid, nullptr, nullptr) : 1.0;
        int branch = Ziruri_Find_Branch(f.law, mid * g_e);
        if (branch < 0 || f.law->branches[branch].curve_number < 0)
            continue;
        if (k == 0.0 || f.law->branches[branch].curve_number == 0) {
            double sigma, modulus;
            Evaluate(&f, mid, &sigma, &modulus);
            double a0, q0, iu0, iv0, a1, q1, iu1, iv1;
            Disc_Part(r, xa, &a0, &q0, &iu0, &iv0);
            Disc_Part(r, xb, &a1, &q1, &iu1, &iv1);
            double A = a1 - a0, Q = q1 - q0, Iu = iu1 - iu0, Iv = iv1 - iv0;
            double mono[6] = {A,
                              yc * A + c * Q,
                              zc * A + s * Q,
                              yc * yc * A + 2.0 * yc * c * Q + c * c * Iu + s * s * Iv,
                              yc * zc * A + (yc * s + zc * c) * Q + c * s * (Iu - Iv),
                              zc * zc * A + 2.0 * zc * s * Q + s * s * Iu + c * c * Iv};
            Add_Monomials(out, sigma, modulus, mono, fl->tangent);
            continue;
        }
        double alpha_lo = std::acos(std::clamp(xb, -1.0, 1.0));
        double alpha_hi = std::acos(std::clamp(xa, -1.0, 1.0));
        double span = alpha_hi - alpha_lo;
        for (int g = 0; g < 5; g++) {
            double alpha = alpha_lo + GAUSS5_T[g] * span;
            double du = r * std::cos(alpha); // u' along the gradient
            double h = r * std::sin(alpha);  // half chord
            double sigma, modulus;
            Evaluate(&f, ec + k * du, &sigma, &modulus);
            double w = span * GAUSS5_W[g] * h; // du = r sin(alpha) d(alpha)
            double yu = yc + du * c;
            double zu = zc + du * s;
            double h3 = 2.0 * h * h * h / 3.0;
            double mono[6] = {w * 2.0 * h,
                              w * yu * 2.0 * h,
                              w * zu * 2.0 * h,
                              w * (yu * yu * 2.0 * h + s * s * h3),
                              w * (yu * zu * 2.0 * h - s * c * h3),
                              w * (zu * zu * 2.0 * h + c * c * h3)};
            Add_Monomials(out, sigma, modulus, mono, fl->tangent);
        }
    }
    return 1;
}

int Ziruri_Integrate_Lines(const Ziruri_Group *group, const Ziruri_Field_Law *fl, Ziruri_Moments *out)
{
    if (group == nullptr || fl == nullptr || fl->law == nullptr || out == nullptr)
        return 0;
    int ok = 1;
    for (int i = 0; i < Ziruri_Count_Lines(group); i++) {
        const Ziruri_Line *line = Ziruri_Get_Line(group, i);
        if (line == nullptr || line->edge == nullptr || line->edge->anf == nullptr || line->edge->end == nullptr) {
            ok = 0;
            continue;
        }
        double y1 = line->edge->anf->y_local, z1 = line->edge->anf->z_local;
        double y2 = line->edge->end->y_local, z2 = line->edge->end->z_local;
        double length = std::hypot(y2 - y1, z2 - z1);
        Cut_List taus = Cuts(fl, Ziruri_Field_At(fl->field, y1, z1), Ziruri_Field_At(fl->field, y2, z2));
        for (int p = 0; p + 1 < taus.count; p++) {
            double piece = taus.tau[p + 1] - taus.tau[p];
            for (int g = 0; g < 3; g++) {
                double tau = taus.tau[p] + GAUSS3_T[g] * piece;
                double y = y1 + tau * (y2 - y1);
                double z = z1 + tau * (z2 - z1);
                double sigma, modulus;
                Evaluate(fl, Ziruri_Field_At(fl->field, y, z), &sigma, &modulus);
                double mono[6];
                Point_Monomials(length * line->thickness * piece * GAUSS3_W[g], y, z, mono);
                Add_Monomials(out, sigma, modulus, mono, fl->tangent);
            }
        }
    }
    return ok;
}
