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

// rho c_p (J/(m3 K)) after EN 1992-1-2, 3.3.2, as Heat_Rho_C<HEAT_LAWS_EN>.
[[gnu::always_inline]] inline V _Rho_C_En(const Heat_Sweep_Laws &laws, V theta)
{
    const V t = _Limit(theta);
    const double rho20 = laws.rho20;
    const V c_peak = _Splat(laws.c_peak);
    const V rc_115 = (laws.dry ? 800.0 + t : c_peak) * rho20;
    const V c_200 = laws.dry ? 800.0 + t : laws.c_peak + (115.0 - t) * 0.011764705882352941 * (laws.c_peak - 1000.0);
    const V rc_200 = c_200 * (rho20 * (1.0 + (115.0 - t) * 0.00023529411764705883));
    const V rc_400 = (1000.0 + (t - 200.0) * 0.5) * (rho20 * (0.98 + (200.0 - t) * 0.00015));
    const V rc_top = 1100.0 * (rho20 * (0.95 + (400.0 - t) * 0.00008750000000000001));
    V rc = t <= 400.0 ? rc_400 : rc_top;
    rc = t <= 200.0 ? rc_200 : rc;
    rc = t <= 115.0 ? rc_115 : rc;
    return t <= 100.0 ? _Splat(laws.rho_c_100) : rc;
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

// The pending bits of the group at lane o, and setting them.
[[gnu::always_inline]] inline unsigned _Pending(const Heat_Sweep_Block *k, int o)
{
    return (unsigned)(k->pending[o >> 6] >> (o & 63)) & GROUP_BITS;
}

[[gnu::always_inline]] inline void _Set_Pending(Heat_Sweep_Block *k, int o, unsigned bits)
{
    uint64_t &word = k->pending[o >> 6];
    word = (word & ~((uint64_t)GROUP_BITS << (o & 63))) | ((uint64_t)bits << (o & 63));
}

// No lane after the group at lane o pending any more.
void _Clear_Pending_After(Heat_Sweep_Block *k, int o, int lanes)
{
    int next = o + W;
    if (next >= lanes)
        return;
    uint64_t &word = k->pending[next >> 6];
    word &= ((uint64_t)1 << (next & 63)) - 1;
    for (int w = (next >> 6) + 1; w < HEAT_SWEEP_LANES / 64; ++w)
        k->pending[w] = 0;
}

// One iteration of the pending lanes (see Heat_Sweep_Kernel). A lane's
// iteration from its iterate theta*: its properties, its stability (dt no
// more than the stable step + 0.0001), the flows over its four links with
// the harmonic means of the conductivities as one fraction num / den, the
// gas flux at its faces (EN 1991-1-2, 3.1), the new temperature, then
// whether it is done, needs more or swings back.
template <int LAW, bool FIRST>
[[gnu::always_inline]] inline int _Sweep(const Heat_Sweep_Laws *laws, const Heat_Sweep_Step *step,
                                         Heat_Sweep_Block *k, int lanes, Heat_Sweep_Event *event)
{
    const double dt_less = step->dt - 0.0001;
    const M may_go_on = M{} + (step->iteration < step->max_iterations ? -1LL : 0LL);
    int count = 0;
    for (int o = 0; o < lanes; o += W) {
        if (!FIRST && (o & 63) == 0 && k->pending[o >> 6] == 0) {
            o += 64 - W; // a whole word of lanes done
            continue;
        }
        const unsigned bits = _Pending(k, o);
        if (bits == 0)
            continue;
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
        const M unstable = dt_less * lambda_i > step->stability * rho_c;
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
        const unsigned asks = _Bits(unstable | failed | (more & swings_back)) & bits;
        unsigned more_bits = _Bits(more) & bits;
        _Store(k->iterate + o, FIRST ? theta_n : _Mask(bits) ? theta_n : theta_s);
        if (asks != 0) {
            const int lane = __builtin_ctz(asks);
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
            more_bits &= (1u << lane) - 1;
            _Set_Pending(k, o, more_bits);
            _Clear_Pending_After(k, o, lanes);
            return count + __builtin_popcount(more_bits);
        }
        _Set_Pending(k, o, more_bits);
        count += __builtin_popcount(more_bits);
    }
    return count;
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

const Heat_Sweep_Kernel KERNEL = {_Sweep_First, _Sweep_Later, _End_Step, W};

} // namespace
