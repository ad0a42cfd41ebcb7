// calc_125_engine_setup.h - the set-up of the standard-section engine: the
// position's model turned into the parameter block of the uniaxial checks
// (CALC15_BLOCK) for one check type, before the calculation run fills the
// block's load lists and runs the check driver.
#pragma once

struct Section_Model;

// f_I-II of the column tables read by the fire checks (N_Rd,I made of
// second order); 0.7 until a set-up with a simplified fire method sets it.
extern double FIRE_LOAD_LEVEL;

// 1 once the first set-up has initialised CALC15_BLOCK and allocated its
// material set (one concrete, two steels); never cleared.
extern int CALC15_SETUP_DONE;

// Refills CALC15_BLOCK from the model for check type `type` (Check_Type):
//  1. first call: Calc15_Init_Block and the material set (memory exhausted:
//     Stop_Out_Of_Memory); later calls: Calc15_Clear_Block and
//     Stbmat_Reset. The load lists and result rows are left empty.
//  2. section kind, dimensions and axis distances by section type
//     (rectangle, slab as a 100 cm strip, T-beam, upstand beam as a T whose
//     top part is the web above the bottom flange, I-section, circle with
//     outer radius and, when hollow, inner radius and inner axis distance);
//     a polygon gets no geometry.
//  3. concrete area [m2] and the material set (Setup_Engine_Material).
//  4. the safety check (6) and strain state (7) with the section strength
//     of the hot design: partial factors 1.0, the hot flag, and concrete and
//     steels at temperature as the hot fire design left them in the model;
//     after 6., the section of the hot design (Set_Hot_Standard_Section).
//  5. free concrete classes in the service types: the limit strains (and
//     for the linear laws the modulus) of the model's service law.
//  6. the initial reinforcement (given_as, given_link) and the link
//     diameter (8 mm when none is given), raised to the bending design's
//     envelope when the checks start from it, or the chosen reinforcement of
//     page 9 for the safety check and the strain state.
//  7. the settings of the requested check type when its switch is on.
//  8. shear_flags 0 and 2, plate_factor 0, reinf_option 0.
// Result: 0 done; 1 a polygon (no geometry: the uniaxial design does not
// take polygons); 2 the hot section was asked for but the model holds no
// hot values (the materials then stay those of the cold section: the
// caller must not run the check); 3 the hot design's damaged zones took a
// dimension of the section (RUN_FIRE_LOST): no hot section exists to check.
// Nothing is done for a null model (1).
int Setup_Standard_Engine(Section_Model *model, int type);

struct Material_Set;

// The materials of the section at temperature as the hot fire design left
// them in the model (EN 1992-1-2, 4.3): partial factors 1.0, the hot flag,
// the concrete as the free class 30 with its strength, modulus and peak
// strain at temperature (the accurate law of the fire design: the law of
// EN 1992-1-2, 3.2.2 with its descending branch to eps_cu1,theta,
// nonlinear_law STBMAT_HOT_LAW, the set's values kept by its
// re-factoring; the simplified law: the parabola-rectangle of EN
// 1992-1-1, 3.1.7 with the concrete's own n, eps_c2 and eps_cu2 at
// f_c,theta, the hot design's, whatever the service law; the
// general section with the thermal pre-strains of the hot design, the
// standard section without, as its list says), each
// of the set's first two steel entries (a
// circle: both from the outer layer) as the free steel 13 with its values
// at temperature. false, with nothing changed, when the model holds no hot
// values.
bool Set_Hot_Materials(const Section_Model *model, Material_Set *set);

// A free concrete class (index 30 and above) under a service law: the
// limit strains of the nonlinear or linear law the set uses, and for the
// linear laws the modulus to the peak (-1000 f_ck / eps_c3).
void Set_Free_Service_Law(const Section_Model *model, Material_Set *set);
