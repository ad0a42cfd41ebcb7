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

// One node of the sweep, in storage order: the constants of its rule and
// what its iterates read within a step, so that an iterate touches no other
// node. Its links are always four: a missing link has the flow 0 (and a
// neighbour conductivity 1, which keeps the sum a proper fraction).
struct Sweep_Node {
    double theta_i;     // start-of-step temperature
    double rho_c;       // rho c_p at theta_i
    double lambda;      // conductivity at theta_i
    double iterate;     // theta* of the step
    double theta_new;   // the step's result
    double lambda_j[4]; // the linked neighbours' conductivities at their start of step
    double flow[4];     // 2 lambda_j (theta_i - theta_j) L / d per link
    double weight[4];   // L / d per link
    double rise;        // 600000 / (f dy dz): min to s, cm2 to m2 of the cell's share f
    double exposed;     // exposed face length * 0.01, m; 0 without faces
    double *gas;        // the gas of its faces: theta_g and (theta_g + 273.15)^4
    int node;           // index in the mesh
    int links;
    int neighbour[4];
    int iteration; // iterations of the step so far
};

// Working storage of one run.
struct Heat_Work {
    Heat_Mesh mesh;
    Sweep_Node *sweep; // the nodes of the section in storage order
    int rule_count;
    double *theta_old;      // start-of-step temperatures, per mesh node
    double *lambda;         // conductivity at the start-of-step temperature, per mesh node
    int *pending;           // the sweep nodes still iterating, in storage order
    double stability;       // _Stability of the mesh
    double lowest;          // lowest admissible temperature: min(0, initial)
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
    MEM_FREE(w->theta_old);
    MEM_FREE(w->lambda);
    MEM_FREE(w->pending);
    *w = Heat_Work{};
}

void _Refuse(const char *reason)
{
    if (!REFRESH_MODE)
        PrintMessage("Temperaturermittlung nicht möglich: %s", reason);
}

[[gnu::always_inline]] inline double _Rho_C(const Heat_Model *m, double theta)
{
    return Heat_Specific_Heat(m->aggregate, m->earlier_rules, theta, m->moisture) *
           Heat_Density(m->earlier_rules, m->density, theta);
}

[[gnu::always_inline]] inline double _Lambda(const Heat_Model *m, double theta1, double theta2)
{
    return Heat_Conductivity(m->aggregate, m->upper_conductivity, m->earlier_rules, theta1, theta2,
                             m->conductivity_mode, m->conductivity_factor);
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
    double c_min = m->aggregate == 2 ? 840.0 : 900.0;
    double rho_min = Heat_Density(m->earlier_rules, m->density, 1200.0);
    double cold = std::min(m->initial_temperature, 20.0);
    double lambda_max = std::max(_Lambda(m, cold, cold), _Lambda(m, 1200.0, 1200.0));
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

// The start of a step for every sweep node from its temperature theta:
// theta_old, its properties (evaluated again only where its temperature
// moved), then what its links carry. A restarted step keeps them.
void _Start_Of_Step(const Heat_Model *model, Heat_Work *w, bool first)
{
    const Heat_Model laws = *model; // a copy the stores below cannot touch
    for (int i = 0; i < w->rule_count; ++i) {
        Sweep_Node &s = w->sweep[i];
        double theta = first ? w->theta_old[s.node] : s.theta_new;
        w->theta_old[s.node] = theta;
        if (first || theta != s.theta_i) {
            s.theta_i = theta;
            s.lambda = _Lambda(&laws, theta, theta);
            s.rho_c = _Rho_C(&laws, theta);
            w->lambda[s.node] = s.lambda;
        }
    }
    for (int i = 0; i < w->rule_count; ++i) {
        Sweep_Node &s = w->sweep[i];
        for (int l = 0; l < s.links; ++l) {
            int j = s.neighbour[l];
            s.lambda_j[l] = w->lambda[j];
            s.flow[l] = 2.0 * s.lambda_j[l] * (s.theta_i - w->theta_old[j]) * s.weight[l];
        }
    }
}

// One iteration of sweep node i from its iterate theta*: NODE_DONE with
// theta_new set, NODE_MORE with the new iterate, NODE_RESTART with
// *restart_dt the step to start again with, NODE_FAILED.
int _Iterate_Node(const Heat_Model *m, Heat_Work *w, int i, double alpha, double dt, double *restart_dt)
{
    Sweep_Node &r = w->sweep[i];
    const double theta_i = r.theta_i, theta_s = r.iterate;
    const int iteration = ++r.iteration;

    double rho_c = r.rho_c, lambda_i = r.lambda;
    if (theta_s != theta_i) { // the means of Heat_Conductivity and of rho c_p
        rho_c = 0.5 * (rho_c + _Rho_C(m, theta_s));
        lambda_i = 0.5 * (lambda_i + _Lambda(m, theta_s, theta_s));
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
    const double *gas = r.gas;
    double q = alpha * (theta_s - gas[0]) + m->emissivity * SIGMA * (_Fourth_Power(theta_s) - gas[1]);
    num += q * r.exposed * den;
    double theta_n = theta_i - r.rise * dt * num / (rho_c * den);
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
// neighbours enter only with their start-of-step values), so the nodes are
// iterated in sweeps, one iteration per sweep, which lets the processor
// overlap them. The outcome is that of going through the nodes one after
// the other: the first node in storage order that asks for a restart (or
// fails) decides, and nodes after it are not iterated further.
// Result NODE_DONE, NODE_RESTART with *dt lowered, or NODE_FAILED.
int _Step(const Heat_Model *model, Heat_Work *w, double alpha, double *dt)
{
    const Heat_Model laws = *model; // a copy the sweep's stores cannot touch
    const Heat_Model *m = &laws;
    int count = w->rule_count;
    for (int i = 0; i < count; ++i) {
        w->sweep[i].iterate = w->sweep[i].theta_i;
        w->sweep[i].iteration = 0;
        w->pending[i] = i;
    }
    int first_event = w->rule_count, event = NODE_DONE;
    double event_dt = *dt;
    while (count > 0) {
        w->iterations_left -= count; // one iteration of each pending node
        if (w->iterations_left < 0.0)
            return NODE_FAILED;
        int next = 0;
        for (int p = 0; p < count; ++p) {
            int i = w->pending[p];
            if (i >= first_event)
                break; // pending stays in storage order
            double restart_dt = *dt;
            int status = _Iterate_Node(m, w, i, alpha, *dt, &restart_dt);
            if (status > NODE_MORE) {
                first_event = i;
                event = status;
                event_dt = restart_dt;
                break;
            }
            w->pending[next] = i;
            next += status; // NODE_MORE 1, NODE_DONE 0
        }
        count = next;
    }
    if (event == NODE_RESTART)
        *dt = event_dt;
    return event;
}

// Steps until the duration is reached. Result 1, 0 failed, -1 cancelled;
// *dt holds the last step.
int _Time_Loop(const Heat_Model *m, Heat_Work *w, double alpha, double *dt)
{
    double t = 0.0, mark = 1.0;
    w->gas_initial[0] = m->initial_temperature;
    w->gas_initial[1] = _Fourth_Power(m->initial_temperature);
    _Start_Of_Step(m, w, true);
    for (;;) {
        double t1 = t + *dt;
        w->gas_fire[0] = Heat_Gas_Temperature(m->fire_curve, m->initial_temperature, t1);
        w->gas_fire[1] = _Fourth_Power(w->gas_fire[0]);
        int status = _Step(m, w, alpha, dt);
        if (status == NODE_FAILED)
            return 0;
        if (status == NODE_RESTART) {
            if (*dt < MIN_STEP)
                return 0;
            continue;
        }
        _Start_Of_Step(m, w, false);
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
    w->theta_old = (double *)MEM_CALLOC(n, sizeof(double));
    w->lambda = (double *)MEM_CALLOC(n, sizeof(double));
    w->pending = (int *)MEM_CALLOC(n, sizeof(int));
    if (!rules || !w->sweep || !w->theta_old || !w->lambda || !w->pending) {
        MEM_FREE(rules);
        return 0;
    }
    w->rule_count = Heat_Node_Rules(&w->mesh, m->exposed_faces, rules);
    for (int i = 0; i < w->rule_count; ++i) {
        const Heat_Node_Rule &r = rules[i];
        Sweep_Node &s = w->sweep[i];
        s.node = r.node;
        s.rise = 600000.0 / (r.share * w->mesh.dy * w->mesh.dz);
        s.links = r.links;
        for (int l = 0; l < 4; ++l) {
            s.neighbour[l] = l < r.links ? r.neighbour[l] : -1;
            s.weight[l] = l < r.links ? r.weight[l] : 0.0;
            s.lambda_j[l] = 1.0;
        }
        s.exposed = r.faces ? r.exposed_length * 0.01 : 0.0;
        s.gas = r.ring_inside ? w->gas_initial : w->gas_fire;
    }
    MEM_FREE(rules);
    w->stability = _Stability(w->mesh);
    w->lowest = std::min(0.0, m->initial_temperature);
    for (size_t k = 0; k < n; ++k)
        w->theta_old[k] = m->initial_temperature;
    _Progress_Minutes(0.0);

    double dt = 1.0;
    if (m->duration > -0.001) {
        int result = _Time_Loop(m, w, alpha, &dt);
        if (result != 1)
            return result;
    }
    Heat_Show_Progress("Temperaturprofil fertig");
    for (size_t k = 0; k < n; ++k)
        w->mesh.cells[k].temperature = w->theta_old[k];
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
