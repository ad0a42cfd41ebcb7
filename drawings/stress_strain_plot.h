// stress_strain_plot.h - the stress-strain line of a material as an XY plot
// ("#SHOWXYPLOT") of the output list: the design and service laws of
// concrete and reinforcing steel at normal temperature, and the laws of
// concrete and steel at an elevated temperature in the fire design.
//
// Each writer samples the law on 101 strains (index 50 is the origin, the
// law's break strains are put into the grid), mirrors the curve into the
// negative strain range and writes the 100 segments between neighbouring
// points as one plot. The block, line by line (numbers in printf notation):
//
//   "#SHOWXYPLOT"
//   "0 1 0" and one title line, or "0 0 0"        title group
//   "0 %.2lf %.2lf %.2lf"                          frame: 2.00, width, height (cm)
//   "%d %lf %lf"                                   x axis: 100 segments, x range
//   100 x "-1 %lf -1 %lf"                          x at the start and end of a segment
//   "%d %d"                                        x-axis code (512 or 64) and 1
//   "0 c1 c2" and c1 + c2 lines                    axis texts and value lines
//   "%d %d %lf %lf"                                y axis: curve code 60, 1 curve, y range
//   "0 0 0" and "0"                                caption group of the curve
//   100 x "%lf %lf"                                y at the start and end of a segment
//
// The block has no end line: a reader counts its lines. Both writers close
// the open text block first (Vev_End_Text) and move the position up by
// 0.5 cm after a written block. No state survives a call.
#pragma once

#include <cstdio>

struct Section_Model;

// Kinds of Vev_Stress_Strain_Plot.
enum Stress_Strain_Kind {
    STRESS_STRAIN_ULTIMATE = 0, // concrete, parabola-rectangle law with f_cd
    STRESS_STRAIN_SERVICE = 1,  // concrete, the service law of the model
    STRESS_STRAIN_STEEL = 2     // reinforcing steel of one face
};

// Writes the stress-strain line of a law of the material values of `mat`
// (the model, or a caller's copy of it with adjusted values):
//   kind 0   parabola-rectangle law (EN 1992-1-1, 3.1.7) with f_cd, eps_c2,
//            eps_cu2 and n_c2;
//   kind 1   the service law sls_law: 0 parabola-rectangle with f_ck,
//            1 nonlinear law of 3.1.5 with f_cm, E_cm, eps_c1 and eps_cu1,
//            2 bilinear through (eps_c3, f_ck) to eps_cu3, 3 bilinear with
//            E = E_s / alpha_e of entry `steel` up to f_ck and eps_cu3;
//            with creep_on and phi > 0.001 its strains stretched by 1 + phi,
//            with creep_on and eps_cs < -0.001 shifted by eps_cs, with
//            concrete_tension a tension branch up to f_ct_service;
//   kind 2   the steel of face `steel` (0 or 1): linear with E_s up to f_yd,
//            then hardening to f_td at eps_uk.
// Strains in per mille (the model keeps compression negative; magnitudes
// are used), stresses in N/mm2. size1 and size2 are the plot's width and
// height in cm (the callers pass 6.5 and 2.5).
//   largest  in/out, may be null: the x range of the plot is the larger of
//            the law's end strain and *largest (negative counts as 0); the
//            range used is stored back. Callers that put two plots side by
//            side first call without a stream for both with one place.
//   title    "Spannungsdehnungslinie <title>" above the plot; null: none.
//   label    kind 2 only: "<label>:" above the axis texts; null: none.
// Returns 1 when a block was written; 0 without a stream (only *largest is
// worked out), for a null model, a kind outside 0 ... 2 or a steel entry
// outside 0 ... 1, when the largest stress is below 0.001 N/mm2, or when a
// sampled value is not finite (zero or unusable material values). With a
// stream the open text block is closed in every case but a bad argument.
int Vev_Stress_Strain_Plot(FILE *stream, double size1, double size2, const Section_Model *mat,
                           int steel, int kind, double *largest, const char *title,
                           const char *label);

// Entries of a hot-law record: the law of concrete (first record) or of one
// reinforcement layer or group at one temperature, as the fire check leaves
// it. Stresses in N/mm2, strains as ratios (not per mille).
enum Hot_Law_Entry {
    HOT_LAW_TEMPERATURE = 0, // degrees C
    HOT_LAW_MODULUS = 1,     // E
    HOT_LAW_PROPORTIONAL = 2, // f_p, proportional limit
    HOT_LAW_STRENGTH = 3,    // f_c,theta (kept negative) or f_sy,theta
    HOT_LAW_OFFSET = 4,      // compression offset of the steel, a stress <= 0
    HOT_LAW_SHIFT = 5,       // strain shift
    HOT_LAW_EPS_P = 6,       // eps_p (concrete: curvature, 1/m)
    HOT_LAW_EPS_1 = 7,       // eps_c1,theta or eps_sy,theta
    HOT_LAW_EPS_T = 8,       // eps_st,theta (concrete: angle, radians)
    HOT_LAW_EPS_U = 9,       // eps_cu1,theta or eps_su,theta
    HOT_LAW_EXPONENT = 20,   // exponent n of HOT_CONCRETE_PARABOLA (2 when not above 0)
    HOT_LAW_SIZE = 74        // doubles of one record
};

// Kinds of Vev_Stress_Strain_Plot_Hot.
enum Hot_Stress_Strain_Kind {
    HOT_CONCRETE = 0,          // EN 1992-1-2, 3.2.2.1
    HOT_CONCRETE_PARABOLA = 1, // parabola-rectangle law (EN 1992-1-1, 3.1.7): eps_1 eps_c2, eps_u eps_cu2
    HOT_STEEL = 2,             // EN 1992-1-2, 3.2.3 and Table 3.2a
    HOT_STEEL_BILINEAR = 3     // elastic-plastic law
};

// Writes the stress-strain line of the hot-law record `law` (entries 1 ... 9
// read, and the exponent for HOT_CONCRETE_PARABOLA; magnitudes of the strength and the strains are used, the concrete's
// record keeping its strength negative). The x range is 1000 eps_u each
// way, the x values are per mille, shifted by 1000 times the strain shift.
// `unused` is passed by the callers and not read. axis_flag 0 writes the
// x-axis code 512, any other value 64. Returns 1 when a block was written;
// 0 without a stream, for a null record, a kind outside 0 ... 3, a curve
// without stress (largest stress below 0.001) or a value that is not finite.
int Vev_Stress_Strain_Plot_Hot(FILE *stream, double size1, double size2, const double *law,
                               int kind, double unused, const char *title, int axis_flag);
