// xziruri_law.h - stress-strain laws of the general section engine as
// elements: creation, copies, assignment, parameters and the reference law
// whose stresses are added to a law's own.
//
// A law's name is an owned string, duplicated on every store. Null arguments
// give null or 0 and change nothing.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_model.h"

// New law with the flag word, a copy of name (may be null) and the 14
// parameters (required); no reference law, ref_factor -1.0, nothing prepared.
// Null when params is null or memory runs out.
Ziruri_Law *Ziruri_New_Law(int32_t type, uint32_t law_flags, const char *name, const double *params);
// Frees the name, releases the reference law, frees the record.
void Ziruri_Free_Law(Ziruri_Law *law);
// A copy of the whole record (header with number and reference count
// included) with its own copy of the name; counts one more reference on the
// reference law. Null when memory runs out.
Ziruri_Law *Ziruri_Copy_Law(const Ziruri_Law *law);
// Gives law the name (copied), flag word, parameters and reference of
// source; the old reference is released, the new one counted; header and
// prepared data stay. 1, or 0 for a null argument or when the name cannot be
// copied (law unchanged).
int Ziruri_Assign_Law(Ziruri_Law *law, const Ziruri_Law *source);
// Copies 14 parameters into the law; with a section its flag "laws
// prepared" is cleared. 1, or 0 for a null law or params.
int Ziruri_Set_Law_Params(Ziruri_Section *section, Ziruri_Law *law, const double *params);
// Releases the old reference and sets ref_factor; with ref given, ref_law
// and ref_number follow it and the reference is counted; without, the law
// has no reference law (ref_number 0). 1, or 0 for a null law.
int Ziruri_Set_Law_Reference(Ziruri_Law *law, Ziruri_Law *ref, double factor);

// typ of the flag word (bits 0-13) and the curve number fkt (bits 24-31).
inline int Ziruri_Law_Typ(const Ziruri_Law *law)
{
    return law != nullptr ? static_cast<int>(law->law_flags & ZIRURI_LAW_TYP_MASK) : 0;
}
int Ziruri_Law_Fkt(const Ziruri_Law *law);

// Stores values[0] into parameter 8 and values[1] into parameter 7
// (steigung). 1, or 0 for a null argument.
int Ziruri_Set_Law_Pair(Ziruri_Law *law, const double *values);
// out[0] = parameter 8, out[1] = parameter 7; 1.0 and 0.1 without a law.
// Answers out (null for a null out).
double *Ziruri_Get_Law_Pair(double *out, const Ziruri_Law *law);

// Fills 14 parameters of a bilinear law: initial slope a [kN/m2 per mille],
// b whose thousandfold is the stress at the limit strain [kN/m2], limit
// strain c [per mille] (not above 0: 150) and hardening slope d; a is raised
// to f / c when c a < f = 1000 b, the hardening slope s is d clipped to
// 0 .. 0.9999 a, the yield strain g = (f - c s) / (a - s), then betaD =
// betaZ = a g, epsD = -g, epsZ = g, epsu = c, exponent 1, steigung s, the
// rest 0. 1, or 0 for a null out.
int Ziruri_Make_Bilinear_Law_Params(double a, double b, double c, double d, double *out);
