// heat_solver.h - the transient temperature field of a concrete section
// exposed to a nominal fire on chosen faces: an explicit finite-difference
// solution on a grid of nodes with conduction between neighbours and
// convection and radiation at the exposed faces (EN 1992-1-2, 4.2.2 and
// Annex A; EN 1991-1-2, 3.1 for the heat flux).
//
// Per time step every node in the section gets its new temperature from
// the start-of-step temperatures of its neighbours; its own properties are
// iterated at the mean of its start and new temperature:
//   theta_new = theta_i - 600000 dt (sum_links lambda_ij (theta_i - theta_j)
//               L/d + sum_faces q s 0.01) / (rho c_p f dy dz)
// (dt in min, lengths in cm, lambda_ij the harmonic mean of the two nodes'
// conductivities), with the gas flux q = alpha_c (theta* - theta_g) +
// eps 5.6704e-8 ((theta* + 273.15)^4 - (theta_g + 273.15)^4). The step dt
// starts at 1 min and only falls: to min(dy^2, dz^2) 2.0833e-7 rho c_p /
// lambda whenever a node needs it, and by 0.9 when a node's iteration
// swings back; either restarts the step. The run ends with the first step
// that reaches the duration + 0.001 min.
#pragma once

#include "stbnch/heat_model.h"

// Computes the field of the model after its duration into model->grid.
// Result 1 done (grid state 3 with the nodes, spacings and last time step);
// 0 failed: a division count 0 (at once), an input that Heat_Check_Model
// refuses, a grid above HEAT_MAX_NODES, an estimated run above
// Heat_Update_Budget node updates (these three with a message, no
// storage taken), no storage, a time step below 0.0001 min or a temperature
// that falls below the lower of 0 and the initial temperature; -1 cancelled
// by the user (Escape and "yes"). After 0 or -1 the grid is empty. While it
// runs the busy box shows the progress "Temperaturprofil .. %.0f min" at
// each whole minute passed, when the user is asked on Escape whether to
// cancel, and "Temperaturprofil fertig" at the end.
// A duration of -0.001 or less gives the uniform initial field with a time
// step of 1. A rectangle with neither top nor bottom exposed is computed on
// its three lowest rows and the result copied upwards.
int Heat_Solve_Temperature_Field(Heat_Model *model);

// The node updates a run of the model is expected to need at most (from the
// smallest stable time step its materials allow), as the solver compares
// them with Heat_Update_Budget before it starts; in *spacing_y (may be null)
// the grid's spacing across (cm). -1 when the solver would refuse the model
// before that: a division count 0, an input Heat_Check_Model refuses, or a
// grid that cannot be sized (Heat_Mesh_Size). The model is not changed.
double Heat_Run_Estimate(const Heat_Model *model, double *spacing_y);

// Why the last run of the solver was refused before it started, or stopped
// for its budget (the text of its message: "Rechenaufwand zu groß ...",
// "Rasterabstand unter 0.01 cm", an input Heat_Check_Model names); null
// when it was not, and after Heat_Clear_Refusal. A caller that says the
// reason (refresh mode shows no message) clears it before the fire check
// and asks after it.
const char *Heat_Refusal();
void Heat_Clear_Refusal();
