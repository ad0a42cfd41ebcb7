// calc_15_section_internal.h - the state of one run of the section
// calculation and the stage routines that share it. Only the stbnch files
// of the section calculation include this header.
#pragma once

#include "engine/strip_design.h"
#include "stbnch/calc_15_section.h"

// Values of a confined circular column under DIN 1045 (7.88), 18.3.
struct Calc15_Confinement {
    int active;          // 1 when the relief applies to the rows
    double core_depth;   // d_k, diameter of the confined core [m]
    double core_area;    // A_k [m2]
    double kappa;        // kappa = 0.05 (30 - lambda) gamma_k
};

// One run of Calc15_Calculate_Section.
struct Calc15_Run {
    Calc15_Block *block;
    Strip_Section *section;
    Strip_Design_Result *design; // owned by the run
    int sub_rows;
    int positions;
    int n_dir;                   // reinforcement directions: positions / 2
    bool eurocode_family;        // the eurocode or the bridge flag of the material set
    bool new_code;               // not the old DIN 1045 (7.88)
    bool oenorm;
    bool recommended_annex;      // eurocode family with the annex record's first field 0
    int robustness;              // robustness mode r (0 none, 1, 2, 3)
    bool robustness_rows;        // the last `positions` rows are robustness rows
    int regular_count;           // rows before the first robustness row
    double h_e;                  // effective depth [cm] (circle: diameter)
    double b_e;                  // effective width [cm]
    double eps_c2_entry;         // eps_c2 of the section at entry
    int n_bars;                  // bars in CALC15_LAYER_DEPTH / _AREA
    double bar_area[2];          // the row's bottom (outer) and top (inner) reinforcement [cm2]
    Calc15_Confinement confinement;
    struct Calc15_Hot_Run *hot;  // the hot design's section of a hot safety check or strain state, else null
};

// Whether row i of the bending list is one of the robustness rows that the
// driver appended behind the regular rows.
inline bool Calc15_Robustness_Row(const Calc15_Run *run, int i)
{
    return run->robustness_rows && i >= run->regular_count;
}

// Strains and resultant depths of one analysed row, handed to the evaluation.
struct Calc15_Row_State {
    double eps_top;            // edge strains [per mille]
    double eps_bottom;
    double eps_bar_top;        // design: strains at the top and bottom bar [per mille]
    double eps_bar_bottom;
    double bar_max;            // check and strain state: over all bars [per mille]
    double bar_min;
    double depth_tension;      // design: tension resultant below the top fibre [m]; < 0 none
    double depth_compression;  // concrete resultant below the top fibre [m]
    bool design;               // a reinforcement design (not a check or strain state)
};

// The stored section values: I x 0.0001 (I in cm4) and the centroid depth
// z_c [cm], the first two doubles of plate_reserve.
inline double &Calc15_Section_Inertia(Calc15_Block *b) { return b->plate_reserve[0]; }
inline double &Calc15_Section_Centroid(Calc15_Block *b) { return b->plate_reserve[1]; }
inline double Calc15_Section_Inertia(const Calc15_Block *b) { return b->plate_reserve[0]; }
inline double Calc15_Section_Centroid(const Calc15_Block *b) { return b->plate_reserve[1]; }

// calc_15_section_values.cpp
void Calc15_Set_Section_Values(Calc15_Run *run);
void Calc15_Robustness_Moments(Calc15_Run *run);

// calc_15_bars.cpp
int Calc15_Row_Direction(const Calc15_Run *run, int row);
void Calc15_Row_Distances(const Calc15_Run *run, int row, double *a_top, double *a_bottom);
void Calc15_Row_Positions(const Calc15_Run *run, int row, int *p_bottom, int *p_top);
void Calc15_Place_Bars(Calc15_Run *run, int row, double area_bottom_cm2, double area_top_cm2);
void Calc15_Bars_M2(const Calc15_Run *run, double *areas_m2);
int Calc15_Bar_Strain_Range(const Calc15_Run *run, double eps_top, double eps_bottom, double *bar_max,
                            double *bar_min);

// calc_15_confinement.cpp
void Calc15_Confinement_Values(Calc15_Run *run);
double Calc15_Confinement_Relief(const Calc15_Run *run, const Calc15_Combination_Row *row, double f2);

// calc_15_design_rows.cpp
void Calc15_Design_Rows(Calc15_Run *run);

void Calc15_Fail_Row(Calc15_Result_Row *row);

// calc_15_row_eval.cpp
void Calc15_Evaluate_Row(Calc15_Run *run, int i, const Calc15_Row_State *state);
void Calc15_Eccentricity_Marks(const Calc15_Run *run, Calc15_Result_Row *row);

// calc_15_hot_rows.cpp: the safety check and the strain state with the
// section strength of the fire design (block->hot_design on), on the
// section of the hot design with its laws (calc_15_hot_section.h) in the
// general section engine that designed it.
//
// A state of the hot section: its strain plane [fractions] at the strip
// section's top and bottom face (depth 0 and height, the whole section's
// faces, on which the bars lie at CALC15_LAYER_DEPTH), and at the top and
// bottom faces of the reduced section, the edges of the hot section's
// concrete.
struct Calc15_Hot_State {
    double top, bottom;
    double edge_top, edge_bottom;
};
// Builds the hot section into run->hot (made current in the engine, the
// forces about its origin, the whole section's centroid); false when it
// cannot be built (nothing left open). Nothing is built (true, run->hot
// null) unless the block asks for it for a safety check or strain state.
bool Calc15_Open_Hot_Run(Calc15_Run *run);
void Calc15_Close_Hot_Run(Calc15_Run *run);
// The largest load factor of (n, m) [kN, kNm] that an admissible state of
// the hot section carries with the row's reinforcement (run->bar_area),
// and that state; false when the engine finds none.
bool Calc15_Hot_Load_Factor(Calc15_Run *run, double n, double m, double *load, Calc15_Hot_State *state);
// The state of the hot section in equilibrium with (n, m) on its loading
// path; false when none carries them.
bool Calc15_Hot_Strain_State(Calc15_Run *run, double n, double m, Calc15_Hot_State *state);
// The stress-strain diagrams of the hot section's concrete and bottom
// (outer) steel into the diagram list, once per calculation.
void Calc15_Hot_Diagrams(Calc15_Run *run);

// calc_15_minimum.cpp
void Calc15_Minimum_Reinforcement(Calc15_Run *run, int i);
void Calc15_Envelope_Row(Calc15_Run *run, int i);
void Calc15_Select_Robustness_Rows(Calc15_Run *run);
void Calc15_Robustness_Envelope(Calc15_Run *run);

// calc_15_shear.cpp: shear and torsion of every regular design row
// (calc_kind 0 with shear_switch on), the row's shear group and bits, the
// longitudinal raise and the block's shear summary.
void Calc15_Shear_Stage(Calc15_Run *run);

// calc_15_totals.cpp
void Calc15_Service_Checks(Calc15_Run *run);
bool Calc15_Totals(Calc15_Run *run);
void Calc15_Tightness_Depths(Calc15_Run *run);
