// calc_125_ratio_limit.h - the largest reinforcement ratio checked on the
// reinforcement that the whole position requires (the position envelope),
// not only on each combination's design: the faces or groups of different
// combinations add up (EN 1992-1-1, 9.2.1.1 (3) and 9.5.2 (3): A_s,max on
// the sum of the longitudinal reinforcement of the section).
#pragma once

#include <cstdio>

struct Section_Model;

// The concrete [cm2] that the reinforcement amounts of the results belong
// to, the reference of every reinforcement ratio: a slab's amounts are per
// metre, so 100 cm x h (its stored width b plays no part); the net area of
// the section otherwise. 0 for a null model.
double Ratio_Concrete_Area(const Section_Model *model);

// The ratio [%] of the position envelope's longitudinal reinforcement
// (Build_Result_Envelope (model, -1) must have run) to
// Ratio_Concrete_Area; -1 when the envelope holds an error code or there
// is no concrete area.
double Position_Reinforcement_Ratio(const Section_Model *model);

// true when that ratio lies beyond max_reinforcement_ratio
// (Msq_Beyond_Max_Ratio); false for a null model and for a ratio of -1.
bool Position_Ratio_Exceeded(const Section_Model *model);

// The words of an excess over the largest ratio, the same for the final
// result and for a combination: "max. Bewehrungsgrad überschritten: ρs =
// <rho> % > <limit> %" into `text` of `size` bytes. Both numbers take the
// same decimals, two or as many more as it takes for the limit to read as
// given (up to four) and for the ratio to read above it (up to six,
// Vev_Above_Limit_Texts), so that the excess shows (0.954 % against 0.95 %
// reads "0.954% > 0.950%", 0.1093 % against 0.105 % "0.109% > 0.105%",
// 8.00004 % against 8 % "8.00004% > 8.00000%").
void Ratio_Excess_Text(char *text, size_t size, double rho, double limit);

// The red line of the final result that names the excess ("max.
// Bewehrungsgrad überschritten" with the ratio and the largest ratio);
// nothing without a stream or without an excess.
void Vev_Position_Ratio_Line(const Section_Model *model, FILE *stream);
