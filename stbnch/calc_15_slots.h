// calc_15_slots.h - what the numbered setting groups of the uniaxial check
// block (Calc15_Block) hold: the slots of the shear, joint, fire and
// fatigue groups that the engine set-up of the calculation run fills and
// the check driver, the shear hand-over and the fire design read. Indices
// are 0-based into the block's arrays. Slots the check driver itself
// normalises are named after its rules (the link steel index, the joint
// switch, the angle and factor values, the flange shares and flange length
// values that OENORM clears).
#pragma once

// shear_settings[11]
enum Calc15_Shear_Setting {
    SHEAR_SET_MEMBER_KIND = 0,   // 0 beam, 1 rectangle designed like a slab, 2 slab (lattice girders allowed from 1)
    SHEAR_SET_LINK_STEEL = 1,    // steel index of the links (6 lattice girder, 13 as the bending steel)
    SHEAR_SET_MIN_LINKS = 2,     // 1: minimum shear reinforcement applies
    SHEAR_SET_METHOD = 3,        // 2: longitudinal raise instead of links (slabs; cleared for beams by
                                 // the block's load normalisation), else 0
    SHEAR_SET_JOINT = 4,         // shear at a horizontal construction joint on
    SHEAR_SET_STRUT_SIMPLIFIED = 5, // simplified strut angle rule
    SHEAR_SET_Z_CHECK = 6,       // lever arm limited by the cover c_v,l (value SHEAR_VAL_COVER_VL)
    SHEAR_SET_VRDC_LIMIT = 7,    // limit V_Rd,c
    SHEAR_SET_MEMBER_VALUE = 8,  // further member option of slabs (the model's minimum-link mode)
    SHEAR_SET_TORSION = 9,       // torsion designed
    SHEAR_SET_LEVER_ASSUMED = 10,// lever arm: 0 from the bending design, 1 the assumption z = 0.9 d
};

// shear_values[10]
enum Calc15_Shear_Value {
    SHEAR_VAL_LINK_DIAMETER = 0, // link diameter [mm]
    SHEAR_VAL_COVER_VL = 1,      // c_v,l [cm]
    SHEAR_VAL_T_EFF = 2,         // t_ef of torsion [cm], 0 after the code
    SHEAR_VAL_FLANGE_SHARE_1 = 3,// share of the reinforcement in the top flange x 0.005
    SHEAR_VAL_FLANGE_SHARE_2 = 4,// the same, bottom flange
    SHEAR_VAL_LINK_ANGLE = 5,    // alpha of the links [deg], at most 90
    SHEAR_VAL_STRUT_ANGLE = 6,   // given theta [deg], 0 free
    SHEAR_VAL_FLANGE_LENGTH = 7, // a_v [m] of the flange connection
    SHEAR_VAL_FLANGE_MOMENT = 8, // |Delta M_Ed| [kNm]
    SHEAR_VAL_FACTOR = 9,        // factor set by the check driver
};

// shear_flange_ints[4] and shear_flange_values[6]: the joint group.
enum Calc15_Joint_Slot {
    JOINT_INT_PARTS = 0,         // parts of the contact face
    JOINT_INT_SURFACE = 1,       // 0 verzahnt, 1 rau, 2 glatt, 3 sehr glatt
    JOINT_INT_DEFAULTS = 2,      // 1: the check driver describes the joint from the section
    JOINT_INT_DYNAMIC = 3,       // dynamic loading of the joint
    JOINT_VAL_SHARE = 1,         // beta, share of the shear force in the joint
    JOINT_VAL_NORMAL = 2,        // n across the joint [kN/m], tension positive
    JOINT_VAL_WIDTH = 3,         // contact width b_i [cm]
    JOINT_VAL_RING_FACTOR = 4,   // efficiency kappa_k of circles (1 for other sections)
    JOINT_VAL_LINK_COPY = 5,     // copy of the link value
};

// fire_settings[2], fire_load_settings[5], fire_more_settings[12],
// fire_values[14] and fire_table_values[4]. The block's fire_zone_marker
// is the member kind of the fire design: 0 beam or slab, 1 column or wall
// (the zone method's marker method 2 sets it to 1).
enum Calc15_Fire_Slot {
    FIRE_SET_CLASS = 0,          // fire resistance class 0 R 30 ... 5 R 240
    FIRE_SET_ZONES = 1,          // zones of the zone method
    FIRE_LOAD_HOT_DESIGN = 2,    // the hot design (check of the load-bearing capacity) is carried out
    FIRE_LOAD_PROFILE = 3,       // the temperature profile is written into the list
    FIRE_LOAD_PROFILE_ONLY = 4,  // with FIRE_LOAD_PROFILE: only the profile, the fire list without forces
    FIRE_MORE_DURATION = 1,      // minutes
    FIRE_MORE_CURVE = 2,         // 0 ISO 834, 1 external, 2 hydrocarbon, 3 ZTV-ING
    FIRE_MORE_AGGREGATE = 3,     // 0 siliceous, 1 calcareous
    FIRE_MORE_STEEL_KIND = 4,    // 0 hot rolled, 1 cold worked
    FIRE_MORE_CONDUCTIVITY = 5,  // 0 lower, 1 upper limit
    FIRE_MORE_LAW_FORM = 6,      // 0 exact, 1 simplified laws (hot steel yield strain)
    FIRE_MORE_ACCURACY = 7,
    FIRE_MORE_NO_INTERNAL_STRESS = 8,
    FIRE_MORE_COLDEST_POINT = 9,
    FIRE_MORE_AVERAGE_1 = 10,    // bars over which the steel temperature is averaged
    FIRE_MORE_AVERAGE_2 = 11,
    FIRE_VAL_DENSITY = 0,        // kg/m3
    FIRE_VAL_CONVECTION = 1,     // 0 automatic
    FIRE_VAL_EMISSIVITY = 2,     // 0..1
    FIRE_VAL_MOISTURE = 3,       // %
    FIRE_VAL_T_CONCRETE = 4,     // given temperature of the concrete [deg C]
    FIRE_VAL_EDGE_ZONE = 5,      // a_z of the ineffective edge zone [cm]
    FIRE_VAL_A_SIDE = 6,         // axis distance of the side bars for given temperatures [cm]
    FIRE_VAL_T_STEEL_TOP = 7,    // given steel temperatures [deg C]
    FIRE_VAL_T_STEEL_BOTTOM = 8,
    FIRE_VAL_T_PROFILE = 9,      // concrete temperature of the method: the given one for
                                 // given temperatures, else the further one of the profile
    FIRE_VAL_A_GIVEN = 11,       // axis distance of the given temperatures [cm]
    FIRE_VAL_T_CRITICAL = 12,    // theta_crit of the isotherm method, 500 by default
    FIRE_TAB_LOAD_FACTOR = 0,    // factor on the load level
    FIRE_TAB_FORCE_FACTOR = 1,   // factor on the first force pair
    FIRE_TAB_VALUE = 2,          // further value of the tables
    FIRE_TAB_L0 = 3,             // l_0,fi of columns [m]
};
