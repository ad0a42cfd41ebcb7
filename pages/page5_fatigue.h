// page5_fatigue.h - register page 5: fatigue. The verification method, the
// shear reinforcement's parameters (own or taken over from page 2), the
// concrete check with the start of cyclic loading and the steel check with
// the stress ranges and the dynamic amplification factor.
#pragma once

struct Section_Model;

// Adds the page's items to view area `area` from (x, *y) on and leaves in
// *y the row below the form (signature of the page forms). With the check
// off the page holds only its "Ermüdungsnachweis" box.
void Form_Page5_Fatigue(Section_Model *model, int area, int x, int *y, int line, int row, int width);
