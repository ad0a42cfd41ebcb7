// heat_solver.cpp - the explicit time stepping of the temperature field.
#include "stbnch/heat_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "frame/mem_alloc.h"
#include "frame/position_state.h"
#include "platform/gui/message.h"
#include "report/ask_on_key.h"
#include "stbnch/heat_fire_curves.h"
#include "stbnch/heat_mesh.h"
#include "stbnch/heat_node_rules.h"
#include "stbnch/heat_progress.h"
#include "stbnch/heat_properties.h"
#include "stbnch/heat_run_laws.h"
#include "stbnch/heat_sweep.h"
#include "stbnch/heat_threads.h"
#include "toolkit/busy_box.h"

namespace {

const double STABILITY = 2.0833333333333333e-7; // min per cm2 and (J/m3K)/(W/mK)
const double SIGMA = 5.6704e-8;                 // Stefan-Boltzmann, W/(m2 K4)
const double KELVIN = 273.15;
const double MIN_STEP = 0.0001; // min
const int MAX_ITERATIONS = 1000;
const int ESCAPE_KEY = 27;
const char *const TOO_LONG = "Rechenaufwand zu groß (Rasterteilung oder Branddauer verringern)";

// Nodes iterated together: their working arrays (Heat_Sweep_Block) stay in
// the first-level cache over all sweeps of the step.
const int BLOCK = HEAT_SWEEP_LANES;

// What one block of a step came to: the node iterations it spent, and the
// first of its nodes that asks for a restart or fails (status
// HEAT_NODE_DONE when none does).
struct Block_Outcome {
    double spent;
    int status;
    double restart_dt;
};

// Working storage of one run.
struct Heat_Work {
    Heat_Mesh mesh;
    Heat_Sweep_Nodes nodes; // the nodes of the section in storage order
    double *node_values;    // the storage of the nodes' double arrays
    int *node_links;        // and of their int arrays (with the consecutive links)
    int rule_count;
    // Per mesh node and one extra slot (the end of missing links), at the
    // start of the step (start) and at the end of the step being iterated
    // (end): temperature and conductivity. A step that is taken swaps the
    // two.
    double *theta_start, *theta_end;
    double *lambda_start, *lambda_end;
    // Sweep nodes below this index hold the step's start values; the
    // others still hold the last step taken in its _new fields.
    int started;
    Heat_Sweep_Block *blocks; // the block of nodes being iterated, one per thread
    Block_Outcome *outcomes;  // per block of a step
    double *block_cost;       // per block: the work of its last step on a team (node iterations and starts)
    Heat_Team *team;          // the helper threads (null: the run works alone)
    const Heat_Sweep_Kernel *kernel;
    Heat_Sweep_Laws sweep_laws;
    Heat_Sweep_Start start; // the step's start as the blocks' starts take it
    double stability;       // _Stability of the mesh
    double lowest;          // lowest admissible temperature: min(0, initial)
    double emission;        // emissivity * 5.6704e-8
    double iterations_left; // node iterations the run may still spend
};

void _Free_Work(Heat_Work *w)
{
    Heat_Team_End(w->team);
    w->team = nullptr;
    delete[] w->blocks;
    w->blocks = nullptr;
    MEM_FREE(w->outcomes);
    w->outcomes = nullptr;
    MEM_FREE(w->block_cost);
    w->block_cost = nullptr;
    Heat_Mesh_Free(&w->mesh);
    MEM_FREE(w->node_values);
    MEM_FREE(w->node_links);
    MEM_FREE(w->theta_start);
    MEM_FREE(w->theta_end);
    MEM_FREE(w->lambda_start);
    MEM_FREE(w->lambda_end);
    w->node_values = nullptr;
    w->node_links = nullptr;
    w->theta_start = w->theta_end = w->lambda_start = w->lambda_end = nullptr;
}

const char *REFUSAL = nullptr; // why the last run was refused; null when it was not

void _Refuse(const char *reason)
{
    REFUSAL = reason;
    if (!REFRESH_MODE)
        PrintMessage("Temperaturermittlung nicht möglich: %s", reason);
}

double _Fourth_Power(double celsius)
{
    double k = celsius + KELVIN, k2 = k * k;
    return k2 * k2;
}

// min(dy^2, dz^2) 2.0833e-7 of a mesh: the stable step per rho c_p / lambda.
double _Stability(const Heat_Mesh &mesh)
{
    return std::min(mesh.dy * mesh.dy, mesh.dz * mesh.dz) * STABILITY;
}

// Stable time step (min) for rho c_p and lambda: stability rho c_p / lambda.
double _Stable_Step(double stability, double rho_c, double lambda)
{
    return stability * rho_c / lambda;
}

// Nodes that carry the computation: the three lowest rows in side-only mode.
double _Computed_Nodes(const Heat_Mesh &mesh)
{
    double rows = mesh.side_only ? std::min(mesh.nz + 1, 3) : mesh.nz + 1;
    return rows * (mesh.ny + 1);
}

// Node updates a run is expected to need at most, from the smallest stable
// step the materials allow (lowest rho c_p, highest conductivity).
double _Estimated_Updates(const Heat_Model *m, const Heat_Mesh &mesh)
{
    const Heat_Run_Laws laws = Heat_Make_Run_Laws(m);
    double c_min = m->aggregate == 2 ? 840.0 : 900.0;
    double rho_min = Heat_Density(m->earlier_rules, m->density, 1200.0);
    double cold = std::min(m->initial_temperature, 20.0);
    double lambda_max =
        std::max(Heat_Lambda<HEAT_LAWS_ANY>(laws, cold), Heat_Lambda<HEAT_LAWS_ANY>(laws, 1200.0));
    double step = _Stable_Step(_Stability(mesh), c_min * rho_min, lambda_max);
    double steps = m->duration > 0.0 ? m->duration / step + 1.0 : 1.0;
    return steps * _Computed_Nodes(mesh);
}

void _Progress_Minutes(double minutes)
{
    char text[64];
    std::snprintf(text, sizeof text, "Temperaturprofil .. %.0f min", minutes);
    Heat_Show_Progress(text);
}

// The general laws at the iterates of the pending lanes (laws the kernel
// does not evaluate itself).
void _Given_Laws(const Heat_Run_Laws &laws, Heat_Sweep_Block *k)
{
    for (int word = 0; word < BLOCK / 64; ++word)
        for (uint64_t bits = k->pending[word]; bits != 0; bits &= bits - 1) {
            int b = 64 * word + __builtin_ctzll(bits);
            k->rho_c_at[b] = Heat_Rho_C<HEAT_LAWS_ANY>(laws, k->iterate[b]);
            k->lambda_at[b] = Heat_Lambda<HEAT_LAWS_ANY>(laws, k->iterate[b]);
        }
}

// The end of the step for the nodes of a block whose iterations are done:
// the new temperatures with their properties (evaluated again only where
// the temperature moved).
void _End_Block(const Heat_Run_Laws &laws, Heat_Work *w, Heat_Sweep_Block &k, int first, int size, int lanes)
{
    if (w->sweep_laws.kind == HEAT_SWEEP_GIVEN) {
        for (int b = 0; b < size; ++b) {
            double theta = k.iterate[b];
            bool moved = theta != k.theta_i[b];
            k.rho_c_at[b] = moved ? Heat_Rho_C<HEAT_LAWS_ANY>(laws, theta) : k.rho_c[b];
            k.lambda_at[b] = moved ? Heat_Lambda<HEAT_LAWS_ANY>(laws, theta) : k.lambda[b];
        }
    } else {
        w->kernel->end(&w->sweep_laws, &k, lanes);
    }
    Heat_Sweep_Nodes &s = w->nodes;
    for (int b = 0; b < size; ++b) {
        const int i = first + b, node = s.node[i];
        s.theta_new[i] = w->theta_end[node] = k.iterate[b];
        s.rho_c_new[i] = k.rho_c_at[b];
        s.lambda_new[i] = w->lambda_end[node] = k.lambda_at[b];
    }
}

// The step as the blocks take it: shared by every thread of the step and
// only read while it runs.
struct Step_Work {
    const Heat_Run_Laws *laws;
    Heat_Work *w;
    Heat_Sweep_Step step;
    Heat_Sweep_Start start;
    Block_Outcome *outcomes;
};

// One block of a step, from its start to its end, on the working block of
// the thread. A block whose nodes all finish ends its step (_End_Block);
// one with a restart or a failure leaves the nodes' ends as they were.
void _Run_Block(const Step_Work &sw, Heat_Sweep_Block &k, int block, Block_Outcome *out)
{
    Heat_Work *w = sw.w;
    const Heat_Sweep_Kernel &kernel = *w->kernel;
    const int first = block * BLOCK;
    const int size = std::min(w->rule_count - first, BLOCK);
    const int lanes = (size + 3) & ~3;
    kernel.start(&w->nodes, &sw.start, first, lanes, &k);
    for (int word = 0; word < BLOCK / 64; ++word) {
        int n = std::clamp(size - 64 * word, 0, 64);
        k.pending[word] = n == 64 ? ~(uint64_t)0 : ((uint64_t)1 << n) - 1;
    }
    Heat_Sweep_Event event = {size, HEAT_NODE_DONE, sw.step.dt};
    Heat_Sweep_Step step = sw.step;
    double spent = size; // the first iteration of each node
    step.iteration = 1;
    int count = kernel.first(&step, &k, lanes, &event);
    for (step.iteration = 2; count > 0; ++step.iteration) {
        spent += count; // one iteration of each pending node
        if (w->sweep_laws.kind == HEAT_SWEEP_GIVEN)
            _Given_Laws(*sw.laws, &k);
        count = kernel.later(&w->sweep_laws, &step, &k, lanes, &event);
    }
    if (event.status == HEAT_NODE_DONE)
        _End_Block(*sw.laws, w, k, first, size, lanes);
    *out = {spent, event.status, event.restart_dt};
}

void _Run_Block_On_Thread(void *context, int thread, int block)
{
    const Step_Work &sw = *(const Step_Work *)context;
    _Run_Block(sw, sw.w->blocks[thread], block, &sw.outcomes[block]);
}

// The outcome of a block taken in storage order: its iterations counted
// against the run's. Result HEAT_NODE_DONE to go on with the next block,
// else the step's result (*dt lowered for a restart).
int _Take_Outcome(Heat_Work *w, const Block_Outcome &o, double *dt)
{
    w->iterations_left -= o.spent;
    if (w->iterations_left < 0.0)
        return HEAT_NODE_FAILED;
    if (o.status == HEAT_NODE_RESTART)
        *dt = o.restart_dt;
    return o.status;
}

// One time step of dt over all nodes. Each node iterates on its own (its
// neighbours enter only with their start-of-step values), so the nodes of a
// block are iterated in sweeps, one iteration per sweep, several at a time
// (heat_sweep.h), and the blocks are independent of each other: with a
// team they run on several threads, and their outcomes are taken in
// storage order afterwards. The outcome is that of going through the nodes
// one after the other: the first node in storage order that asks for a
// restart (or fails) decides, and nodes after it do not count. Every node
// still iterating takes part in every sweep of its block, so the sweep's
// number is its iteration's, and each counts against the run's iterations
// (a run that spends more than its budget fails, whichever block went
// over it).
// A block after the deciding one may have run too; its nodes then hold
// their start (started covers them), and the step is computed again from
// it, as a restart does for the blocks before.
// Result HEAT_NODE_DONE, HEAT_NODE_RESTART with *dt lowered, or
// HEAT_NODE_FAILED.
int _Step(const Heat_Run_Laws &laws, Heat_Work *w, double alpha, double *dt)
{
    Step_Work sw{};
    sw.laws = &laws;
    sw.w = w;
    sw.step = {*dt, alpha, w->emission, w->stability, w->lowest, 1, MAX_ITERATIONS};
    sw.start = w->start;
    sw.start.dt = *dt;
    sw.start.theta_start = w->theta_start;
    sw.start.lambda_start = w->lambda_start;
    // Nodes below `started` already hold this step's start; a block starts
    // either wholly below it or wholly above it.
    sw.start.started = w->started;
    sw.outcomes = w->outcomes;
    const int blocks = (w->rule_count + BLOCK - 1) / BLOCK;
    if (w->team && blocks > 1) {
        // The threads' runs are balanced by the blocks' work in the step
        // before (the blocks at exposed faces iterate longer); equal runs
        // for the first step.
        Heat_Team_Run(w->team, blocks, _Run_Block_On_Thread, &sw, w->block_cost);
        for (int b = 0; b < blocks; ++b)
            w->block_cost[b] = w->outcomes[b].spent + std::min(w->rule_count - b * BLOCK, BLOCK);
        w->started = std::max(w->started, w->rule_count);
        for (int b = 0; b < blocks; ++b)
            if (int status = _Take_Outcome(w, w->outcomes[b], dt); status != HEAT_NODE_DONE)
                return status;
        return HEAT_NODE_DONE;
    }
    for (int b = 0; b < blocks; ++b) {
        Block_Outcome o;
        _Run_Block(sw, w->blocks[0], b, &o);
        w->started = std::max(w->started, std::min(w->rule_count, (b + 1) * BLOCK));
        if (int status = _Take_Outcome(w, o, dt); status != HEAT_NODE_DONE)
            return status;
    }
    return HEAT_NODE_DONE;
}

// The step is taken: its end becomes the start of the next.
void _Take_Step(Heat_Work *w)
{
    std::swap(w->theta_start, w->theta_end);
    std::swap(w->lambda_start, w->lambda_end);
    w->started = 0;
}

// Steps until the duration is reached. Result 1, 0 failed, -1 cancelled;
// *dt holds the last step.
int _Time_Loop(const Heat_Model *m, const Heat_Run_Laws &laws, Heat_Work *w, double alpha, double *dt)
{
    double t = 0.0, mark = 1.0;
    w->start.gas_initial[0] = m->initial_temperature;
    w->start.gas_initial[1] = _Fourth_Power(m->initial_temperature);
    for (;;) {
        double t1 = t + *dt;
        w->start.gas_fire[0] = Heat_Gas_Temperature(m->fire_curve, m->initial_temperature, t1);
        w->start.gas_fire[1] = _Fourth_Power(w->start.gas_fire[0]);
        int status = _Step(laws, w, alpha, dt);
        if (status == HEAT_NODE_FAILED)
            return 0;
        if (status == HEAT_NODE_RESTART) {
            if (*dt < MIN_STEP)
                return 0;
            continue;
        }
        _Take_Step(w);
        if (t1 >= m->duration + 0.001)
            return 1;
        t = t1;
        if (t1 > mark) {
            _Progress_Minutes(t1);
            mark += 1.0;
            if (Ask_On_Key("Soll die Temperaturermittlung abgebrochen werden?", ESCAPE_KEY) == 1)
                return -1;
        }
    }
}

// Side-only mode: each column takes the strip's top values upwards, so that
// the topmost row carries the top face marks.
void _Fill_Columns_Upwards(Heat_Mesh *mesh)
{
    const int carried = HEAT_FACE_TOP | HEAT_OUTER_CORNER;
    for (int k = 0; k < mesh->count; ++k) { // storage order runs upwards
        Temperature_Cell &c = mesh->cells[k];
        if (!(c.flags & HEAT_FACE_TOP) || c.upper < 0)
            continue;
        Temperature_Cell &up = mesh->cells[c.upper];
        up.temperature = c.temperature;
        up.state = c.state;
        up.flags |= c.flags & carried;
        c.flags &= ~carried;
    }
}

// Steps 3 to 9 of a run whose input has been checked and sized.
int _Run(Heat_Model *m, Heat_Work *w, double alpha)
{
    if (!Heat_Mesh_Build(m, &w->mesh))
        return 0;
    size_t n = (size_t)w->mesh.count;
    Heat_Node_Rule *rules = (Heat_Node_Rule *)MEM_CALLOC(n, sizeof(Heat_Node_Rule));
    const size_t padded = (n + 3) & ~(size_t)3; // whole groups of 4 lanes
    w->node_values = (double *)MEM_CALLOC(13 * padded, sizeof(double));
    w->node_links = (int *)MEM_CALLOC(5 * padded + padded / 4, sizeof(int));
    w->theta_start = (double *)MEM_CALLOC(n + 1, sizeof(double));
    w->theta_end = (double *)MEM_CALLOC(n + 1, sizeof(double));
    w->lambda_start = (double *)MEM_CALLOC(n + 1, sizeof(double));
    w->lambda_end = (double *)MEM_CALLOC(n + 1, sizeof(double));
    if (!rules || !w->node_values || !w->node_links || !w->theta_start || !w->theta_end || !w->lambda_start || !w->lambda_end) {
        MEM_FREE(rules);
        return 0;
    }
    const Heat_Run_Laws laws = Heat_Make_Run_Laws(m);
    const bool en_laws = Heat_En_Laws(m);
    const double theta_0 = m->initial_temperature;
    const double rho_c_0 = Heat_Rho_C<HEAT_LAWS_ANY>(laws, theta_0); // the same value on either path
    const double lambda_0 = Heat_Lambda<HEAT_LAWS_ANY>(laws, theta_0);
    for (size_t k = 0; k < n; ++k) {
        w->theta_start[k] = w->theta_end[k] = theta_0;
        w->lambda_start[k] = w->lambda_end[k] = lambda_0;
    }
    w->theta_start[n] = w->theta_end[n] = 0.0; // the end of missing links
    w->lambda_start[n] = w->lambda_end[n] = 1.0;
    Heat_Sweep_Nodes &s = w->nodes;
    double **arrays[13] = {&s.theta_i,    &s.rho_c,      &s.lambda,     &s.theta_new, &s.rho_c_new,
                           &s.lambda_new, &s.rise,       &s.exposed,    &s.ring,      &s.weight2[0],
                           &s.weight2[1], &s.weight2[2], &s.weight2[3]};
    for (int a = 0; a < 13; ++a)
        *arrays[a] = w->node_values + a * padded;
    for (int l = 0; l < 4; ++l)
        s.neighbour[l] = w->node_links + l * padded;
    s.node = w->node_links + 4 * padded;
    s.consecutive = (unsigned char *)(w->node_links + 5 * padded);
    w->rule_count = Heat_Node_Rules(&w->mesh, m->exposed_faces, rules);
    // A padding node (after the last) keeps its start: no faces, no rise,
    // its links to the extra slot with the weight 0.
    for (size_t i = 0; i < padded; ++i) {
        s.theta_i[i] = s.theta_new[i] = theta_0;
        s.rho_c[i] = s.rho_c_new[i] = rho_c_0;
        s.lambda[i] = s.lambda_new[i] = lambda_0;
        s.node[i] = (int)n;
        for (int l = 0; l < 4; ++l)
            s.neighbour[l][i] = (int)n;
    }
    for (int i = 0; i < w->rule_count; ++i) {
        const Heat_Node_Rule &r = rules[i];
        s.node[i] = r.node;
        s.rise[i] = 600000.0 / (r.share * w->mesh.dy * w->mesh.dz);
        for (int l = 0; l < 4; ++l) {
            s.neighbour[l][i] = l < r.links ? r.neighbour[l] : (int)n;
            s.weight2[l][i] = l < r.links ? 2.0 * r.weight[l] : 0.0;
        }
        s.exposed[i] = r.faces ? r.exposed_length * 0.01 : 0.0;
        s.ring[i] = s.exposed[i] != 0.0 && r.ring_inside ? 1.0 : 0.0;
    }
    for (size_t q = 0; q < padded / 4; ++q)
        for (int l = 0; l < 4; ++l) {
            const int *j = s.neighbour[l] + 4 * q;
            if (j[1] == j[0] + 1 && j[2] == j[0] + 2 && j[3] == j[0] + 3)
                s.consecutive[q] |= 1 << l;
        }
    MEM_FREE(rules);
    // The helper threads and their working blocks; a grid of one block
    // works alone.
    const int blocks = (w->rule_count + BLOCK - 1) / BLOCK;
    const int threads = std::max(1, std::min(Heat_Threads(), blocks));
    w->blocks = new (std::nothrow) Heat_Sweep_Block[threads];
    w->outcomes = (Block_Outcome *)MEM_CALLOC((size_t)std::max(blocks, 1), sizeof(Block_Outcome));
    w->block_cost = (double *)MEM_CALLOC((size_t)std::max(blocks, 1), sizeof(double));
    if (!w->blocks || !w->outcomes || !w->block_cost)
        return 0;
    w->team = Heat_Team_Start(threads);
    w->started = w->rule_count; // the first step starts from the initial field
    w->stability = _Stability(w->mesh);
    w->lowest = std::min(0.0, theta_0);
    w->emission = m->emissivity * SIGMA;
    w->kernel = &Heat_Sweep_Kernel_For_Cpu();
    w->sweep_laws = Heat_Make_Sweep_Laws(laws, en_laws);
    _Progress_Minutes(0.0);

    double dt = 1.0;
    if (m->duration > -0.001) {
        int result = _Time_Loop(m, laws, w, alpha, &dt);
        if (result != 1)
            return result;
    }
    Heat_Show_Progress("Temperaturprofil fertig");
    for (size_t k = 0; k < n; ++k)
        w->mesh.cells[k].temperature = w->theta_start[k];
    if (w->mesh.side_only)
        _Fill_Columns_Upwards(&w->mesh);

    Temperature_Grid &g = m->grid;
    g.state = 3;
    g.count = w->mesh.count;
    g.cells = w->mesh.cells;
    g.spacing_y = w->mesh.dy;
    g.spacing_z = w->mesh.dz;
    g.time_step = dt;
    g.rotation = 0;
    w->mesh.cells = nullptr; // the grid owns them now
    return 1;
}

} // namespace

double Heat_Run_Estimate(const Heat_Model *model, double *spacing_y)
{
    if (!model || model->divisions_y == 0 || model->divisions_z == 0 || Heat_Check_Model(model))
        return -1.0;
    Heat_Model copy = *model; // the sizing widens close part widths in place
    Heat_Mesh mesh{};
    if (!Heat_Mesh_Size(&copy, &mesh, nullptr))
        return -1.0;
    if (spacing_y)
        *spacing_y = mesh.dy;
    return _Estimated_Updates(&copy, mesh);
}

const char *Heat_Refusal()
{
    return REFUSAL;
}

void Heat_Clear_Refusal()
{
    REFUSAL = nullptr;
}

int Heat_Solve_Temperature_Field(Heat_Model *model)
{
    REFUSAL = nullptr;
    if (!model)
        return 0;
    double alpha = Heat_Convection_Coefficient(model->convection, model->fire_curve);
    Heat_Free_Grid(&model->grid);
    if (model->divisions_y == 0 || model->divisions_z == 0)
        return 0;
    Heat_Work w{};
    const char *reason = Heat_Check_Model(model);
    if (!reason && !Heat_Mesh_Size(model, &w.mesh, &reason) && !reason)
        reason = "Rastereinteilung";
    if (!reason && _Estimated_Updates(model, w.mesh) > Heat_Update_Budget())
        reason = TOO_LONG;
    if (reason) {
        _Refuse(reason);
        return 0;
    }
    w.iterations_left = 2.0 * Heat_Update_Budget();
    Show_Busy_Box();
    int result = _Run(model, &w, alpha);
    Close_Busy_Box();
    if (result == 0 && w.iterations_left < 0.0)
        _Refuse(TOO_LONG);
    _Free_Work(&w);
    return result;
}
