// standin_fire_class.h - STAND-IN, NOT YET COMPLETE: the fire-resistance
// section of a compression member after the fire check of one load
// combination (design forces, reinforcement, target class, mu_fi against
// mu_fi,max and the class reached). The fire design's output replaces this
// file; delete it then.
#pragma once

#include <cstdio>

// Writes the fire-resistance section of the check block `block` (engine 1
// the standard sections' block, 2 the general sections') at detail level
// `detail`. The stand-in writes nothing.
void Design_Fire_Resistance_Class(const void *block, FILE *stream, int detail, int engine);
