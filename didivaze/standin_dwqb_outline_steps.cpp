// standin_dwqb_outline_steps.cpp - stand-ins of the outline method's steps;
// see the header.
#include "didivaze/standin_dwqb_outline_steps.h"

void Dwqb_Wall_Sums(const Dwqb_Line *wall, double s, double *A, double *Sy, double *Sz, double *Iyy, double *Izz,
                    double *Iyz)
{
    (void)wall;
    (void)s;
    (void)A;
    (void)Sy;
    (void)Sz;
    (void)Iyy;
    (void)Izz;
    (void)Iyz;
}

void Dwqb_Wall_Torsion(const Dwqb_Line *wall, double *out)
{
    (void)wall;
    (void)out;
}

void Dwqb_Section_Values_From_Sums(const Dwqb_Result_Item *tree, const double *sums, Dwqb_Section_Summary *summary)
{
    (void)tree;
    (void)sums;
    (void)summary;
}

void Dwqb_Calc_Line_Totals(const Dwqb_Result_Item *item, Dwqb_Line_Totals *out)
{
    (void)item;
    (void)out;
}

int Dwqb_Part_Values()
{
    return 1;
}

int Dwqb_Warping_Pass()
{
    return 1;
}
