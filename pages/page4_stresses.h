// page4_stresses.h - register page 4: stress limitation. Calculation in
// state I with a permitted concrete tensile stress, and the permitted
// concrete compressive and steel tensile stresses, each given as a factor
// of f_ck / f_yk or as a stress.
#pragma once

struct Section_Model;

// Adds the page's items to view area `area` from (x, *y) on and leaves in
// *y the row below the form (signature of the page forms). With the check
// off the page holds only its head row.
void Form_Page4_Stresses(Section_Model *model, int area, int x, int *y, int line, int row, int width);
