// page2_bending_shear.h - register page 2: bending design with its minimum
// reinforcement, arrangement and minimum eccentricity, and shear design with
// the links' steel and angle, minimum shear reinforcement, lever arm, strut
// angle, flange-to-web connection, shear at horizontal joints and torsion.
#pragma once

struct Section_Model;

// Adds the page's items to view area `area` from (x, *y) on (left column
// bending, right column from half the width on shear) and leaves in *y the
// row below the form. Signature of the page forms: row step `line` (22),
// short step (18), usable width. With bending design off the page holds
// only the "Biegebemessung" box.
void Form_Page2_Bending_Shear(Section_Model *model, int area, int x, int *y, int line, int row, int width);
