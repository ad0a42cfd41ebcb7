// page2_bending_shear.h - register page 2: bending design with its minimum
// reinforcement, arrangement and minimum eccentricity, and shear design with
// the links' steel and angle, minimum shear reinforcement, lever arm, strut
// angle, flange-to-web connection, shear at horizontal joints and torsion.
#pragma once

struct Section_Model;
struct View_Area_Choice;

// Adds the page's items to view area `area` from (x, *y) on (left column
// bending, right column from half the width on shear) and leaves in *y the
// row below the form. Signature of the page forms: row step `line` (22),
// short step (18), usable width. With bending design off the page holds
// only the "Biegebemessung" box.
void Form_Page2_Bending_Shear(Section_Model *model, int area, int x, int *y, int line, int row, int width);

// The shear-steel list (SHEAR_STEEL_CHOICES entries, the last "wie
// Biegebew.") and the strut-angle list (3 entries) of the page, set for the
// section and the annex; page 5 shows them for its own copies.
const int SHEAR_STEEL_CHOICES = 12;
const View_Area_Choice *Shear_Steel_Choices(const Section_Model *model);
const View_Area_Choice *Strut_Angle_Choices(const Section_Model *model);
