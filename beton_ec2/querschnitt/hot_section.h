// hot_section.h - the section of the hot design for the safety check
// (type 6) and the strain state (type 7) that take the section strength of
// the fire design: the section reduced as the hot design reduced it (EN
// 1992-1-2, 4.2.2 and Annex B: the damaged zones a_z of B.2, the depth of
// the critical isotherm of B.1, each part of a T- or I-section on its own
// heated faces), whose forces keep their reference, the centroid of the
// whole section. The engines' blocks get that section, the list says so.
#pragma once

#include <cstdio>

struct Section_Model;
struct Calc15_Block;
struct Calc15_Insets;
struct Calc21_Block;

// What the hot design takes off the section [cm] (RUN_FIRE_INSETS,
// Run_Fire_Inset order) into `insets`; false when the model holds no hot
// design (then all 0).
bool Model_Hot_Insets(const Section_Model *model, double insets[8]);

// The standard section's hot design (the insets of the fire stage,
// Calc15_Reduced_Insets) into the run block's values and back: the eight
// insets at RUN_FIRE_INSETS (left and right both the web's sides) and an
// I's web foot in its record at RUN_FIRE_UNDER_WEB (flag and a_z; its w is
// the fire result's). The one mapping between the section the hot design
// took and the section its checks take.
void Store_Hot_Insets(const Calc15_Insets &insets, double *values);
Calc15_Insets Stored_Hot_Insets(const double *values);

// The area of face or group `amount` (AMOUNT_*) that the hot safety check
// and strain state of a design run take from it ("Bewehrung wird von der
// Biegebemessung übernommen"): the design's final area, the larger of the
// cold design's and the hot design's as "maximale Bewehrung" lists them,
// to the digits the list prints (the check's own line prints it), so that
// the area checked is the area printed. A design that failed (an error
// code) gives nothing; 0 when the bending design is off or failed.
double Hot_Check_Design_Area(const Section_Model *model, int amount);

// Whether the hot design's damaged zones took a dimension of the section
// to 0 or below (RUN_FIRE_LOST): no hot section exists.
bool Model_Hot_Section_Lost(const Section_Model *model);

// The hot design the standard section's check takes (the block's
// hot_design, Calc15_Hot_Design): the insets of its section, its law form,
// its concrete and steels at temperature as the model's fire result holds
// them. The check then works on the hot design's own section with its own
// laws (stbnch/calc_15_hot_section.h). Nothing without a hot design.
void Set_Hot_Standard_Section(const Section_Model *model, Calc15_Block *block);

// The general rectangle of the block (section_kind 0) reduced to the hot
// design's: width, height and covers less the depths of their faces
// (hot_insets of the block, which the section build and the force
// reference take). Other sections keep theirs.
void Set_Hot_General_Section(const Section_Model *model, Calc21_Block *block);

// The line that names the section the chapter of type 6 or 7 takes when
// it takes the section strength of the hot design: "Querschnitt aus der
// Heißbemessung: reduzierter Querschnitt b = 23.18 cm, h = 53.18 cm" (a
// circle its radius, a section reduced in its depth only its height).
// Nothing without a stream or a hot design.
void Vev_Hot_Section_Line(FILE *stream, const Section_Model &model);
