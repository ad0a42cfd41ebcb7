// vev_hot_section_lost.h - the names of the parts of a T- or I-section in
// the fire chapter, and the output-list line of a hot design whose section
// its damaged zones take away (stbnch/hot_section_lost.h), written by the
// fire chapter and by both engines' fire results.
#pragma once

#include <cstdio>

struct Section_Model;

// The list's name of the calculation's part `part` (FIRE_PART_*) of a
// section of the model's type `section_type`: "Steg", "Gurt", "Gurt oben",
// "Gurt unten"; an upstand beam is calculated as a T whose web is the slab
// at the bottom ("Gurt") and whose flange is the user's web ("Steg").
// "Querschnitt" for -1 (the section as a whole), "" for another part.
const char *Vev_Fire_Part_Name(int section_type, int part);

// "Querschnitt durch die statisch unwirksamen Randzonen aufgezehrt (Steg:
// b = 30.00 cm - 30.00 cm ¾ 0)": the dimension of the model's fire result
// (RUN_FIRE_LOST) that its damaged zones take to 0 or below, as an error
// line. Nothing for a null stream.
void Vev_No_Hot_Section(FILE *stream, const Section_Model &model);
