// heat_sweep.h - the sweeps of the temperature field over a block of nodes,
// several nodes at a time: one array per quantity of the block, every node
// of a group of lanes computed together and the nodes that have finished
// masked. The arithmetic of each lane is that of one node iterated on its
// own (the same operations in the same order, no fused multiply-add), so
// the result does not depend on how many lanes a group has.
//
// Two builds of the same kernel: 4 lanes with AVX2 where the processor has
// it, 2 lanes with SSE2 (every x86-64) otherwise; Heat_Sweep_Kernel_For_Cpu
// picks one at its first call.
#pragma once

#include <cstdint>

// Nodes of a block (a multiple of 64, so that the pending lanes are whole
// 64-bit words).
const int HEAT_SWEEP_LANES = 128;

// A block of nodes while their step is iterated. A missing link has the
// flow 0 and a neighbour conductivity 1.
struct alignas(64) Heat_Sweep_Block {
    alignas(32) double theta_i[HEAT_SWEEP_LANES]; // start-of-step temperature
    alignas(32) double rho_c[HEAT_SWEEP_LANES];   // rho c_p at theta_i
    alignas(32) double lambda[HEAT_SWEEP_LANES];  // conductivity at theta_i
    alignas(32) double iterate[HEAT_SWEEP_LANES]; // theta* of the step; when done, the step's result
    alignas(32) double lambda_j[4][HEAT_SWEEP_LANES]; // the neighbours' conductivities at their start of step
    alignas(32) double flow[4][HEAT_SWEEP_LANES];     // lambda_j (theta_i - theta_j) 2 L / d
    alignas(32) double rise_dt[HEAT_SWEEP_LANES];     // 600000 dt / (f dy dz)
    alignas(32) double exposed[HEAT_SWEEP_LANES];     // exposed face length * 0.01, m; 0 without faces
    alignas(32) double gas_theta[HEAT_SWEEP_LANES];   // the gas at its faces, degrees C
    alignas(32) double gas_fourth[HEAT_SWEEP_LANES];  // (gas + 273.15)^4
    // The laws' rho c_p and conductivity at the iterate (filled by the caller
    // before a later sweep when the laws are given) or, after the end of the
    // step, at theta_new.
    alignas(32) double rho_c_at[HEAT_SWEEP_LANES];
    alignas(32) double lambda_at[HEAT_SWEEP_LANES];
    uint64_t pending[HEAT_SWEEP_LANES / 64]; // lanes still iterating
};

// The nodes of the sweep for the run: one array per quantity over the
// nodes in storage order, padded to a multiple of 4 nodes (a padding node
// has no faces and its links go to the extra slot with the weight 0).
struct Heat_Sweep_Nodes {
    double *theta_i, *rho_c, *lambda;          // start of the step, with the properties there
    double *theta_new, *rho_c_new, *lambda_new; // end of the step last iterated
    double *rise;       // 600000 / (f dy dz): min to s, cm2 to m2 of the cell's share f
    double *exposed;    // exposed face length * 0.01, m; 0 without faces
    double *ring;       // 1 where the faces see the initial gas (inside a ring), else 0
    double *weight2[4]; // 2 L / d per link
    int *neighbour[4];  // the linked node in the mesh; the extra slot of a missing link
    int *node;          // index in the mesh
    // Per 4 nodes (from node 0): bit l set where their link l goes to 4
    // consecutive nodes of the mesh, which are then read as one row.
    unsigned char *consecutive;
};

// What the start of a block takes from the step: the per-node arrays of the
// mesh at the start of the step (with the extra slot: conductivity 1,
// temperature 0), the gas at the faces (its temperature and the 4th power
// of it in K) and which nodes already hold their start.
struct Heat_Sweep_Start {
    double dt; // min
    const double *theta_start, *lambda_start;
    double gas_fire[2], gas_initial[2];
    int started; // nodes below it hold the step's start; the others take theta_new as it
};

// The laws of the run as the kernel evaluates them: given (the caller fills
// rho_c_at and lambda_at), or those of EN 1992-1-2 for siliceous or
// calcareous concrete (3.3.2, 3.3.3) with the numbers of Heat_Run_Laws.
enum { HEAT_SWEEP_GIVEN = 0, HEAT_SWEEP_EN = 1 };
struct Heat_Sweep_Laws {
    int kind;
    int limit; // conductivity: 0 the lower limit, 1 the upper one, 2 interpolated by f
    int dry;   // no moisture peak
    double rho20, c_peak, rho_c_100, f;
};

// What a sweep needs of the step.
struct Heat_Sweep_Step {
    double dt;         // min
    double alpha;      // convection coefficient, W/(m2 K)
    double emission;   // emissivity * 5.6704e-8
    double stability;  // min(dy^2, dz^2) 2.0833e-7
    double lowest;     // lowest admissible temperature
    int iteration;     // the sweep's number, from 1
    int max_iterations;
};

// Outcomes of a node's iteration.
enum { HEAT_NODE_DONE = 0, HEAT_NODE_MORE = 1, HEAT_NODE_RESTART, HEAT_NODE_FAILED };

// The first node of a sweep (in lane order) that asks for a restart or fails.
struct Heat_Sweep_Event {
    int lane;
    int status;        // HEAT_NODE_RESTART or HEAT_NODE_FAILED
    double restart_dt; // the step to start again with
};

struct Heat_Sweep_Kernel {
    // Nodes first .. first + lanes - 1 as the lanes of the block, ready for
    // their first iteration: a node not yet started takes the end of the
    // last step as its start (the properties were evaluated at that end),
    // then its links carry lambda_j and lambda_j (theta_i - theta_j) 2 L / d
    // from the neighbours' start values. Starting a node again before its
    // step is taken changes nothing.
    void (*start)(const Heat_Sweep_Nodes *nodes, const Heat_Sweep_Start *start, int first, int lanes,
                  Heat_Sweep_Block *block);
    // One iteration of every pending lane below `lanes` (a multiple of 4).
    // first: the first iteration, with the properties at theta_i as they
    // stand; later: with the means of the properties at theta_i and at the
    // iterate. A lane that is done or asks for more stores its new
    // iterate; it stays pending when it asks for more. At the first lane
    // that asks for a restart or fails the sweep stops: that lane and
    // every lane after it are no longer pending, *event says what it asked
    // for (it is left as it was when no lane asks). The result is the
    // number of lanes still pending.
    int (*first)(const Heat_Sweep_Step *step, Heat_Sweep_Block *block, int lanes, Heat_Sweep_Event *event);
    int (*later)(const Heat_Sweep_Laws *laws, const Heat_Sweep_Step *step, Heat_Sweep_Block *block, int lanes,
                 Heat_Sweep_Event *event);
    // rho c_p and the conductivity at theta_new into rho_c_at and
    // lambda_at: the laws' values where theta_new differs from theta_i,
    // the start values where it does not. Not for given laws.
    void (*end)(const Heat_Sweep_Laws *laws, Heat_Sweep_Block *block, int lanes);
    int width; // lanes per group
};

// The kernel for this processor.
const Heat_Sweep_Kernel &Heat_Sweep_Kernel_For_Cpu();

// The kernels of both widths (the AVX2 one only where the processor has it).
const Heat_Sweep_Kernel &Heat_Sweep_Kernel_Sse2();
const Heat_Sweep_Kernel &Heat_Sweep_Kernel_Avx2();
