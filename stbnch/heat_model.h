// heat_model.h - the input of the temperature-field solver: the section
// shape and its dimensions, the grid divisions, the exposed faces, the
// material laws and the fire, with the grid of the last run.
//
// Units: dimensions in cm, time in minutes, temperatures in degrees C,
// density in kg/m3, convection in W/(m2 K).
//
// Shapes and dimensions d1..d6 (all parts centred on the vertical axis of
// the bounding box W x H):
//   0 rectangle      width, height                         W = d1, H = d2
//   1 circle / ring  outer diameter, inner diameter (0 solid)  W = H = d1
//   2 two parts      lower width, lower height, upper width, upper height
//                    W = larger width, H = d2 + d4
//   3 three parts    web width, web height, upper width, upper height,
//                    lower width, lower height           W = largest width,
//                    H = d4 + d2 + d6
// Exposed faces: bit 1 left (smallest y), 2 right, 4 top (largest z),
// 8 bottom (z = 0).
#pragma once

#include "stbnch/heat_grid.h"

// Limits of a run. A grid of more nodes than the temperature-profile store
// reads back is refused, as is a run longer than six hours of fire (the EN
// classes end at R 240) or one whose estimated node updates exceed the
// budget.
#define HEAT_MAX_DURATION 360.0 // minutes

// Node updates a run may take (estimated before it starts; a run that
// spends twice as many is stopped): 2e9, some two minutes of computing.
double Heat_Update_Budget();

// Sets the budget of node updates and returns the one set before. Tests
// lower it to run the fire check's coarser grids quickly, through
// Heat_Update_Budget_Scope, which puts the earlier budget back.
double Set_Heat_Update_Budget(double budget);

// The budget lowered (or raised) for the life of the object, the earlier
// one put back at its end.
class Heat_Update_Budget_Scope {
public:
    explicit Heat_Update_Budget_Scope(double budget) : kept_(Set_Heat_Update_Budget(budget)) {}
    ~Heat_Update_Budget_Scope() { Set_Heat_Update_Budget(kept_); }
    Heat_Update_Budget_Scope(const Heat_Update_Budget_Scope &) = delete;
    Heat_Update_Budget_Scope &operator=(const Heat_Update_Budget_Scope &) = delete;

private:
    double kept_;
};

struct Heat_Model {
    int shape;                  // 0..3, see above
    double dim[6];              // d1..d6, cm; shapes 2 and 3 may be widened by the solver
    int divisions_y;            // grid intervals across the width
    int divisions_z;            // grid intervals over the height
    int exposed_faces;          // bits 1, 2, 4, 8; the solver may set 15 for shape 3
    int upper_conductivity;     // with conductivity_mode 1: non-zero the upper limit
    int aggregate;              // 0 siliceous, 1 calcareous, 2 lightweight
    int earlier_rules;          // > 0 the earlier material laws, density constant
    double moisture;            // % by weight, 0..3
    double duration;            // minutes, at most HEAT_MAX_DURATION
    double initial_temperature; // degrees C, also the base of the fire curve
    double density;             // kg/m3 at 20 degrees C
    double convection;          // W/(m2 K), 0..200; below 0.1 the curve's default
    double emissivity;          // of the concrete surface, (0, 1]
    int fire_curve;             // 0 standard, 1 external, 2 hydrocarbon, 3 tunnel
    int conductivity_mode;      // 1 the limit named by upper_conductivity, else interpolated
    double conductivity_factor; // 0 lower .. 1 upper limit
    Temperature_Grid grid;      // result of the last run
};

// The solver's one model, filled by the fire check before each run.
extern Heat_Model HEAT_MODEL;

// Defaults: shape 0, all six dimensions, both division counts and the faces
// 0, moisture 1.5, duration 30, initial temperature 20, density 2300,
// convection 0, emissivity 0.7, fire curve 0, conductivity mode 0 and
// factor 0; the grid's cells are released and the grid cleared.
// upper_conductivity, aggregate and earlier_rules are left as they are.
void Heat_Init_Model(Heat_Model *model);

// Checks the input before a run: the shape 0..3, its dimensions finite and
// above 0.01 cm (a ring's inner diameter 0 or more and below the outer one),
// both division counts at least 1, the aggregate 0..2, moisture 0..3 %, the
// conductivity factor 0..1, the emissivity above 0 and at most 1, the
// convection 0..200, the density above 0, a finite initial temperature and
// a duration not above HEAT_MAX_DURATION. Result null when the model can be
// run, else a short German text naming the faulty input.
const char *Heat_Check_Model(const Heat_Model *model);
