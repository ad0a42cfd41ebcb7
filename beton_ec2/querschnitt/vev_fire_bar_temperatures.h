// vev_fire_bar_temperatures.h - the control list of single-bar temperatures
// in the fire-design chapter ("Zur Kontrolle: Temperaturen der Einzelstäbe
// ..."): the temperatures of the bars the hot design computed, layer by
// layer or group by group, as the run block of the model holds them.
#pragma once

#include <cstdio>

struct Section_Model;

// Uniaxial design, not a circle: the top and then the bottom layer with
// the bars computed for it (Fire_Layer_Bar_Counts, at most the ten a layer
// record holds), a layer without bars as an empty line. Biaxial design of
// a rectangle with side lines: ten bars per reinforcement group. Nothing
// for other sections.
void Vev_Fire_Bar_Temperatures(FILE *stream, const Section_Model &model);
