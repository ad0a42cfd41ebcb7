// xziruri_prepare.h - preparation of a stress-strain law: its line is cut
// into at most 10 consecutive branches, each an elementary curve of the
// strain (see xziruri_curves.h), on which every stress evaluation and the
// integration over areas work.
//
// Law option bits (the section's law_options): 0x1 outer stiffness in force
// (with the option value v > 0) except for concrete (0x2) or steel (0x4);
// 0x1000 ignore the law's own pre-strain; 0x2000 the groups' pre-strain
// planes take part in the integration.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_model.h"

constexpr uint32_t ZIRURI_OPT_OUTER_STIFFNESS = 0x1;
constexpr uint32_t ZIRURI_OPT_NO_OUTER_CONCRETE = 0x2;
constexpr uint32_t ZIRURI_OPT_NO_OUTER_STEEL = 0x4;
constexpr uint32_t ZIRURI_OPT_NO_LAW_PRESTRAIN = 0x1000;
constexpr uint32_t ZIRURI_OPT_GROUP_PLANES = 0x2000;

// A branch that carries no stress (curve -1): the unused slots of a
// prepared law and the branches a one-sided preparation blanks.
constexpr Ziruri_Law_Branch ZIRURI_EMPTY_BRANCH = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1};

// 1 when the law counts as concrete: typ 1, or a typ other than 1 and 2
// with a negative epsu; otherwise it is steel.
int Ziruri_Law_Is_Concrete(const Ziruri_Law *law);

// Largest limit strain of any material [per mille] and largest strength
// [kN/m2] (10^6 N/mm2) that a law may carry: values beyond them come from a
// damaged or absurd input, and the solvers cannot work with them.
constexpr double ZIRURI_MAX_LAW_STRAIN = 1000.0;
constexpr double ZIRURI_MAX_LAW_STRENGTH = 1e9;

// 1 when the law's values can describe a material: every parameter finite,
// the strengths betaD and betaZ within ZIRURI_MAX_LAW_STRENGTH and the limit
// strains epsD, epsZ and epsu within ZIRURI_MAX_LAW_STRAIN in magnitude; 0
// otherwise and for null.
int Ziruri_Law_Values_Usable(const Ziruri_Law *law);

// Builds law_prestrain and the branches from the parameters and the curve
// number fkt; options null stands for all zero. Branches never merge across
// a strain of 0, so the tensile and compressive sides stay apart. Returns 1;
// 0 for a null law, for a law whose values are refused
// (Ziruri_Law_Values_Usable) or when the line would need more than 10
// branches (the law then has no branches and no pre-strain).
int Ziruri_Prepare_Law(Ziruri_Law *law, const Ziruri_Law_Options *options);
