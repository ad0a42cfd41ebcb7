// xziruri_prepare.cpp - preparation of a stress-strain law into branches.
#include "didivaze/xziruri_prepare.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_stress.h"

namespace {

// Curve numbers of the branches.
enum { NO_STRESS = -1, CONSTANT = 0, LINE = 1, PARABOLA = 2, POWER = 3, SARGIN = 4, CURVE_5 = 5, ARC = 6 };

// The branches of a law while they are made, from the compressive end to
// the tensile end.
struct Branch_Builder {
    Ziruri_Law_Branch branch[ZIRURI_MAX_BRANCHES];
    int count = 0;
    bool overflow = false;
    int outer_low = -1;  // branch below the compressive limit
    int outer_high = -1; // branch beyond the tensile limit
};

// Appends a branch ending at end. A branch that does not reach past the
// previous end has zero length and is not made (-1). More than the room
// for branches marks the preparation as failed.
int Add(Branch_Builder &b, double end, int curve, double origin, double offset, double stress_scale,
        double strain_scale, double exponent)
{
    if (b.count > 0 && !(end > b.branch[b.count - 1].branch_end))
        return -1;
    if (b.count >= ZIRURI_MAX_BRANCHES) {
        b.overflow = true;
        return -1;
    }
    Ziruri_Law_Branch &r = b.branch[b.count];
    r = ZIRURI_EMPTY_BRANCH;
    r.branch_end = end;
    r.curve_number = curve;
    if (curve >= 0) {
        r.branch_origin = origin;
        r.stress_offset = offset;
        r.stress_scale = stress_scale;
        r.strain_scale = strain_scale;
        r.curve_exponent = exponent;
    }
    return b.count++;
}

int Add_None(Branch_Builder &b, double end)
{
    return Add(b, end, NO_STRESS, 0.0, 0.0, 0.0, 1.0, 0.0);
}

// Constant stress up to end; no stress when the value is 0.
int Add_Constant(Branch_Builder &b, double end, double value)
{
    if (value == 0.0)
        return Add_None(b, end);
    return Add(b, end, CONSTANT, 0.0, value, 0.0, 1.0, 0.0);
}

// The line value + slope (strain - origin) up to end.
int Add_Line(Branch_Builder &b, double end, double origin, double value, double slope)
{
    return Add(b, end, LINE, origin, value, slope, 1.0, 0.0);
}

// The line when slope is not 0, else the constant value.
int Add_Line_Or_Constant(Branch_Builder &b, double end, double origin, double value, double slope)
{
    return slope != 0.0 ? Add_Line(b, end, origin, value, slope) : Add_Constant(b, end, value);
}

// The parameters of a law by their symbols: fc = betaD, ft = betaZ, ec =
// epsD, et = epsZ, eu = |epsu|, n = exponent, s = steigung [kN/m2, per
// mille].
struct Law_Values {
    double fc, ft, ec, et, eu, n, s;
    explicit Law_Values(const double *p)
        : fc(p[ZIRURI_BETA_D]), ft(p[ZIRURI_BETA_Z]), ec(p[ZIRURI_EPS_D]), et(p[ZIRURI_EPS_Z]),
          eu(std::fabs(p[ZIRURI_EPS_U])), n(p[ZIRURI_EXPONENT]), s(p[ZIRURI_STEIGUNG])
    {
    }
};

// Stress of the last branch made at strain; 0 without branches.
double Last_Stress(const Branch_Builder &b, double strain)
{
    return b.count > 0 ? Ziruri_Branch_Raw_Stress(&b.branch[b.count - 1], strain) : 0.0;
}

// Rigid-plastic law (exponent 10000 or more): -fc up to 0, ft beyond.
void Rigid_Plastic(Branch_Builder &b, double fc, double ft)
{
    if (fc > 0.0)
        Add_Constant(b, 0.0, -fc);
    else
        Add_None(b, 0.0);
    if (ft > 0.0)
        Add_Constant(b, ZIRURI_UNBOUNDED, ft);
    else
        Add_None(b, ZIRURI_UNBOUNDED);
}

// Reinforcing steel with strain hardening (fkt 5 and 6), point-symmetric
// about the origin: elastic up to the yield strain, an elliptic arc that
// leaves the elastic line tangentially and reaches the peak stress with a
// horizontal tangent, a plateau, and beyond eps_t the peak stress kept (5)
// or falling to 0 at eps_u (6). A negative n lowers the elastic line and
// the compressive side by |n| kN/m2.
void Hardening_Steel(Branch_Builder &b, int fkt, const Law_Values &v)
{
    double fc = v.fc, ft = v.ft, ec = v.ec, et = v.et, eu = v.eu, n = v.n;
    double E = v.s;
    double fy = ft;
    double ey = E > 0.0 ? fy / E : 0.0;
    double fmax = std::max(fc, ft);
    double eh = ey;
    double k = 2.01;
    if (fc > ft && ec > ey) {
        eh = ec;
        k = std::max((ec - ey) * E / (fc - ft), 2.01);
    }
    double fy_r = fy;
    double fmax_r = fmax;
    double E_r = E;
    if (n < 0.0) {
        if (fmax + n <= 0.0) {
            fy_r = fmax_r = E_r = 0.0;
        } else {
            fy_r = std::max(fy + n, 0.0);
            fmax_r = fmax + n;
            E_r = ey > 0.0 ? fy_r / ey : 0.0;
        }
    }
    double arc_stress = (k - 1.0) / (k - 2.0);
    double arc_strain = eh > ey ? std::sqrt(k * (k - 2.0)) / ((eh - ey) * (k - 1.0)) : 1.0;

    b.outer_low = fkt == 5 ? Add_Constant(b, -eu, -fmax_r) : Add_None(b, -eu);
    if (fkt == 5)
        Add_Constant(b, -et, -fmax_r);
    else if (eu > et)
        Add_Line(b, -et, -eu, 0.0, -fmax_r / (eu - et));
    Add_Constant(b, -eh, -fmax_r);
    if (eh > ey)
        Add(b, -ey, ARC, -eh, -fmax_r, (fmax_r - fy_r) * arc_stress, arc_strain, k);
    // The elastic line in two branches with a boundary at 0, so that the
    // tensile-side and compressive-side preparations keep compressed bars
    // out of the tension and in the compression.
    Add(b, 0.0, LINE, 0.0, 0.0, E_r, 1.0, 0.0);
    Add(b, ey, LINE, 0.0, 0.0, E_r, 1.0, 0.0);
    if (eh > ey)
        Add(b, eh, ARC, eh, fmax, (fy - fmax) * arc_stress, -arc_strain, k);
    Add_Constant(b, et, fmax);
    if (fkt == 5)
        Add_Constant(b, eu, fmax);
    else if (eu > et)
        Add_Line(b, eu, et, fmax, -fmax / (eu - et));
    b.outer_high = fkt == 5 ? Add_Constant(b, ZIRURI_UNBOUNDED, fmax) : Add_None(b, ZIRURI_UNBOUNDED);
}

// Curve of the ascending compressive branch by fkt and exponent n.
int Ascending_Curve(int fkt, double n)
{
    if (fkt == 1 || fkt == 3)
        return SARGIN;
    if (fkt == 2 || fkt == 4)
        return CURVE_5;
    if (n == 2.0)
        return PARABOLA;
    if (n == 1.0)
        return LINE;
    return POWER;
}

// Every other law, compressive side first.
void General_Law(Branch_Builder &b, int fkt, bool concrete, const Law_Values &v, const double *p)
{
    double fc = v.fc, ft = v.ft, ec = v.ec, et = v.et, eu = v.eu, n = v.n, s = v.s;
    double eps_min = -eu;
    double eps_max = concrete ? ZIRURI_UNBOUNDED : eu;

    // Below the compressive limit.
    if (eps_min > -ZIRURI_UNBOUNDED)
        b.outer_low = fkt == 4 ? Add_None(b, eps_min) : Add_Constant(b, eps_min, s * (eps_min - ec) - fc);
    // From the limit to the strain at the compressive strength.
    if (eps_min < ec) {
        if (fkt == 4 && n != 0.0)
            Add_Line(b, ec, ec, -fc, fc / (eps_min - ec));
        else if (fkt == 3 && n != 0.0 && ec != 0.0)
            Add(b, ec, SARGIN, 0.0, 0.0, -fc, 1.0 / ec, n); // the curve is capped at 1: a plateau
        else
            Add_Line_Or_Constant(b, ec, ec, -fc, s);
    }
    // The ascending compressive curve.
    int ascending = -1;
    int curve = Ascending_Curve(fkt, n);
    if (ec < 0.0)
        ascending = n == 0.0 ? Add_None(b, 0.0) : Add(b, 0.0, curve, 0.0, 0.0, -fc, 1.0 / ec, n);
    // Tensile side.
    double tail_start = 0.0;
    double reached = 0.0;
    if (et > 0.0) {
        tail_start = et;
        if (!concrete) {
            if (n == 0.0)
                Add_None(b, et);
            else
                Add(b, et, curve, 0.0, 0.0, ft, 1.0 / et, n);
            reached = Last_Stress(b, et);
        } else {
            if (fkt == 7 && ascending >= 0) {
                // Power curve meeting the compressive branch at 0 with its slope.
                double slope_0 = Ziruri_Branch_Raw_Slope(&b.branch[ascending], 0.0);
                double m = ft / et != 0.0 ? std::max(slope_0 * et / ft, 0.0) : 0.0;
                Add(b, et, POWER, 0.0, 0.0, ft, 1.0 / et, m);
            } else if (ft != 0.0) {
                Add(b, et, LINE, 0.0, 0.0, ft, 1.0 / et, 0.0);
            } else {
                Add_None(b, et);
            }
            if (fkt == 7 || fkt == 9) {
                reached = ft;
            } else if (fkt == 8) {
                double ratio = p[10];
                double q = p[11];
                if (q > 0.0) {
                    tail_start = (1.0 + q) * et;
                    Add_Line(b, tail_start, et, ft, (ratio * ft - ft) / (q * et));
                }
                reached = ratio * ft;
            }
        }
    }
    // Up to the tensile limit with the slope s.
    Add_Line_Or_Constant(b, eps_max, tail_start, reached, s);
    // Steel keeps the stress reached at its limit.
    if (!concrete)
        b.outer_high = Add_Constant(b, ZIRURI_UNBOUNDED, Last_Stress(b, eps_max));
}

// The branch r becomes the line from the stress it reaches at limit with
// slope k; its end stays.
void Outer_Line(Ziruri_Law_Branch &r, double limit, double k)
{
    double value = Ziruri_Branch_Raw_Stress(&r, limit);
    double end = r.branch_end;
    r = ZIRURI_EMPTY_BRANCH;
    r.branch_end = end;
    r.curve_number = LINE;
    r.branch_origin = limit;
    r.stress_offset = value;
    r.stress_scale = k;
}

// The two outermost branches become lines of slope k from the stress
// reached at the limit.
void Outer_Stiffness(Branch_Builder &b, double k)
{
    if (b.outer_low >= 0)
        Outer_Line(b.branch[b.outer_low], b.branch[b.outer_low].branch_end, k);
    if (b.outer_high > 0)
        Outer_Line(b.branch[b.outer_high], b.branch[b.outer_high - 1].branch_end, k);
}

// Stress and slope jumps at the end of every branch.
void Record_Jumps(Branch_Builder &b)
{
    for (int i = 0; i < b.count; i++) {
        Ziruri_Law_Branch &r = b.branch[i];
        r.stress_jump = 0.0;
        r.slope_jump = 0.0;
        if (i + 1 < b.count) {
            const Ziruri_Law_Branch &next = b.branch[i + 1];
            r.stress_jump = Ziruri_Branch_Raw_Stress(&next, r.branch_end) - Ziruri_Branch_Raw_Stress(&r, r.branch_end);
            r.slope_jump = Ziruri_Branch_Raw_Slope(&next, r.branch_end) - Ziruri_Branch_Raw_Slope(&r, r.branch_end);
        }
    }
}

// A branch continues its predecessor without a boundary: the same constant
// or the same line, with jumps below the tolerance t. Never across a strain
// of 0, so that the tensile and compressive sides stay separate branches.
bool Continues(const Ziruri_Law_Branch &prev, const Ziruri_Law_Branch &next, double t, double strain_sum)
{
    if (prev.curve_number != next.curve_number || prev.branch_end == 0.0)
        return false;
    if (!(std::fabs(prev.stress_jump) + std::fabs(prev.slope_jump) * strain_sum < t))
        return false;
    if (prev.curve_number == CONSTANT)
        return true;
    if (prev.curve_number != LINE || strain_sum <= 0.0)
        return false;
    double d = prev.stress_scale * prev.strain_scale - next.stress_scale * next.strain_scale;
    return std::fabs(d) < t / strain_sum;
}

} // namespace

int Ziruri_Law_Is_Concrete(const Ziruri_Law *law)
{
    int typ = Ziruri_Law_Typ(law);
    if (typ == 1)
        return 1;
    if (typ == 2)
        return 0;
    return law != nullptr && law->params[ZIRURI_EPS_U] < 0.0 ? 1 : 0;
}

int Ziruri_Law_Values_Usable(const Ziruri_Law *law)
{
    if (law == nullptr)
        return 0;
    for (double value : law->params)
        if (!std::isfinite(value))
            return 0;
    for (int i : {ZIRURI_BETA_D, ZIRURI_BETA_Z})
        if (std::fabs(law->params[i]) > ZIRURI_MAX_LAW_STRENGTH)
            return 0;
    for (int i : {ZIRURI_EPS_D, ZIRURI_EPS_Z, ZIRURI_EPS_U})
        if (std::fabs(law->params[i]) > ZIRURI_MAX_LAW_STRAIN)
            return 0;
    return 1;
}

namespace {

int Prepare_Anew(Ziruri_Law *law, const Ziruri_Law_Options *options)
{
    if (!Ziruri_Law_Values_Usable(law)) {
        // No line at all rather than one that overflows: the law carries no
        // stress, and the section's validation fails while it is there.
        law->law_prestrain = Ziruri_Strain_State{0.0, 0.0, 0.0, 0.0};
        law->branch_count = 0;
        for (Ziruri_Law_Branch &r : law->branches)
            r = ZIRURI_EMPTY_BRANCH;
        return 0;
    }
    Ziruri_Law_Options opt = options != nullptr ? *options : Ziruri_Law_Options{0, 0, 0.0};
    const double *p = law->params;
    const Law_Values v(p);
    double fc = v.fc, ft = v.ft, ec = v.ec, et = v.et;
    int fkt = Ziruri_Law_Fkt(law);
    bool concrete = Ziruri_Law_Is_Concrete(law) != 0;

    if ((opt.option_bits & ZIRURI_OPT_NO_LAW_PRESTRAIN) != 0) {
        law->law_prestrain = Ziruri_Strain_State{0.0, 0.0, 0.0, 0.0};
    } else {
        law->law_prestrain.theta = p[9];
        law->law_prestrain.e0 = p[ZIRURI_EPS_V];
        law->law_prestrain.k = p[8];
    }

    double k_outer = 0.0;
    bool outer = false;
    if ((opt.option_bits & ZIRURI_OPT_OUTER_STIFFNESS) != 0 && opt.value > 0.0 &&
        !(concrete && (opt.option_bits & ZIRURI_OPT_NO_OUTER_CONCRETE) != 0) &&
        !(!concrete && (opt.option_bits & ZIRURI_OPT_NO_OUTER_STEEL) != 0)) {
        double den = std::fabs(ec) + std::fabs(et);
        if (den != 0.0) {
            k_outer = opt.value * (std::fabs(fc) + std::fabs(ft)) / den;
            outer = true;
        }
    }

    Branch_Builder b;
    bool rigid = v.n >= 10000.0;
    if (rigid)
        Rigid_Plastic(b, fc, ft);
    else if (fkt == 5 || fkt == 6)
        Hardening_Steel(b, fkt, v);
    else
        General_Law(b, fkt, concrete, v, p);
    if (b.overflow) {
        law->branch_count = 0;
        for (Ziruri_Law_Branch &r : law->branches)
            r = ZIRURI_EMPTY_BRANCH;
        return 0;
    }
    if (outer && !rigid)
        Outer_Stiffness(b, k_outer);
    Record_Jumps(b);

    double t = 1e-10 * (std::fabs(fc) + std::fabs(ft));
    double strain_sum = std::fabs(et) + std::fabs(ec);
    int kept = 0;
    for (int i = 0; i < b.count; i++) {
        if (kept > 0 && Continues(law->branches[kept - 1], b.branch[i], t, strain_sum))
            law->branches[kept - 1] = b.branch[i];
        else
            law->branches[kept++] = b.branch[i];
    }
    law->branch_count = kept;
    for (int i = kept; i < ZIRURI_MAX_BRANCHES; i++)
        law->branches[i] = ZIRURI_EMPTY_BRANCH;
    return 1;
}

// A preparation reads the law's flag word, its parameters and the options,
// nothing else. The laws of a section are prepared again after every change
// of its options and after every one-sided preparation, mostly with the
// values of a preparation made just before: the last few are kept and their
// outcome copied (bitwise equal inputs, so the very same branches).
struct Kept_Preparation {
    bool set;
    uint32_t law_flags;
    uint32_t option_bits;
    double option_value;
    double params[ZIRURI_LAW_PARAMS];
    int result;
    bool whole_prestrain; // lambda of the pre-strain written too (as 0)
    Ziruri_Strain_State law_prestrain;
    int32_t branch_count;
    Ziruri_Law_Branch branches[ZIRURI_MAX_BRANCHES];
};

constexpr int KEPT_PREPARATIONS = 4;
thread_local Kept_Preparation KEPT[KEPT_PREPARATIONS] = {};
thread_local int KEPT_NEXT = 0;

bool Same_Input(const Kept_Preparation &k, const Ziruri_Law *law, const Ziruri_Law_Options &opt)
{
    return k.set && k.law_flags == law->law_flags && k.option_bits == opt.option_bits &&
           std::memcmp(&k.option_value, &opt.value, sizeof opt.value) == 0 &&
           std::memcmp(k.params, law->params, sizeof k.params) == 0;
}

} // namespace

int Ziruri_Prepare_Law(Ziruri_Law *law, const Ziruri_Law_Options *options)
{
    if (law == nullptr)
        return 0;
    const Ziruri_Law_Options opt = options != nullptr ? *options : Ziruri_Law_Options{0, 0, 0.0};
    for (const Kept_Preparation &k : KEPT) {
        if (!Same_Input(k, law, opt))
            continue;
        if (k.whole_prestrain) {
            law->law_prestrain = k.law_prestrain;
        } else {
            law->law_prestrain.theta = k.law_prestrain.theta;
            law->law_prestrain.e0 = k.law_prestrain.e0;
            law->law_prestrain.k = k.law_prestrain.k;
        }
        law->branch_count = k.branch_count;
        std::memcpy(law->branches, k.branches, sizeof law->branches);
        return k.result;
    }
    const int result = Prepare_Anew(law, &opt);
    Kept_Preparation &k = KEPT[KEPT_NEXT];
    KEPT_NEXT = (KEPT_NEXT + 1) % KEPT_PREPARATIONS;
    k.set = true;
    k.law_flags = law->law_flags;
    k.option_bits = opt.option_bits;
    k.option_value = opt.value;
    // The parameters are not written by the preparation: the input as read.
    std::memcpy(k.params, law->params, sizeof k.params);
    k.result = result;
    k.whole_prestrain = !Ziruri_Law_Values_Usable(law) || (opt.option_bits & ZIRURI_OPT_NO_LAW_PRESTRAIN) != 0;
    k.law_prestrain = law->law_prestrain;
    k.branch_count = law->branch_count;
    std::memcpy(k.branches, law->branches, sizeof k.branches);
    return result;
}
