// dwqb_run.h - the run state of one thin-walled calculation and the working
// fields of nodes and walls that its centre-line steps share.
//
// Set at the start of every calculation and read by its steps; the values
// stay until the next calculation.
#pragma once

// Switches copied from DWQB_FLAGS (and DWQB_ZIRURI_ENABLED) at the start.
extern int DWQB_RUN_RECTANGLES;  // second moments of the walls' rectangles
extern int DWQB_RUN_STRESS_MODEL; // the outline method runs

// Totals of the centre-line method: area and centroid of the walls as lines
// of their mean thickness (the centroid is (0, 0) for a zero area).
struct Dwqb_Run_Totals {
    double A;
    double zs;
    double ys;
};
extern Dwqb_Run_Totals DWQB_RUN_TOTALS;

// Thin-line centroidal second moments of the last centre-line calculation
// (integrals of z2, y2, yz), whatever the wall-rectangle switch and the
// given values say, and its warping constant about the shear centre.
extern double DWQB_LINE_IY;
extern double DWQB_LINE_IZ;
extern double DWQB_LINE_IYZ;
extern double DWQB_LINE_IW;

// Working fields of a node in the centre-line method.
enum {
    DWQB_NW_XI = 0,     // work[0]: coordinate along principal axis 1 from the centroid
    DWQB_NW_ETA = 1,    // work[1]: coordinate along principal axis 2
    DWQB_NW_S_OMEGA = 2, // work[2]: accumulated sectorial static moment
    DWQB_NW_OMEGA = 3,  // work[3]: unit warping ordinate
    DWQB_NW2_DY = 0,    // work2[0]: y - ys
    DWQB_NW2_DZ = 1,    // work2[1]: z - zs
    DWQB_NW2_S_Z = 2,   // work2[2]: accumulated static moment of z
    DWQB_NW2_S_Y = 3    // work2[3]: accumulated static moment of y
};

// Working fields of a wall in the centre-line method. The mark is
// work_int[0] (also the plate-element number).
enum {
    DWQB_LW_AREA = 0,    // work[0]: t_m L
    DWQB_LW_LENGTH = 1,  // work[1]: chord length
    DWQB_LW_OMEGA_A = 4, // work[4]: unit warping ordinate at the start node
    DWQB_LW_OMEGA_E = 5, // work[5]: at the end node
    DWQB_LW_Q_T = 6      // work[6]: torsional shear flow per unit torque
};

// The five arrays of the integration block, 11 stations each from the start
// node (fraction 0) to the end node (fraction 1).
constexpr int DWQB_STATIONS = 11;
enum {
    DWQB_LB_S_Z = 0,     // static moment of z, along the wall from start to end
    DWQB_LB_S_Y = 11,    // static moment of y
    DWQB_LB_Q1 = 22,     // unit shear flow of the first shear force (z direction)
    DWQB_LB_Q2 = 33,     // unit shear flow of the second shear force (y direction)
    DWQB_LB_Q_OMEGA = 44 // warping shear flow (sectorial static moment over the warping constant)
};
