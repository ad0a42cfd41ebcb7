// dwqb_sections.h - thin-walled line models of the calculation's tests and
// benchmark: rolled I, channel, Z, rectangular tubes and a two-cell box.
// Lengths in cm.
#pragma once

#include "didivaze/dwqb_model.h"

// I of the rolled-profile layout: height h, width b, web t_w, flanges t_f;
// flanges split at the web (walls 1, 2 bottom, 4, 5 top), web wall 3, each
// flange half running from its tip to the web. r: the root radius at the
// four flange-web corners (on the flange halves at their end node, on the
// side facing the web; the left of a wall running towards -y is -z).
inline void Build_Rolled_I(double h, double b, double t_w, double t_f, double r = 0.0)
{
    double z_b = t_f / 2.0 - h, z_t = -t_f / 2.0;
    Dwqb_Add_Node(1, 0.0, z_b);
    Dwqb_Add_Node(2, -b / 2.0, z_b);
    Dwqb_Add_Node(3, -b, z_b);
    Dwqb_Add_Node(4, 0.0, z_t);
    Dwqb_Add_Node(5, -b / 2.0, z_t);
    Dwqb_Add_Node(6, -b, z_t);
    Dwqb_Line_Input end_right{t_f, t_f, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, r};
    Dwqb_Line_Input end_left{t_f, t_f, 0.0, 0.0, 0.0, 0.0, 0.0, r, 0.0};
    Dwqb_Line_Input web{t_w, t_w, 0.0, 0.0, 0.0, r, r, r, r};
    Dwqb_Add_Line(1, 0, 1, 2, &end_right);
    Dwqb_Add_Line(2, 0, 3, 2, &end_left);
    Dwqb_Add_Line(3, 0, 2, 5, &web);
    Dwqb_Add_Line(4, 0, 4, 5, &end_left);
    Dwqb_Add_Line(5, 0, 6, 5, &end_right);
}

// Channel with its web on the z axis from z = h/2 to -h/2 and the flanges of
// width b towards +y.
inline void Build_Channel(double h, double b, double t_w, double t_f)
{
    Dwqb_Add_Node(1, b, h / 2.0);
    Dwqb_Add_Node(2, 0.0, h / 2.0);
    Dwqb_Add_Node(3, 0.0, -h / 2.0);
    Dwqb_Add_Node(4, b, -h / 2.0);
    Dwqb_Add_Simple_Line(1, 1, 2, t_f);
    Dwqb_Add_Simple_Line(2, 2, 3, t_w);
    Dwqb_Add_Simple_Line(3, 3, 4, t_f);
}

// Rectangular tube b x h centred on the origin: walls of thickness t_f along
// y (bottom, top) and t_w along z, counter-clockwise.
inline void Build_Tube(double b, double h, double t_f, double t_w)
{
    Dwqb_Add_Node(1, -b / 2.0, -h / 2.0);
    Dwqb_Add_Node(2, b / 2.0, -h / 2.0);
    Dwqb_Add_Node(3, b / 2.0, h / 2.0);
    Dwqb_Add_Node(4, -b / 2.0, h / 2.0);
    Dwqb_Add_Simple_Line(1, 1, 2, t_f);
    Dwqb_Add_Simple_Line(2, 2, 3, t_w);
    Dwqb_Add_Simple_Line(3, 3, 4, t_f);
    Dwqb_Add_Simple_Line(4, 4, 1, t_w);
}

// Box of two cells b1 and b2 wide side by side, height h, thickness t.
inline void Build_Two_Cells(double b1, double b2, double h, double t)
{
    Dwqb_Add_Node(1, 0.0, 0.0);
    Dwqb_Add_Node(2, b1, 0.0);
    Dwqb_Add_Node(3, b1 + b2, 0.0);
    Dwqb_Add_Node(4, 0.0, h);
    Dwqb_Add_Node(5, b1, h);
    Dwqb_Add_Node(6, b1 + b2, h);
    Dwqb_Add_Simple_Line(1, 1, 2, t);
    Dwqb_Add_Simple_Line(2, 2, 3, t);
    Dwqb_Add_Simple_Line(3, 4, 5, t);
    Dwqb_Add_Simple_Line(4, 5, 6, t);
    Dwqb_Add_Simple_Line(5, 1, 4, t);
    Dwqb_Add_Simple_Line(6, 2, 5, t);
    Dwqb_Add_Simple_Line(7, 3, 6, t);
}
