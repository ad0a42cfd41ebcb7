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

enum { NODE_DONE, NODE_MORE, NODE_RESTART, NODE_FAILED };

// Working storage of one run.
struct Heat_Work {
    Heat_Mesh mesh;
    Heat_Node_Rule *rules;
    int rule_count;
    double *theta_old; // start-of-step temperatures
    double *theta_new;
    double *lambda; // conductivity at the start-of-step temperature
    double *rho_c;  // rho c_p at the start-of-step temperature
    double *limit;  // stable step at the start-of-step temperature, min
    // Per rule during a step: the iterate theta*, its iteration count, and
    // the rules still iterating.
    double *iterate;
    int *iteration;
    int *pending;
    double stability;       // _Stability of the mesh
    double lowest;          // lowest admissible temperature: min(0, initial)
    double iterations_left; // node iterations the run may still spend
};

void _Free_Work(Heat_Work *w)
{
    Heat_Mesh_Free(&w->mesh);
    MEM_FREE(w->rules);
    MEM_FREE(w->theta_old);
    MEM_FREE(w->theta_new);
    MEM_FREE(w->lambda);
    MEM_FREE(w->rho_c);
    MEM_FREE(w->limit);
    MEM_FREE(w->iterate);
    MEM_FREE(w->iteration);
    MEM_FREE(w->pending);
    *w = Heat_Work{};
}

void _Refuse(const char *reason)
{
    if (!REFRESH_MODE)
        PrintMessage("Temperaturermittlung nicht möglich: %s", reason);
}

double _Rho_C(const Heat_Model *m, double theta)
{
    return Heat_Specific_Heat(m->aggregate, m->earlier_rules, theta, m->moisture) *
           Heat_Density(m->earlier_rules, m->density, theta);
}

double _Lambda(const Heat_Model *m, double theta1, double theta2)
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

void _Start_Of_Step_Properties(const Heat_Model *m, Heat_Work *w)
{
    for (int i = 0; i < w->rule_count; ++i) {
        int k = w->rules[i].node;
        double theta = w->theta_old[k];
        w->lambda[k] = _Lambda(m, theta, theta);
        w->rho_c[k] = _Rho_C(m, theta);
        w->limit[k] = _Stable_Step(w->stability, w->rho_c[k], w->lambda[k]);
    }
}

// Gas at the faces in one step: 4th powers of the gas temperatures in K.
struct Step_Gas {
    double fire; // theta_g of the fire curve at the step's end
    double fire4;
    double initial; // the initial temperature (inside a ring)
    double initial4;
};

// One iteration of the node of rule i from its iterate theta* (iterate[i]):
// NODE_DONE with theta_new set, NODE_MORE with the new iterate,
// NODE_RESTART with *restart_dt the step to start again with, NODE_FAILED.
int _Iterate_Node(const Heat_Model *m, Heat_Work *w, int i, const Step_Gas &gas, double alpha,
                  double dt, double *restart_dt)
{
    const Heat_Mesh &mesh = w->mesh;
    const Heat_Node_Rule &r = w->rules[i];
    const int k = r.node;
    const double theta_i = w->theta_old[k], theta_s = w->iterate[i];
    const int iteration = ++w->iteration[i];
    if (--w->iterations_left < 0.0)
        return NODE_FAILED;

    double rho_c = w->rho_c[k], lambda_i = w->lambda[k];
    int unstable = dt > w->limit[k] + 0.0001;
    if (theta_s != theta_i) { // the means of Heat_Conductivity and of rho c_p
        rho_c = 0.5 * (rho_c + _Rho_C(m, theta_s));
        lambda_i = 0.5 * (lambda_i + _Lambda(m, theta_s, theta_s));
        unstable = (dt - 0.0001) * lambda_i > w->stability * rho_c; // dt > step + 0.0001
    }
    if (unstable) {
        *restart_dt = _Stable_Step(w->stability, rho_c, lambda_i);
        return NODE_RESTART;
    }
    // Conduction over the links, lambda_ij (theta_i - theta_j) L / d with
    // the harmonic mean lambda_ij = 2 lambda_i lambda_j / (lambda_i +
    // lambda_j), summed as one fraction num / den, so that an iterate takes
    // one division for all links and the rise. Conductivities that are not
    // positive take the mean 0, link by link.
    double num = 0.0, den = 1.0;
    bool fraction = true;
    for (int l = 0; l < r.links && fraction; ++l) {
        int j = r.neighbour[l];
        double lambda_j = w->lambda[j], both = lambda_i + lambda_j;
        fraction = both > 0.0;
        num = num * both + 2.0 * lambda_i * lambda_j * (theta_i - w->theta_old[j]) * r.weight[l] * den;
        den *= both;
    }
    if (!fraction) {
        num = 0.0;
        den = 1.0;
        for (int l = 0; l < r.links; ++l) {
            int j = r.neighbour[l];
            double lambda_j = w->lambda[j], both = lambda_i + lambda_j;
            double lambda_ij = both > 0.0 ? 2.0 * lambda_i * lambda_j / both : 0.0;
            num += lambda_ij * (theta_i - w->theta_old[j]) * r.weight[l];
        }
    }
    if (r.faces) {
        double gas_theta = r.ring_inside ? gas.initial : gas.fire;
        double gas4 = r.ring_inside ? gas.initial4 : gas.fire4;
        double q =
            alpha * (theta_s - gas_theta) + m->emissivity * SIGMA * (_Fourth_Power(theta_s) - gas4);
        num += q * r.exposed_length * 0.01 * den;
    }
    // The rise per flux 600000 dt / (rho c_p f dy dz): minutes to seconds,
    // cm2 to m2 of the cell.
    double theta_n = theta_i - 600000.0 * dt * num / (rho_c * r.share * mesh.dy * mesh.dz * den);
    if (!(theta_n >= w->lowest)) // also NaN
        return NODE_FAILED;
    if (std::fabs(theta_n - theta_s) < 1e-6 || iteration >= MAX_ITERATIONS) {
        w->theta_new[k] = theta_n;
        return NODE_DONE;
    }
    if (std::fabs(theta_n - theta_i) < std::fabs(theta_n - theta_s)) {
        *restart_dt = 0.9 * dt;
        return NODE_RESTART;
    }
    w->iterate[i] = theta_n;
    return NODE_MORE;
}

// One time step of dt over all nodes. Each node iterates on its own (its
// neighbours enter only with their start-of-step values), so the nodes are
// iterated in sweeps, one iteration per sweep, which lets the processor
// overlap them. The outcome is that of going through the nodes one after
// the other: the first node in storage order that asks for a restart (or
// fails) decides, and nodes after it are not iterated further.
// Result NODE_DONE, NODE_RESTART with *dt lowered, or NODE_FAILED.
int _Step(const Heat_Model *m, Heat_Work *w, const Step_Gas &gas, double alpha, double *dt)
{
    int count = w->rule_count;
    for (int i = 0; i < count; ++i) {
        w->iterate[i] = w->theta_old[w->rules[i].node];
        w->iteration[i] = 0;
        w->pending[i] = i;
    }
    int first_event = w->rule_count, event = NODE_DONE;
    double event_dt = *dt;
    while (count > 0) {
        int next = 0;
        for (int p = 0; p < count; ++p) {
            int i = w->pending[p];
            if (i >= first_event)
                break; // pending stays in storage order
            double restart_dt = *dt;
            int status = _Iterate_Node(m, w, i, gas, alpha, *dt, &restart_dt);
            if (status == NODE_MORE) {
                w->pending[next++] = i;
            } else if (status != NODE_DONE) {
                first_event = i;
                event = status;
                event_dt = restart_dt;
                break;
            }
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
    Step_Gas gas{};
    gas.initial = m->initial_temperature;
    gas.initial4 = _Fourth_Power(gas.initial);
    _Start_Of_Step_Properties(m, w);
    for (;;) {
        double t1 = t + *dt;
        gas.fire = Heat_Gas_Temperature(m->fire_curve, m->initial_temperature, t1);
        gas.fire4 = _Fourth_Power(gas.fire);
        int status = _Step(m, w, gas, alpha, dt);
        if (status == NODE_FAILED)
            return 0;
        if (status == NODE_RESTART) {
            if (*dt < MIN_STEP)
                return 0;
            continue;
        }
        for (int i = 0; i < w->rule_count; ++i) {
            int k = w->rules[i].node;
            w->theta_old[k] = w->theta_new[k];
        }
        _Start_Of_Step_Properties(m, w);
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
    w->rules = (Heat_Node_Rule *)MEM_CALLOC(n, sizeof(Heat_Node_Rule));
    w->theta_old = (double *)MEM_CALLOC(n, sizeof(double));
    w->theta_new = (double *)MEM_CALLOC(n, sizeof(double));
    w->lambda = (double *)MEM_CALLOC(n, sizeof(double));
    w->rho_c = (double *)MEM_CALLOC(n, sizeof(double));
    w->limit = (double *)MEM_CALLOC(n, sizeof(double));
    w->iterate = (double *)MEM_CALLOC(n, sizeof(double));
    w->iteration = (int *)MEM_CALLOC(n, sizeof(int));
    w->pending = (int *)MEM_CALLOC(n, sizeof(int));
    if (!w->rules || !w->theta_old || !w->theta_new || !w->lambda || !w->rho_c || !w->limit ||
        !w->iterate || !w->iteration || !w->pending)
        return 0;
    w->rule_count = Heat_Node_Rules(&w->mesh, m->exposed_faces, w->rules);
    w->stability = _Stability(w->mesh);
    w->lowest = std::min(0.0, m->initial_temperature);
    for (size_t k = 0; k < n; ++k)
        w->theta_old[k] = w->theta_new[k] = m->initial_temperature;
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
