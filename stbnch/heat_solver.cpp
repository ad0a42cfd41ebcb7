// heat_solver.cpp - the explicit time stepping of the temperature field.
#include "stbnch/heat_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
#include "toolkit/busy_box.h"

namespace {

const double STABILITY = 2.0833333333333333e-7; // min per cm2 and (J/m3K)/(W/mK)
const double SIGMA = 5.6704e-8;                 // Stefan-Boltzmann, W/(m2 K4)
const double KELVIN = 273.15;
const double MIN_STEP = 0.0001; // min
const int MAX_ITERATIONS = 1000;
const int ESCAPE_KEY = 27;
const char *const TOO_LONG = "Rechenaufwand zu groß (Rasterteilung oder Branddauer verringern)";

// Outcomes of a node's iteration; NODE_DONE 0 and NODE_MORE 1 count the
// nodes still iterating.
enum { NODE_DONE = 0, NODE_MORE = 1, NODE_RESTART, NODE_FAILED };

// Nodes iterated together: their working records (BLOCK x 128 bytes) stay
// in the first-level cache over all sweeps of the step.
const int BLOCK = 128;

// A node of the sweep, in storage order: its place, links and faces, which
// stay for the run, and its temperature with its properties at the start of
// the step and at the end of the step last iterated. A missing link has
// the weight 0 and goes to the extra slot of the per-node arrays, which
// holds the conductivity 1 and the temperature 0.
struct Sweep_Node {
    double theta_i;    // start-of-step temperature
    double rho_c;      // rho c_p at theta_i
    double lambda;     // conductivity at theta_i
    double theta_new;  // end of the step last iterated
    double rho_c_new;  // rho c_p at theta_new
    double lambda_new; // conductivity at theta_new
    double rise;       // 600000 / (f dy dz): min to s, cm2 to m2 of the cell's share f
    double exposed;    // exposed face length * 0.01, m; 0 without faces
    double weight2[4]; // 2 L / d per link
    const double *gas; // the gas of its faces: Heat_Work::gas_fire, or gas_initial inside a ring; null where exposed is 0
    int node;          // index in the mesh
    int neighbour[4];
};

// A node while its step is iterated: what its iterates read, so that an
// iterate touches no other node (128 bytes). Its links are always four: a
// missing link has the flow 0 and a neighbour conductivity 1, which keeps
// the sum a proper fraction.
struct Iterated_Node {
    double theta_i;     // start-of-step temperature
    double rho_c;       // rho c_p at theta_i
    double lambda;      // conductivity at theta_i
    double iterate;     // theta* of the step
    double theta_new;   // the step's result
    double lambda_j[4]; // the linked neighbours' conductivities at their start of step
    double flow[4];     // 2 lambda_j (theta_i - theta_j) L / d per link
    double rise_dt;     // rise dt of the step
    double exposed;
    const double *gas; // the gas of its faces: theta_g and (theta_g + 273.15)^4; null without faces
};

// Working storage of one run.
struct Heat_Work {
    Heat_Mesh mesh;
    Sweep_Node *sweep; // the nodes of the section in storage order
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
    Iterated_Node block[BLOCK];
    int pending[BLOCK];     // the block's nodes still iterating, in storage order
    double stability;       // _Stability of the mesh
    double lowest;          // lowest admissible temperature: min(0, initial)
    double emission;        // emissivity * 5.6704e-8
    double iterations_left; // node iterations the run may still spend
    // The gas at the faces in the step: its temperature and the 4th power of
    // it in K, of the fire curve at the step's end and (inside a ring) at the
    // initial temperature.
    double gas_fire[2];
    double gas_initial[2];
};

void _Free_Work(Heat_Work *w)
{
    Heat_Mesh_Free(&w->mesh);
    MEM_FREE(w->sweep);
    MEM_FREE(w->theta_start);
    MEM_FREE(w->theta_end);
    MEM_FREE(w->lambda_start);
    MEM_FREE(w->lambda_end);
    w->sweep = nullptr;
    w->theta_start = w->theta_end = w->lambda_start = w->lambda_end = nullptr;
}

void _Refuse(const char *reason)
{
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

// Sweep node i ready for its first iterate as node b of the block: when
// not yet started it takes the end of the last step as its start (the
// properties were evaluated at that end), then what its links carry from
// the neighbours' start values.
[[gnu::always_inline]] inline void _Start_Node(Heat_Work *w, int i, int b, double dt)
{
    Sweep_Node &s = w->sweep[i];
    if (i >= w->started) {
        s.theta_i = s.theta_new;
        s.rho_c = s.rho_c_new;
        s.lambda = s.lambda_new;
    }
    Iterated_Node &r = w->block[b];
    r.theta_i = s.theta_i;
    r.rho_c = s.rho_c;
    r.lambda = s.lambda;
    r.iterate = s.theta_i;
    r.rise_dt = s.rise * dt;
    r.exposed = s.exposed;
    r.gas = s.gas;
    // 2 lambda_j (theta_i - theta_j) L / d as lambda_j (theta_i - theta_j)
    // (2 L / d): the factor 2 is exact in either place. A missing link:
    // 1 * (theta_i - 0) * 0.
    for (int l = 0; l < 4; ++l) {
        int j = s.neighbour[l];
        r.lambda_j[l] = w->lambda_start[j];
        r.flow[l] = r.lambda_j[l] * (s.theta_i - w->theta_start[j]) * s.weight2[l];
    }
}

// The end of the step for the nodes of a block whose iterations are done:
// the new temperatures with their properties (evaluated again only where
// the temperature moved).
template <int KIND> void _End_Block(const Heat_Run_Laws &laws, Heat_Work *w, int first, int last)
{
    for (int i = first; i < last; ++i) {
        Sweep_Node &s = w->sweep[i];
        double theta = w->block[i - first].theta_new;
        s.theta_new = theta;
        if (theta != s.theta_i) {
            s.rho_c_new = Heat_Rho_C<KIND>(laws, theta);
            s.lambda_new = Heat_Lambda<KIND>(laws, theta);
        } else {
            s.rho_c_new = s.rho_c;
            s.lambda_new = s.lambda;
        }
        w->theta_end[s.node] = theta;
        w->lambda_end[s.node] = s.lambda_new;
    }
}

// Iteration number `iteration` (from 1) of node r from its iterate theta*:
// NODE_DONE with
// theta_new set, NODE_MORE with the new iterate, NODE_RESTART with
// *restart_dt the step to start again with, NODE_FAILED. FIRST: the first
// iteration, whose theta* is theta_i, so that the properties are those at
// theta_i as they stand. A later iteration takes the means without asking
// whether theta* differs from theta_i: where it does not, the laws give at
// theta* the very values stored for theta_i (the same functions; the
// initial field's values agree on both paths) and 0.5 (a + a) is a.
template <int KIND, bool FIRST = false>
[[gnu::always_inline]] inline int _Iterate_Node(const Heat_Run_Laws &laws, const Heat_Work *w, Iterated_Node &r,
                                                double alpha, double dt, int iteration, double *restart_dt)
{
    const double theta_i = r.theta_i, theta_s = r.iterate;

    double rho_c = r.rho_c, lambda_i = r.lambda;
    if (!FIRST) { // the means of Heat_Conductivity and of rho c_p
        rho_c = 0.5 * (rho_c + Heat_Rho_C<KIND>(laws, theta_s));
        lambda_i = 0.5 * (lambda_i + Heat_Lambda<KIND>(laws, theta_s));
    }
    if ((dt - 0.0001) * lambda_i > w->stability * rho_c) { // dt > stable step + 0.0001
        *restart_dt = _Stable_Step(w->stability, rho_c, lambda_i);
        return NODE_RESTART;
    }
    // Conduction over the links, lambda_ij (theta_i - theta_j) L / d with
    // the harmonic mean lambda_ij = 2 lambda_i lambda_j / (lambda_i +
    // lambda_j): lambda_i sum flow_l / (lambda_i + lambda_j), summed in pairs
    // as one fraction num / den, so that an iterate takes one division for
    // all links and the rise. Conductivities are positive under every law.
    double b0 = lambda_i + r.lambda_j[0], b1 = lambda_i + r.lambda_j[1];
    double b2 = lambda_i + r.lambda_j[2], b3 = lambda_i + r.lambda_j[3];
    double num01 = r.flow[0] * b1 + r.flow[1] * b0, den01 = b0 * b1;
    double num23 = r.flow[2] * b3 + r.flow[3] * b2, den23 = b2 * b3;
    double den = den01 * den23;
    double num = lambda_i * (num01 * den23 + num23 * den01);
    // Convection and radiation at the exposed faces (EN 1991-1-2, 3.1).
    if (r.gas) { // exposed != 0
        const double *gas = r.gas;
        double q = alpha * (theta_s - gas[0]) + w->emission * (_Fourth_Power(theta_s) - gas[1]);
        num += q * r.exposed * den;
    }
    double theta_n = theta_i - r.rise_dt * num / (rho_c * den);
    if (!(theta_n >= w->lowest)) // also NaN
        return NODE_FAILED;
    // Whether the node is done decides from sweep to sweep without a
    // pattern: both outcomes are stored and the result is formed without a
    // branch, so that the processor need not guess it.
    double change = std::fabs(theta_n - theta_s);
    int more = (change >= 1e-6) & (iteration < MAX_ITERATIONS);
    int swings_back = std::fabs(theta_n - theta_i) < change;
    r.theta_new = theta_n;
    r.iterate = theta_n;
    if (more & swings_back) {
        *restart_dt = 0.9 * dt;
        return NODE_RESTART;
    }
    return more; // NODE_MORE or NODE_DONE
}

// One time step of dt over all nodes. Each node iterates on its own (its
// neighbours enter only with their start-of-step values), so the nodes of a
// block are iterated in sweeps, one iteration per sweep, which lets the
// processor overlap them, and the blocks follow in storage order. The
// outcome is that of going through the nodes one after the other: the
// first node in storage order that asks for a restart (or fails) decides,
// and nodes after it are not iterated further. Every node still iterating
// takes part in every sweep, so the sweep's number is its iteration's.
// Result NODE_DONE, NODE_RESTART with *dt lowered, or NODE_FAILED.
template <int KIND> int _Step(const Heat_Run_Laws &laws, Heat_Work *w, double alpha, double *dt)
{
    for (int first = 0; first < w->rule_count; first += BLOCK) {
        const int size = std::min(w->rule_count - first, BLOCK);
        w->iterations_left -= size; // the first iteration of each node
        if (w->iterations_left < 0.0)
            return NODE_FAILED;
        int count = 0, first_event = size, event = NODE_DONE;
        double event_dt = *dt;
        // The first sweep: each node is started and iterated at once.
        for (int b = 0; b < size; ++b) {
            _Start_Node(w, first + b, b, *dt);
            double restart_dt = *dt;
            int status = _Iterate_Node<KIND, true>(laws, w, w->block[b], alpha, *dt, 1, &restart_dt);
            if (status > NODE_MORE) {
                first_event = b;
                event = status;
                event_dt = restart_dt;
                break;
            }
            w->pending[count] = b;
            count += status; // NODE_MORE 1, NODE_DONE 0
        }
        w->started = std::max(w->started, first + std::min(first_event + 1, size));
        for (int iteration = 2; count > 0; ++iteration) {
            w->iterations_left -= count; // one iteration of each pending node
            if (w->iterations_left < 0.0)
                return NODE_FAILED;
            int next = 0;
            for (int p = 0; p < count; ++p) {
                int b = w->pending[p];
                if (b >= first_event)
                    break; // pending stays in storage order
                double restart_dt = *dt;
                int status = _Iterate_Node<KIND>(laws, w, w->block[b], alpha, *dt, iteration, &restart_dt);
                if (status > NODE_MORE) {
                    first_event = b;
                    event = status;
                    event_dt = restart_dt;
                    break;
                }
                w->pending[next] = b;
                next += status;
            }
            count = next;
        }
        if (event != NODE_DONE) {
            if (event == NODE_RESTART)
                *dt = event_dt;
            return event;
        }
        _End_Block<KIND>(laws, w, first, first + size);
    }
    return NODE_DONE;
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
template <int KIND>
int _Time_Loop(const Heat_Model *m, const Heat_Run_Laws &laws, Heat_Work *w, double alpha, double *dt)
{
    double t = 0.0, mark = 1.0;
    w->gas_initial[0] = m->initial_temperature;
    w->gas_initial[1] = _Fourth_Power(m->initial_temperature);
    for (;;) {
        double t1 = t + *dt;
        w->gas_fire[0] = Heat_Gas_Temperature(m->fire_curve, m->initial_temperature, t1);
        w->gas_fire[1] = _Fourth_Power(w->gas_fire[0]);
        int status = _Step<KIND>(laws, w, alpha, dt);
        if (status == NODE_FAILED)
            return 0;
        if (status == NODE_RESTART) {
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
    w->sweep = (Sweep_Node *)MEM_CALLOC(n, sizeof(Sweep_Node));
    w->theta_start = (double *)MEM_CALLOC(n + 1, sizeof(double));
    w->theta_end = (double *)MEM_CALLOC(n + 1, sizeof(double));
    w->lambda_start = (double *)MEM_CALLOC(n + 1, sizeof(double));
    w->lambda_end = (double *)MEM_CALLOC(n + 1, sizeof(double));
    if (!rules || !w->sweep || !w->theta_start || !w->theta_end || !w->lambda_start || !w->lambda_end) {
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
    w->rule_count = Heat_Node_Rules(&w->mesh, m->exposed_faces, rules);
    for (int i = 0; i < w->rule_count; ++i) {
        const Heat_Node_Rule &r = rules[i];
        Sweep_Node &s = w->sweep[i];
        s.node = r.node;
        s.rise = 600000.0 / (r.share * w->mesh.dy * w->mesh.dz);
        for (int l = 0; l < 4; ++l) {
            s.neighbour[l] = l < r.links ? r.neighbour[l] : (int)n;
            s.weight2[l] = l < r.links ? 2.0 * r.weight[l] : 0.0;
        }
        s.exposed = r.faces ? r.exposed_length * 0.01 : 0.0;
        s.gas = s.exposed == 0.0 ? nullptr : r.ring_inside ? w->gas_initial : w->gas_fire;
        s.theta_i = s.theta_new = theta_0;
        s.rho_c = s.rho_c_new = rho_c_0;
        s.lambda = s.lambda_new = lambda_0;
    }
    MEM_FREE(rules);
    w->started = w->rule_count; // the first step starts from the initial field
    w->stability = _Stability(w->mesh);
    w->lowest = std::min(0.0, theta_0);
    w->emission = m->emissivity * SIGMA;
    _Progress_Minutes(0.0);

    double dt = 1.0;
    if (m->duration > -0.001) {
        int result = !en_laws          ? _Time_Loop<HEAT_LAWS_ANY>(m, laws, w, alpha, &dt)
                     : laws.limit == 0 ? _Time_Loop<HEAT_LAWS_EN_LOWER>(m, laws, w, alpha, &dt)
                                       : _Time_Loop<HEAT_LAWS_EN>(m, laws, w, alpha, &dt);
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

int Heat_Solve_Temperature_Field(Heat_Model *model)
{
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
    if (!reason && _Estimated_Updates(model, w.mesh) > HEAT_NODE_UPDATE_BUDGET)
        reason = TOO_LONG;
    if (reason) {
        _Refuse(reason);
        return 0;
    }
    w.iterations_left = 2.0 * HEAT_NODE_UPDATE_BUDGET;
    Show_Busy_Box();
    int result = _Run(model, &w, alpha);
    Close_Busy_Box();
    if (result == 0 && w.iterations_left < 0.0)
        _Refuse(TOO_LONG);
    _Free_Work(&w);
    return result;
}
