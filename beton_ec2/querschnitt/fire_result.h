// fire_result.h - the fire result of the hot design in the section model
// (its run block, Run_Block): the hot-law records of the concrete and of
// the two reinforcement groups, the temperature cells, the zone values and
// the bar points of the temperature profile, and the scalar values of the
// fire part; written by the result transfer of the uniaxial fire design,
// read by the hot material data of the safety check and the strain state.
//
// Hot-law records (groups[0] the concrete, groups[1 + i] reinforcement
// group i), indexed as drawings/stress_strain_plot.h names them:
// temperature [deg C], modulus, proportional limit (concrete: its tensile
// strength), strength (concrete: negative), compression offset, strain
// shift (the thermal pre-strain), eps_p (concrete: curvature of the
// pre-strain [1/m]), eps_1, eps_t (concrete: direction of the curvature),
// eps_u; from entry 10 on the temperatures of the group's bars. Stresses
// N/mm2, strains as fractions.
#pragma once

struct Section_Model;
struct Temperature_Cell;
struct Fire_Point;

// Records and owned arrays of the run block.
enum {
    RUN_GROUP_CONCRETE = 0,      // groups[0]; reinforcement group i is groups[1 + i]
    RUN_GROUP_BAR_FIRST = 10,    // first bar temperature of a group record
    RUN_COUNT_CELLS = 0,         // counts[]: temperature cells,
    RUN_COUNT_ZONES = 1,         //   entries of each zone array,
    RUN_COUNT_BARS = 2,          //   bar points
    RUN_ARRAY_CELLS = 0,         // arrays[]: Temperature_Cell records,
    RUN_ARRAY_ZONE_TEMPERATURES = 1, // doubles per zone (the fire record's two zone arrays)
    RUN_ARRAY_ZONE_FACTORS = 2,
    RUN_ARRAY_BARS = 3           //   Fire_Point records
};

// The scalar values of the fire part in values[] (deg C, cm, min).
enum Run_Fire_Value {
    RUN_FIRE_ROTATION = 0,             // rotation of the temperature profile [deg]
    RUN_FIRE_CELL_DX = 1,              // cell size dx, dy [cm]
    RUN_FIRE_CELL_DY = 2,
    RUN_FIRE_TIME_STEP = 3,            // smallest time step [min]
    RUN_FIRE_ZONE_TOP = 4,             // damaged zones: top, bottom, sides [cm]
    RUN_FIRE_ZONE_BOTTOM = 5,
    RUN_FIRE_ZONE_SIDE = 6,
    RUN_FIRE_ZONE_REDUCTION = 7,       // reduction factor of the zone method,
    RUN_FIRE_ZONE_REDUCTION_TEMP = 8,  //   and its temperature
    RUN_FIRE_CENTRE_Y = 9,             // centre point of the zone method [cm]
    RUN_FIRE_CENTRE_Z = 10,
    RUN_FIRE_CENTRE_TEMP = 11,         // temperature there, its reduction factor
    RUN_FIRE_CENTRE_FACTOR = 12,
    RUN_FIRE_CONCRETE_TEMP = 13,       // temperature of the concrete reduction
    RUN_FIRE_CONCRETE_VALUES = 14,     // 6: k_c, f_c,theta, E_c,theta, eps_1, eps_2, f_ct,theta
    RUN_FIRE_THERMAL = 20,             // 3: thermal strain (negated), curvature, direction
    RUN_FIRE_REDUCED_WIDTH = 23,       // reduced width and depth [cm]
    RUN_FIRE_REDUCED_DEPTH = 24,
    RUN_FIRE_BAR_TEMPS = 25,           // 2: outer (bottom) and inner (top) bars
    RUN_FIRE_STEEL_VALUES = 27,        // 16: per kind (k_s f_yk, k_p f_yk, k_E E_s, thermal
                                       //     strain) the four steel entries
    RUN_FIRE_PARTS = 43,               // 3 x RUN_FIRE_PART_SIZE: web, top flange, bottom flange
                                       //     of a T- or I-section (Run_Fire_Part_Value)
    RUN_FIRE_LOST = 67,                // 4: the dimension the damaged zones take to 0 or below
                                       //     (Hot_Section_Lost: dimension, part, size, taken)
    RUN_FIRE_PART_CONCRETE = 71,       // 3 x 5: the concrete each part designs with, per part the
                                       //     temperature, k_c, f_c,theta [N/mm2], eps_c1,theta and
                                       //     eps_cu1,theta [per mille]; 0 where the section takes one
    RUN_FIRE_UNDER_WEB = 86,           // 3: an I-section's web on its foot (isotherm method): 1 when
                                       //     measured, w and a_z of the soffit under the web [cm]
    RUN_FIRE_INSETS = 89,              // 8: what the hot design takes off the section [cm] (Run_Fire_Inset)
    RUN_FIRE_VALUE_COUNT = 97
};

// The section of the hot design: the depths its damaged zones (EN 1992-1-2,
// B.2) or the critical isotherm (B.1) take off each face, from
// RUN_FIRE_INSETS on. The standard section's faces as its list names them
// (left and right both the web's sides); the general rectangle's top,
// bottom, left and right face as the fire check heats them. A T's or I's
// flanges at their junction with the web and at their ends.
enum Run_Fire_Inset {
    RUN_INSET_TOP = 0,
    RUN_INSET_BOTTOM = 1, // a circle's outer face
    RUN_INSET_LEFT = 2,
    RUN_INSET_RIGHT = 3,
    RUN_INSET_TOP_JUNCTION = 4,
    RUN_INSET_TOP_ENDS = 5,
    RUN_INSET_BOTTOM_JUNCTION = 6,
    RUN_INSET_BOTTOM_ENDS = 7,
    RUN_INSET_COUNT = 8
};

// The values of one part of a T- or I-section reduced on its own heated
// faces, from RUN_FIRE_PARTS + part * RUN_FIRE_PART_SIZE.
enum Run_Fire_Part_Value {
    RUN_PART_PRESENT = 0, // 1 the section has the part
    RUN_PART_FACES = 1,   // its heated faces (bits 1 left, 2 right, 4 top, 8 bottom)
    RUN_PART_W = 2,       // zone width [cm]
    RUN_PART_K_MEAN = 3,  // k_c,m and its temperature
    RUN_PART_THETA_MEAN = 4,
    RUN_PART_THETA_M = 5, // temperature at its point M and k_c(theta_M)
    RUN_PART_K_M = 6,
    RUN_PART_EDGE_ZONE = 7, // a_z [cm]
    RUN_FIRE_PART_SIZE = 8
};

// Concrete at temperature. Stresses and moduli N/mm2 (f_c with the sign of
// a compressive stress), strains as fractions (compression negative),
// curvature 1/m, direction radians.
struct Hot_Concrete_Values {
    double theta;     // temperature [deg C]
    double e_c;       // E_c,theta
    double f_c;       // f_c,theta (negative)
    double f_ct;      // further value: tensile strength at temperature
    double eps_cv;    // thermal strain eps_cV,theta
    double curvature; // kappa_cV,theta
    double direction; // direction of the curvature
    double eps_c1;    // eps_c1,theta
    double eps_cu1;   // eps_cu1,theta
};

// One reinforcement layer at temperature (ten values of the group record).
struct Hot_Steel_Values {
    double theta;       // temperature [deg C]
    double e_s;         // E_s,theta
    double f_sp;        // proportional limit f_sp,theta
    double f_sy;        // f_sy,theta
    double compression; // value of the compression side
    double eps_sv;      // thermal strain (fraction)
    double eps_sp, eps_sy, eps_st, eps_su; // strains of the law (fractions)
};

// Copies the model's hot values: 1 when the hot design left them (the
// concrete record holds a modulus), 0 when none exist (the records are then
// zeroed). 0 for a null model.
int Model_Hot_Material(const Section_Model *model, Hot_Concrete_Values *concrete, Hot_Steel_Values steel[2]);

// Stores hot values into the model's records: the concrete and the first
// `groups` reinforcement groups (the uniaxial design two, a general section
// up to 63); bar temperatures and the other groups stay. Nothing for a
// null model or record.
void Set_Model_Hot_Material(Section_Model *model, const Hot_Concrete_Values *concrete,
                            const Hot_Steel_Values *steel, int groups);

// The single-bar temperatures that the layer records of the uniaxial fire
// design hold, counts[0] the bottom and counts[1] the top layer: the
// numbers of bars averaged per face, or, when both are 0, half of the
// computed bars each (the design then takes one bar per reinforcement
// group). The computed bars run bottom first, and neither layer counts
// bars beyond them.
void Fire_Layer_Bar_Counts(int average_bottom, int average_top, int bars, int counts[2]);

// The owned arrays of the run block, typed; null when there are none.
Temperature_Cell *Model_Fire_Cells(const Section_Model *model);
Fire_Point *Model_Fire_Bars(const Section_Model *model);
double *Model_Fire_Zone_Values(const Section_Model *model, int array);
