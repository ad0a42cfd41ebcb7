// xziruri_resultants.h - what the analyses of a general section evaluate
// under a strain state: the resultants (Ziruri_Forces: N [kN], My, Mz
// [kNm] about the origin of the section frame, R4), with the tangent, of a
// limit state, the strain at a point, the zero-strain line and the split
// into the tensile and the compressive resultant.
//
// The design factor multiplies the steel groups whose design flag is set;
// 1.0 leaves the section as built.
#pragma once

#include "didivaze/xziruri_limit_state.h"
#include "didivaze/xziruri_model.h"
#include "didivaze/xziruri_states.h"

// out[4] = N, My, Mz, R4 of the state. The integration's result (1 done);
// 0 with out zeroed for a null section or state, 0 for a null out.
int Ziruri_State_Resultants(Ziruri_Section *section, const Ziruri_Strain_State *state, double factor, double *out);
// out[20] = the resultants and the tangent (entry 4 + 4 j + i: resultant i
// by state variable j). The integration's result; 0 for a null argument.
int Ziruri_State_Tangent(Ziruri_Section *section, const Ziruri_Strain_State *state, double factor, double *out);
// Both for the strain field and lambda given as such (the equilibrium
// solve's variables).
int Ziruri_Field_Resultants(Ziruri_Section *section, const Ziruri_Linear_Field &field, double lambda, double factor,
                            double *out);
int Ziruri_Field_Tangent(Ziruri_Section *section, const Ziruri_Linear_Field &field, double lambda, double factor,
                         double *out);
// The resultants of the limit state of the parameter (through the hull in
// hull mode). 1 when both steps succeed.
int Ziruri_Limit_State_Resultants(Ziruri_Section *section, const Ziruri_Limit_Parameter *limit, double factor,
                                  double *out);
// out = e0 + k (y cos theta + z sin theta). 1, or 0 for a null argument.
int Ziruri_Strain_At(const Ziruri_Section *section, const Ziruri_Strain_State *state, double y, double z,
                     double *out);
// out[3]: the direction of the zero-strain line (theta + pi/2, or theta +
// 5 pi/2 for theta < -pi/2) and its point nearest to the origin at the
// distance d = -e0 / k along theta; a practically uniform strain (|k| 1e10
// < |e0|, or k = 0) puts it at 1e10 (e0 k <= 0) or -1e10. 1, or 0 for null.
int Ziruri_Neutral_Axis(const Ziruri_Section *section, const Ziruri_Strain_State *state, double *out);
// out[6]: tensile resultant Z with its point of action (y, z), compressive
// resultant D with its point, from the laws prepared with the tensile side
// only and then the compressive side only; a zero resultant acts at (0, 0).
// The laws are fully prepared again afterwards. 1, or 0 for null.
int Ziruri_Split_Resultants(Ziruri_Section *section, const Ziruri_Strain_State *state, double factor, double *out);
