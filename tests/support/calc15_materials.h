// calc15_materials.h - the material set of the uniaxial check tests: one
// concrete and two steels under EN 1992-1-1 with the recommended values of
// the annex (alpha_cc 1.0, gamma_c 1.5, gamma_s 1.15), built like the
// calculation run builds it.
#pragma once

#include <gtest/gtest.h>

#include "material/stbmat.h"
#include "nad/nad_ec2.h"

namespace calc15_test {

// Class index 9 is C30/37, steel index 3 is B500A.
constexpr int C30_37 = 9;
constexpr int B500A = 3;

// The set is empty or holds blocks of an earlier make, which are freed.
inline void Make_Materials(Material_Set *set, int class_index, int steel_index)
{
    Stbmat_Free(set);
    Stbmat_Clear(set);
    ASSERT_EQ(Stbmat_Alloc(set, 1, 2), 0);
    Nad_Ec2_Recommended(set->annex);
    set->new_codes = 1;
    set->ec2 = 1;
    Stbmat_Partial_Factors(4, 0.0, 0, &set->gamma_c, &set->gamma_s, set->annex);
    set->concrete[0].class_index = class_index;
    set->concrete[0].density = 2200.0;
    set->steel[0].steel_index = steel_index;
    set->steel[1].steel_index = steel_index;
    ASSERT_EQ(Stbmat_Design_Laws(set, 0), 0);
}

// Code families of the check tests, in the order of their fixtures' enums.
enum Code_Family { RECOMMENDED, GERMAN, DIN1045_1, OENORM };

// The set as the calculation run makes it for a code family: EN 1992-1-1
// with the recommended values or with the shipped German annex (read from
// DATA), DIN 1045-1 or OENORM B 4700, partial factors of the persistent
// situation, one concrete and both steels. The set must hold one concrete
// and two steel entries; it is reset first.
inline void Make_Code_Materials(Material_Set *set, Code_Family code, int class_index, int steel_index)
{
    Stbmat_Reset(set);
    set->new_codes = 1;
    set->ec2 = code == RECOMMENDED || code == GERMAN;
    set->austrian = code == OENORM;
    if (code == GERMAN)
        Nad_Ec2_Germany(set->annex);
    else
        Nad_Ec2_Recommended(set->annex);
    const int law = code == OENORM ? 3 : code == DIN1045_1 ? 1 : 4;
    Stbmat_Partial_Factors(law, 30.0, 0, &set->gamma_c, &set->gamma_s, set->annex);
    set->concrete[0].class_index = class_index;
    set->concrete[0].density = 2200.0;
    set->steel[0].steel_index = steel_index;
    set->steel[1].steel_index = steel_index;
    ASSERT_EQ(Stbmat_Design_Laws(set, 0), 0);
}

} // namespace calc15_test
