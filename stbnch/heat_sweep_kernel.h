// heat_sweep_kernel.h - the body of the block sweeps of heat_sweep.h for
// HEAT_SWEEP_WIDTH lanes per group. Each build of the kernel
// (heat_sweep_sse2.cpp, heat_sweep_avx2.cpp) defines the width and
// includes this once; its compiler flags decide the instructions. All of
// it stays in an unnamed namespace, so that no function compiled for one
// instruction set is shared with code compiled for another.
//
// Each lane does what one node's iteration does, operation for operation:
// the laws of EN 1992-1-2 as in heat_run_laws.h, the flows and the gas
// flux as the solver's comments give them. A law's ranges are all
// evaluated and the one the temperature falls into is selected.
#ifndef HEAT_SWEEP_WIDTH
#error "heat_sweep_kernel.h needs HEAT_SWEEP_WIDTH"
#endif

#include <immintrin.h>

#include "stbnch/heat_sweep.h"

namespace {

const int W = HEAT_SWEEP_WIDTH;
const unsigned GROUP_BITS = (1u << W) - 1;
typedef double V __attribute__((vector_size(8 * HEAT_SWEEP_WIDTH)));
typedef long long M __attribute__((vector_size(8 * HEAT_SWEEP_WIDTH)));

// The kernel's laws: given by the caller, or those of EN 1992-1-2 with the
// lower, upper or interpolated conductivity.
enum { LAW_GIVEN = 0, LAW_EN_LOWER = 1, LAW_EN_UPPER = 2, LAW_EN_MIXED = 3 };

[[gnu::always_inline]] inline V _Load(const double *p)
{
    V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

[[gnu::always_inline]] inline void _Store(double *p, V v)
{
    __builtin_memcpy(p, &v, sizeof v);
}

[[gnu::always_inline]] inline V _Splat(double x)
{
    return V{} + x;
}

// The lanes of a mask as bits, lane 0 lowest.
[[gnu::always_inline]] inline unsigned _Bits(M m)
{
#if HEAT_SWEEP_WIDTH == 4
    return (unsigned)_mm256_movemask_pd((__m256d)m);
#else
    return (unsigned)_mm_movemask_pd((__m128d)m);
#endif
}

// The mask of the lanes whose bits are set.
[[gnu::always_inline]] inline M _Mask(unsigned bits)
{
#if HEAT_SWEEP_WIDTH == 4
    const M lane_bit = {1, 2, 4, 8};
#else
    const M lane_bit = {1, 2};
#endif
    return ((M{} + (long long)bits) & lane_bit) != 0;
}

// |v|, as std::fabs: the sign bit cleared.
[[gnu::always_inline]] inline V _Abs(V v)
{
    return (V)((M)v & 0x7fffffffffffffffLL);
}

// std::min(theta, 1200) as heat_laws::Limit_Temperature (NaN stays NaN).
[[gnu::always_inline]] inline V _Limit(V theta)
{
    const V top = _Splat(1200.0);
    return top < theta ? top : theta;
}

// rho c_p (J/(m3 K)) after EN 1992-1-2, 3.3.2, as Heat_Rho_C<HEAT_LAWS_EN>,
// in each of its temperature ranges.
[[gnu::always_inline]] inline V _Rho_C_115(const Heat_Sweep_Laws &laws, V t)
{
    return (laws.dry ? 800.0 + t : _Splat(laws.c_peak)) * laws.rho20;
}

[[gnu::always_inline]] inline V _Rho_C_200(const Heat_Sweep_Laws &laws, V t)
{
    const V c = laws.dry ? 800.0 + t : laws.c_peak + (115.0 - t) * 0.011764705882352941 * (laws.c_peak - 1000.0);
    return c * (laws.rho20 * (1.0 + (115.0 - t) * 0.00023529411764705883));
}

[[gnu::always_inline]] inline V _Rho_C_400(const Heat_Sweep_Laws &laws, V t)
{
    return (1000.0 + (t - 200.0) * 0.5) * (laws.rho20 * (0.98 + (200.0 - t) * 0.00015));
}

[[gnu::always_inline]] inline V _Rho_C_Top(const Heat_Sweep_Laws &laws, V t)
{
    return 1100.0 * (laws.rho20 * (0.95 + (400.0 - t) * 0.00008750000000000001));
}

// The ranges are decided for every lane; where the lanes of a group share
// one (the usual case: neighbouring nodes), only that one is evaluated.
[[gnu::always_inline]] inline V _Rho_C_En(const Heat_Sweep_Laws &laws, V theta)
{
    const V t = _Limit(theta);
    const M in_100 = t <= 100.0, in_115 = t <= 115.0, in_200 = t <= 200.0, in_400 = t <= 400.0;
    const unsigned ranges = _Bits(in_100) | _Bits(in_115) << W | _Bits(in_200) << 2 * W | _Bits(in_400) << 3 * W;
    const unsigned all = GROUP_BITS | GROUP_BITS << W | GROUP_BITS << 2 * W | GROUP_BITS << 3 * W;
    if (ranges == all)
        return _Splat(laws.rho_c_100);
    if (ranges == (all & ~GROUP_BITS))
        return _Rho_C_115(laws, t);
    if (ranges == (all & ~(GROUP_BITS | GROUP_BITS << W)))
        return _Rho_C_200(laws, t);
    if (ranges == GROUP_BITS << 3 * W)
        return _Rho_C_400(laws, t);
    if (ranges == 0)
        return _Rho_C_Top(laws, t);
    V rc = in_400 ? _Rho_C_400(laws, t) : _Rho_C_Top(laws, t);
    rc = in_200 ? _Rho_C_200(laws, t) : rc;
    rc = in_115 ? _Rho_C_115(laws, t) : rc;
    return in_100 ? _Splat(laws.rho_c_100) : rc;
}

// The conductivity (W/(m K)) after EN 1992-1-2, 3.3.3, as
// Heat_Lambda<HEAT_LAWS_EN>.
template <int LAW> [[gnu::always_inline]] inline V _Lambda_En(const Heat_Sweep_Laws &laws, V theta)
{
    const V x = _Limit(theta) * 0.01;
    const V lower = 1.36 - 0.136 * x + 0.0057 * x * x;
    if (LAW == LAW_EN_LOWER)
        return lower;
    const V upper = 2.0 - 0.2451 * x + 0.0107 * x * x;
    if (LAW == LAW_EN_UPPER)
        return upper;
    return lower + laws.f * (upper - lower);
}

// The values of a[j[0]], a[j[1]], ... as the lanes.
[[gnu::always_inline]] inline V _Gather(const double *a, const int *j)
{
#if HEAT_SWEEP_WIDTH == 4
    return V{a[j[0]], a[j[1]], a[j[2]], a[j[3]]};
#else
    return V{a[j[0]], a[j[1]]};
#endif
}

void _Start(const Heat_Sweep_Nodes *nodes, const Heat_Sweep_Start *step_start, int first, int lanes,
            Heat_Sweep_Block *k)
{
    // Copies, which the block's stores cannot touch.
    const Heat_Sweep_Nodes s_copy = *nodes, *const s = &s_copy;
    const Heat_Sweep_Start start_copy = *step_start, *const start = &start_copy;
#if HEAT_SWEEP_WIDTH == 4
    const M lane_index = {0, 1, 2, 3};
#else
    const M lane_index = {0, 1};
#endif
    const V gas_theta_ring = _Splat(start->gas_initial[0]), gas_theta_fire = _Splat(start->gas_fire[0]);
    const V gas_fourth_ring = _Splat(start->gas_initial[1]), gas_fourth_fire = _Splat(start->gas_fire[1]);
    for (int o = 0; o < lanes; o += W) {
        const int i = first + o;
        const M fresh = lane_index + (long long)i >= (long long)start->started;
        const V theta_i = fresh ? _Load(s->theta_new + i) : _Load(s->theta_i + i);
        const V rho_c = fresh ? _Load(s->rho_c_new + i) : _Load(s->rho_c + i);
        const V lambda = fresh ? _Load(s->lambda_new + i) : _Load(s->lambda + i);
        _Store(s->theta_i + i, theta_i);
        _Store(s->rho_c + i, rho_c);
        _Store(s->lambda + i, lambda);
        _Store(k->theta_i + o, theta_i);
        _Store(k->iterate + o, theta_i);
        _Store(k->rho_c + o, rho_c);
        _Store(k->lambda + o, lambda);
        _Store(k->rise_dt + o, _Load(s->rise + i) * start->dt);
        _Store(k->exposed + o, _Load(s->exposed + i));
        const M ring = _Load(s->ring + i) != 0.0;
        _Store(k->gas_theta + o, ring ? gas_theta_ring : gas_theta_fire);
        _Store(k->gas_fourth + o, ring ? gas_fourth_ring : gas_fourth_fire);
        // 2 lambda_j (theta_i - theta_j) L / d as lambda_j (theta_i -
        // theta_j) (2 L / d): the factor 2 is exact in either place. A
        // missing link: 1 * (theta_i - 0) * 0.
        const unsigned consecutive = s->consecutive[i >> 2];
        for (int l = 0; l < 4; ++l) {
            const int *j = s->neighbour[l] + i;
            const bool row = (consecutive >> l) & 1;
            const V lambda_j = row ? _Load(start->lambda_start + *j) : _Gather(start->lambda_start, j);
            const V theta_j = row ? _Load(start->theta_start + *j) : _Gather(start->theta_start, j);
            _Store(k->lambda_j[l] + o, lambda_j);
            _Store(k->flow[l] + o, lambda_j * (theta_i - theta_j) * _Load(s->weight2[l] + i));
        }
    }
}

// One iteration of the pending lanes `bits` of the group at lane o, from
// their iterates theta*: their properties, their stability (dt no more
// than the stable step + 0.0001), the flows over their four links with the
// harmonic means of the conductivities as one fraction num / den, the gas
// flux at their faces (EN 1991-1-2, 3.1), the new temperatures, then
// whether each is done, needs more or swings back. Result: the lanes that
// need more; *asks the lanes that ask for a restart or fail, with what the
// first of them asks for in *event.
template <int LAW, bool FIRST>
[[gnu::always_inline]] inline unsigned _Iterate_Group(const Heat_Sweep_Laws *laws, const Heat_Sweep_Step *step,
                                                      Heat_Sweep_Block *k, int o, unsigned bits, M may_go_on,
                                                      unsigned *asks, Heat_Sweep_Event *event)
{
    const V theta_i = _Load(k->theta_i + o), theta_s = _Load(k->iterate + o);
    V rho_c = _Load(k->rho_c + o), lambda_i = _Load(k->lambda + o);
    if (!FIRST) { // the means of the properties at theta_i and theta*
        if (LAW == LAW_GIVEN) {
            rho_c = 0.5 * (rho_c + _Load(k->rho_c_at + o));
            lambda_i = 0.5 * (lambda_i + _Load(k->lambda_at + o));
        } else {
            rho_c = 0.5 * (rho_c + _Rho_C_En(*laws, theta_s));
            lambda_i = 0.5 * (lambda_i + _Lambda_En<LAW>(*laws, theta_s));
        }
    }
    const M unstable = (step->dt - 0.0001) * lambda_i > step->stability * rho_c;
    const V b0 = lambda_i + _Load(k->lambda_j[0] + o), b1 = lambda_i + _Load(k->lambda_j[1] + o);
    const V b2 = lambda_i + _Load(k->lambda_j[2] + o), b3 = lambda_i + _Load(k->lambda_j[3] + o);
    const V num01 = _Load(k->flow[0] + o) * b1 + _Load(k->flow[1] + o) * b0, den01 = b0 * b1;
    const V num23 = _Load(k->flow[2] + o) * b3 + _Load(k->flow[3] + o) * b2, den23 = b2 * b3;
    const V den = den01 * den23;
    V num = lambda_i * (num01 * den23 + num23 * den01);
    const V exposed = _Load(k->exposed + o);
    const M faces = exposed != 0.0;
    if (_Bits(faces) != 0) {
        const V kelvin = theta_s + 273.15, k2 = kelvin * kelvin;
        const V q = step->alpha * (theta_s - _Load(k->gas_theta + o)) +
                    step->emission * (k2 * k2 - _Load(k->gas_fourth + o));
        num = faces ? num + q * exposed * den : num;
    }
    const V theta_n = theta_i - _Load(k->rise_dt + o) * num / (rho_c * den);
    const M failed = ~(theta_n >= step->lowest); // also NaN
    const V change = _Abs(theta_n - theta_s);
    const M more = (change >= 1e-6) & may_go_on;
    const M swings_back = _Abs(theta_n - theta_i) < change;
    _Store(k->iterate + o, FIRST ? theta_n : _Mask(bits) ? theta_n : theta_s);
    *asks = _Bits(unstable | failed | (more & swings_back)) & bits;
    if (*asks != 0) {
        const int lane = __builtin_ctz(*asks);
        if ((_Bits(unstable) >> lane) & 1) {
            event->status = HEAT_NODE_RESTART;
            event->restart_dt = step->stability * rho_c[lane] / lambda_i[lane];
        } else if ((_Bits(failed) >> lane) & 1) {
            event->status = HEAT_NODE_FAILED;
        } else {
            event->status = HEAT_NODE_RESTART;
            event->restart_dt = 0.9 * step->dt;
        }
        event->lane = o + lane;
    }
    return _Bits(more) & bits;
}

// One iteration of the pending lanes (see Heat_Sweep_Kernel), group by
// group in lane order. The groups are found from the pending bits as they
// stood before the sweep, so that finding the next group does not wait
// for this one's outcome.
template <int LAW, bool FIRST>
[[gnu::always_inline]] inline int _Sweep(const Heat_Sweep_Laws *laws, const Heat_Sweep_Step *step,
                                         Heat_Sweep_Block *k, int lanes, Heat_Sweep_Event *event)
{
    const M may_go_on = M{} + (step->iteration < step->max_iterations ? -1LL : 0LL);
    const int words = (lanes + 63) / 64;
    int count = 0, word = 0;
    uint64_t todo = k->pending[0], still = 0;
    for (;;) {
        while (todo == 0) { // the word's groups done: on to the next word
            k->pending[word] = still;
            if (++word == words)
                return count;
            todo = k->pending[word];
            still = 0;
        }
        const int g = __builtin_ctzll(todo) & ~(W - 1);
        const unsigned bits = (unsigned)(todo >> g) & GROUP_BITS;
        todo &= ~((uint64_t)GROUP_BITS << g);
        unsigned asks;
        unsigned more = _Iterate_Group<LAW, FIRST>(laws, step, k, 64 * word + g, bits, may_go_on, &asks, event);
        if (asks != 0) { // the lanes from the first that asks on are done with
            more &= (1u << __builtin_ctz(asks)) - 1;
            k->pending[word] = still | (uint64_t)more << g;
            for (int after = word + 1; after < HEAT_SWEEP_LANES / 64; ++after)
                k->pending[after] = 0;
            return count + __builtin_popcount(more);
        }
        still |= (uint64_t)more << g;
        count += __builtin_popcount(more);
    }
}

int _Sweep_First(const Heat_Sweep_Step *step, Heat_Sweep_Block *k, int lanes, Heat_Sweep_Event *event)
{
    return _Sweep<LAW_GIVEN, true>(nullptr, step, k, lanes, event);
}

int _Sweep_Later(const Heat_Sweep_Laws *laws, const Heat_Sweep_Step *step, Heat_Sweep_Block *k, int lanes,
                 Heat_Sweep_Event *event)
{
    if (laws->kind == HEAT_SWEEP_GIVEN)
        return _Sweep<LAW_GIVEN, false>(laws, step, k, lanes, event);
    switch (laws->limit) {
    case 0:
        return _Sweep<LAW_EN_LOWER, false>(laws, step, k, lanes, event);
    case 1:
        return _Sweep<LAW_EN_UPPER, false>(laws, step, k, lanes, event);
    default:
        return _Sweep<LAW_EN_MIXED, false>(laws, step, k, lanes, event);
    }
}

template <int LAW> void _End(const Heat_Sweep_Laws *laws, Heat_Sweep_Block *k, int lanes)
{
    for (int o = 0; o < lanes; o += W) {
        const V theta = _Load(k->iterate + o);
        const M moved = theta != _Load(k->theta_i + o);
        _Store(k->rho_c_at + o, moved ? _Rho_C_En(*laws, theta) : _Load(k->rho_c + o));
        _Store(k->lambda_at + o, moved ? _Lambda_En<LAW>(*laws, theta) : _Load(k->lambda + o));
    }
}

void _End_Step(const Heat_Sweep_Laws *laws, Heat_Sweep_Block *k, int lanes)
{
    switch (laws->limit) {
    case 0:
        return _End<LAW_EN_LOWER>(laws, k, lanes);
    case 1:
        return _End<LAW_EN_UPPER>(laws, k, lanes);
    default:
        return _End<LAW_EN_MIXED>(laws, k, lanes);
    }
}

const Heat_Sweep_Kernel KERNEL = {_Start, _Sweep_First, _Sweep_Later, _End_Step, W};

} // namespace
