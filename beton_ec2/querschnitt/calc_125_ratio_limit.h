// calc_125_ratio_limit.h - the largest reinforcement ratio checked on the
// reinforcement that the whole position requires (the position envelope),
// not only on each combination's design: the faces or groups of different
// combinations add up (EN 1992-1-1, 9.2.1.1 (3) and 9.5.2 (3): A_s,max on
// the sum of the longitudinal reinforcement of the section).
#pragma once

#include <cstdio>

struct Section_Model;

// Tolerance of the ratio tests [percentage points]: a ratio within it
// above the largest ratio equals it, as the designs that end on the
// largest ratio reach it only within their own tolerance.
constexpr double RATIO_LIMIT_TOLERANCE = 0.001;

// The ratio [%] of the position envelope's longitudinal reinforcement
// (Build_Result_Envelope (model, -1) must have run) to the net concrete
// area; -1 when the envelope holds an error code or the section has no
// area.
double Position_Reinforcement_Ratio(const Section_Model *model);

// true when that ratio exceeds max_reinforcement_ratio by more than
// RATIO_LIMIT_TOLERANCE; false for a null model and for a ratio of -1.
bool Position_Ratio_Exceeded(const Section_Model *model);

// The red line of the final result that names the excess ("max.
// Bewehrungsgrad überschritten" with the ratio and the largest ratio);
// nothing without a stream or without an excess.
void Vev_Position_Ratio_Line(const Section_Model *model, FILE *stream);
