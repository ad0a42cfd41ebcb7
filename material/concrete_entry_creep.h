// concrete_entry_creep.h - creep coefficient and shrinkage strain of the
// concrete entry of a calculation's material set, from the creep and
// shrinkage inputs the entry carries and the notional size of its section.
//
// The check drivers of standard and of general sections call it after the
// design laws; only the perimeter of the section differs between them.
#pragma once

#include "material/stbmat.h"

// Creep and shrinkage inputs of a concrete entry
// (Concrete_Material::creep_switches and creep_values, in the order of the
// creep calculator).
enum {
    CREEP_ON = 0,          // creep_switches
    SHRINKAGE_ON = 1,
    CEMENT_CLASS = 2,
    CREEP_HUMIDITY = 0,    // creep_values: relative humidity [%]
    CREEP_AREA = 1,        // area A_c for h0 [cm2]
    CREEP_PERIMETER = 2,   // drying perimeter u [cm]
    CREEP_H0 = 3,          // notional size [cm]: >= 0.001 given, |h0| < 0.001 from the section,
                           // <= -0.001 from CREEP_AREA and CREEP_PERIMETER
    CREEP_LOAD_AGE = 4,    // age at loading t0 [days]
    CREEP_FACTOR = 5,      // factor on the creep coefficient
};

// With the entry's creep or shrinkage switch set: the notional size h0 =
// 2 A / u (EN 1992-1-1, 3.1.4 (5)) from the given h0, or from the section's
// area [cm2] and drying perimeter [cm] (both then stored in the entry), or
// from the entry's own area and perimeter where they are at least 0.001;
// the humidity clamped to 40..100 %; Creep_Set_Code_Mode(code); then the
// creep coefficient phi(25550 days, t0) times the creep factor into phi and
// the shrinkage strain at 25550 days into eps_cs (EN 1992-1-1, Annex B and
// 3.1.4). A perimeter of 0.001 cm or less gives h0 0 (no creep, no
// shrinkage). Nothing without a switch or for null.
void Concrete_Entry_Creep(Concrete_Material *concrete, double section_area, double section_perimeter, int code);
