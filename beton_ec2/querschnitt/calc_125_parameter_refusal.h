// calc_125_parameter_refusal.h - which parameter of the design the material
// laws refuse: the limit strain of a steel's law lies beyond the end eps_uk
// of that law (EN 1992-1-1, 3.2.7 (2)), either the yield strain f_yd / E_s
// of a free steel whose eps_uk lies below it, or the steel strain at a
// given limit lim k_x of x/d, |eps_cu2| (1 / xi - 1), which no steel of the
// design may pass. The red line of the refused design names it.
#pragma once

#include <cstddef>

struct Material_Set;
struct Section_Model;

// The parameter of `set` (a set whose design laws were derived, its steel
// entry k that of the model's steel k) that its laws refused, in the list's
// words: "Grenzwert lim k╬\x╬r = 0.050 liegt nicht zwischen 0.135 und 1"
// (the smallest limit every steel of the set reaches, at the field's step
// of 0.001), or "Betonstahl (frei) unten: ¥╬\uk╬r = 2.0 ë liegt unter der
// Fließdehnung f╬\yd╬r/E╬\s╬r = 2.174 ë" (the face as page 1 names it).
// Result 1 and the text; 0 and "" when no steel's limit strain passes its
// end.
int Parameter_Refusal_Text(const Section_Model *model, const Material_Set *set, char *buffer, size_t size);
