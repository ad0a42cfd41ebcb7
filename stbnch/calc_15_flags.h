// calc_15_flags.h - the bits of a design row's flag words (Calc15_Result_Row
// flags and flags_2) that the section calculation sets, and the mask of the
// bits that turn the whole calculation into a failure.
#pragma once

// Bits of Calc15_Result_Row::flags.
constexpr int CALC15_XD_AT_LIMIT = 0x1;            // x/d equals the limit of the material set
constexpr int CALC15_MINIMUM_RAISED = 0x4;         // a minimum raised the areas, or robustness row
constexpr int CALC15_RATIO_EXCEEDED = 0x8;         // reinforcement ratio above max_ratio (failure)
constexpr int CALC15_FACTOR_GIVEN = 0x10;          // old DIN 1045: factor_1 was given
constexpr int CALC15_COMPRESSION_FACE_LARGER = 0x20; // compression-face area above the tension-face area
constexpr int CALC15_ANALYSIS_FAILED = 0x40;       // the analysis of the row failed (failure)
constexpr int CALC15_ZERO_LINE_BEYOND = 0x80;      // unreinforced: zero line beyond the centroid
constexpr int CALC15_LOAD_FACTOR_LOW = 0x200;      // safety check: load factor below 0.995 (failure)
constexpr int CALC15_SYMMETRIC_FALLBACK = 0x400;   // symmetric design from the general design
constexpr int CALC15_NOT_SETTLED = 0x800;          // safety factor not settled in 10 passes (failure)
constexpr int CALC15_NO_BASE_LAYERS = 0x80000;     // design_mode 2 without base layers
constexpr int CALC15_CENTRIC_EPS_C2 = 0x100000;    // centric compression: eps_c2 of -2.2 per mille
constexpr int CALC15_COLUMN_MINIMUM = 0x200000;    // a column or wall minimum raised an area
constexpr int CALC15_NO_COMPRESSION_ZONE = 0x400000; // lever arm from the elastic section
constexpr int CALC15_SMALL_ECC_DESIGN = 0x4000002; // design: compression below ECCENTRICITY_LIMIT
constexpr int CALC15_SMALL_ECC_COMPRESSION = 0x4000000; // compression below ECCENTRICITY_LIMIT
constexpr int CALC15_SMALL_ECC_TENSION = 0x20000000; // tension below TENSION_ECC_LIMIT
constexpr int CALC15_WIDTH_OUTSIDE_BARS = 0x40000000; // circle: width depth outside the bar zone

// Bits of flags that the shear design sets (the failure test reads the
// first two).
constexpr int CALC15_SHEAR_FAILED = 0x1000;        // V_Rd,max exceeded: no link design
constexpr int CALC15_TORSION_FAILED = 0x2000;      // torsion not designed or failed
constexpr int CALC15_SHEAR_MIN_LINKS = 0x4000;     // the minimum links govern
constexpr int CALC15_SHEAR_TENSION_STRUT = 0x8000; // axial tension: strut angle of tension members
constexpr int CALC15_TORSION_NOT_NEEDED = 0x10000; // torsion needs no torsion reinforcement
constexpr int CALC15_SHEAR_INTERACTION = 0x20000;  // shear-torsion interaction exceeded
constexpr int CALC15_SHEAR_AREA_RAISED = 0x800000; // the longitudinal rule raised an area of the row
constexpr int CALC15_SHEAR_SLAB_MIN_LINKS = 0x1000000; // slab rules of the minimum links
constexpr int CALC15_SHEAR_SKIPPED = 0x2000000;    // no shear design: the bending row failed
constexpr int CALC15_SHEAR_LONG_RAISED = 0x10000000; // longitudinal reinforcement instead of links
constexpr int CALC15_JOINT_WITHOUT_LINKS = static_cast<int>(0x80000000u); // joint: member without links

// Bits of Calc15_Result_Row::flags_2.
constexpr int CALC15_FIRE_RAISED = 0x1;            // the load-level design in fire raised the areas
constexpr int CALC15_COMPRESSION_MEMBER = 0x800;   // compression below ten times ECCENTRICITY_LIMIT
constexpr int CALC15_MIN_ECCENTRICITY = 0x2000;    // the minimum eccentricity was applied
constexpr int CALC15_MINIMUM_WITHOUT_MOMENT = 0x4000; // robustness row of (9.1N): its area does not
                                                     // depend on its moment, which only picks the face

// Bits of flags_2 that the shear design sets.
constexpr int CALC15_JOINT_STRUT_FACTOR = 0x4;     // joint: strut-angle factor below 0.995
constexpr int CALC15_SHEAR_UNCRACKED_REDUCED = 0x8; // uncracked section, reduced to its compression zone
constexpr int CALC15_TORSION_UNREINFORCED = 0x10;  // torsion of an uncracked section without reinforcement
constexpr int CALC15_SHEAR_UNCRACKED = 0x20;       // section uncracked in bending
constexpr int CALC15_SHEAR_VMIN = 0x40;            // v_min governs V_Rd,c
constexpr int CALC15_SHEAR_THETA_RAISED = 0x80;    // strut angle raised so that V_Ed <= V_Rd,max
constexpr int CALC15_SHEAR_VRDMAX_RAISED = 0x100;  // V_Rd,max raised for the provided links
constexpr int CALC15_JOINT_VRDIMAX_LIMIT = 0x200;  // joint: v_Rdi,max limited by V_Rd,max
constexpr int CALC15_SHEAR_ELASTIC_LEVER = 0x400;  // no compression zone: lever arm of the elastic section
constexpr int CALC15_JOINT_TENSION_NOTE = 0x1000;  // joint in tension: suspension links to be found apart
constexpr int CALC15_SHEAR_UPPER_BOUND = 0x8000;   // with CALC15_SHEAR_FAILED: V_Ed above 0.5 nu b_w d f_cd
                                                   // (EN 1992-1-1, 6.2.2 (6)), the bound that v_rd_max holds

// Failure bits of flags: 0x8, 0x40, 0x200 and 0x800.
constexpr int CALC15_FAILURE_MASK = 0xB48;
