// calc21_rectangle.h - the section of the biaxial tests and benchmark: a
// rectangle b/h = 30/50 cm with four corner bars at 5 cm from every edge
// (groups 1 top right, 2 top left, 3 bottom left, 4 bottom right; "top" is
// z = H), the design list's moments about the centroid, a largest total of
// 8 %, and every group row of rank 1 with at most 50 cm2 and no area of
// its own. Without GoogleTest, for the benchmarks too.
#pragma once

#include "nad/nad_ec2.h"
#include "stbnch/calc_21_records.h"
#include "material/stbmat.h"

inline void Calc21_Fill_Rectangle(Calc21_Block *b, int calc_kind)
{
    b->design_list.moment_reference = 1;
    b->calc_kind = calc_kind;
    b->section_kind = 0;
    b->bar_layout = 1;
    b->height = 50.0;
    b->width = 30.0;
    b->bottom_cover = b->top_cover = b->right_cover = b->left_cover = 5.0;
    b->concrete_area = 0.15;
    b->max_reinforcement = 8.0;
    b->max_value_is_ratio = 1;
    b->group_count = 4;
    for (Calc21_Group_Row &g : b->groups)
        g = Calc21_Group_Row{1, 0.0, 50.0, 1.0, 16.0, 0.0, 0, 0.0, 0.0};
}

// The block cleared and its material set as the calculation run makes it for
// the benchmarks: C30/37 of 2200 kg/m3 with B500A in both steel entries, the
// recommended values of EN 1992-1-1 and their design laws.
inline void Calc21_Init_C30_B500A(Calc21_Block *b)
{
    Calc21_Init_Block(b);
    Material_Set &m = b->materials;
    Stbmat_Clear(&m);
    Stbmat_Alloc(&m, 1, 2);
    Nad_Ec2_Recommended(m.annex);
    m.new_codes = 1;
    m.ec2 = 1;
    Stbmat_Partial_Factors(4, 0.0, 0, &m.gamma_c, &m.gamma_s, m.annex);
    m.concrete[0].class_index = 9; // C30/37
    m.concrete[0].density = 2200.0;
    m.steel[0].steel_index = m.steel[1].steel_index = 3; // B500A
    Stbmat_Design_Laws(&m, 0);
}
