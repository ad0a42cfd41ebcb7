// brand_fire_record.h - one fire situation of one cross-section: the input
// of the fire check (shape, exposure, fire, concrete and computing options),
// the temperature profile it obtains and the results of the simplified
// methods of EN 1992-1-2, Annex B (zone method B.2, isotherm method B.1).
//
// Lengths of the record and of its cells are in cm, temperatures in degrees
// C, times in minutes. The callers keep one record each as a global, clear
// it with Brand_Init_Fire_Record, fill the input, call Brand_Fire_Check
// (stbnch/brand_fire_check.h) and read the results; the temperature-profile
// store (stbem/dru_brand_store.h) keeps up to 100 records of this type.
#pragma once

#include "stbnch/heat_grid.h"

// Section shapes (Fire_Record::kind).
enum {
    FIRE_RECTANGLE = 0,
    FIRE_CIRCLE = 1,  // circle or ring
    FIRE_T_SECTION = 2, // flange at the top
    FIRE_I_SECTION = 3, // top and bottom flange
};

// Exposed faces (Fire_Record::exposed_faces and the heat frame): the bits of
// the temperature grid's face marks.
enum {
    FIRE_FACE_LEFT = HEAT_FACE_LEFT,     // y = 0
    FIRE_FACE_RIGHT = HEAT_FACE_RIGHT,
    FIRE_FACE_TOP = HEAT_FACE_TOP,
    FIRE_FACE_BOTTOM = HEAT_FACE_BOTTOM, // z = 0
    FIRE_FACES_ALL = 15,
};

// Parts of a T- or I-section (Fire_Record::parts).
enum {
    FIRE_PART_WEB = 0,
    FIRE_PART_TOP_FLANGE = 1,    // the flange of a T-section
    FIRE_PART_BOTTOM_FLANGE = 2, // an I-section's
    FIRE_PART_COUNT = 3,
};

// One part of a T- or I-section reduced by the zone method (EN 1992-1-2,
// B.2) or the isotherm method (B.1) on its own: the web as a wall heated on
// its sides (w = half its width), a flange through its own thickness (w =
// the thickness when one face is heated, half of it when both are). Faces
// in the section's frame. The isotherm method leaves k_mean and theta_mean
// at 0.
struct Fire_Part_Result {
    int present;       // 1 the section has this part
    int faces;         // its heated faces (FIRE_FACE_* bits of the section)
    double w;          // zone width, cm
    double k_mean;     // k_c,m of its zones
    double theta_mean; // temperature of k_c,m, degrees C
    double theta_M;    // temperature at its point M, degrees C
    double k_M;        // k_c(theta_M)
    double edge_zone;  // a_z of its heated faces, cm (0 when none is heated): the
                       // ineffective zone, or the depth of the critical isotherm
    // An I-section's bottom flange heated from below, isotherm method: under
    // the web the flange and the web are one part heated from below only
    // (the flange's top face is the web's foot there); the depth of the
    // critical isotherm at the soffit on the web's line, measured up to the
    // web's mid-height (w), in place of the flange's own depth there.
    int under_web;     // 1 when measured
    double under_web_w, under_web_zone; // cm
};

struct Fire_Record {
    // --- input ----------------------------------------------------------------
    int kind;               // FIRE_RECTANGLE .. FIRE_I_SECTION
    int exposed_faces;      // FIRE_FACE_* bits of the section
    int duration;           // fire duration, min
    int zone_count;         // zones n of the zone method; below 3 raised to 3
    int member_kind;        // 0 beam or slab, otherwise column or wall
    int aggregate;          // 0 siliceous, 1 calcareous, 2 lightweight concrete
    int steel_cold_worked;  // 0 hot-rolled, 1 cold-worked (read by the callers)
    int upper_conductivity; // non-zero: upper limit of the conductivity
    int table_set;          // 0 EN 1992-1-2 Table 3.1, 1 its alternative set, 2 simplified curve
    int accuracy;           // grid density 0 low, 1 medium, 2 high (others count as 2)
    int method;             // 0 zone method, 1 isotherm method, 2 and 3 zone method variants
    int reference_choice;   // which temperature becomes the reference temperature
    int fire_curve;         // 0 standard, 1 external, 2 hydrocarbon, 3 tunnel
    double dim[6];          // section dimensions, cm (see below)
    double density;         // kg/m3
    double convection;      // W/(m2 K), 0 automatic
    double emissivity;      // of the concrete surface
    double moisture;        // initial moisture content, % by weight
    double critical_temperature; // isotherm method, degrees C
    int steel_class;        // 1 class X (Table 3.2b), otherwise class N (read by the callers)
    int conductivity_mode;  // 1 the limit of upper_conductivity, else interpolated
    int hsc_class;          // high-strength class of EN 1992-1-2 Table 6.1N: 0 normal, 1..3
    double conductivity_factor; // 0 lower .. 1 upper conductivity limit
    double hsc_section_factor;  // k of EN 1992-1-2, 6.4.2.1 (3) for the isotherm method
    // --- the temperature profile ------------------------------------------------
    Temperature_Grid grid; // state -1 before the check: any stored profile key matches
    // --- results --------------------------------------------------------------
    double edge_zone;          // a_z, depth of the ineffective edge zone, cm
    double k_mean;             // k_c,m, mean reduction factor of the zones
    double theta_mean;         // temperature of k_c,m, degrees C
    double *zone_temperatures; // n mean zone temperatures (owned)
    double *zone_factors;      // n zone reduction factors (owned)
    double point_m_y, point_m_z;     // point M in the heat frame, cm
    double point_m_temperature;      // degrees C
    double point_m_factor;           // k_c(theta_M)
    double reference_temperature;    // of the concrete law at temperature, degrees C
    double reference_factor;         // k_c at the reference temperature
    Fire_Part_Result parts[FIRE_PART_COUNT]; // T- and I-sections
};

// dim by kind:
//   rectangle    b, h
//   circle       inner radius r_i (0 for a solid circle), outer radius r_o
//   T-section    web width b_w, total height h, flange width b_f, flange thickness h_f
//   I-section    b_w, h, top flange width, top flange thickness h_fo, bottom
//                flange width, bottom flange thickness h_fu

// Sets every input and result field to 0 and releases the cells (the grid
// cleared with Heat_Free_Grid) and both zone arrays. A null record is
// accepted.
void Brand_Init_Fire_Record(Fire_Record *record);

// Releases the cells (the grid cleared) and both zone arrays and sets the
// results edge_zone .. parts to 0; the input stays. A null
// record is accepted.
void Brand_Free_Fire_Record(Fire_Record *record);
