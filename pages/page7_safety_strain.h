// page7_safety_strain.h - register page 7: the safety check in the ultimate
// limit state and the strain state in the serviceability limit state with
// the chosen reinforcement, and where their design forces come from.
#pragma once

struct Section_Model;

// Adds the page's two columns of check boxes (safety check left, strain
// state from half the width on) to view area `area` from (x, *y) on and
// leaves in *y the row below the form. Signature of the page forms. The
// strength-from-fire boxes are offered only while the fire design is on
// with the hot design (method 0); otherwise the page stores 0 for both.
void Form_Page7_Safety_Strain(Section_Model *model, int area, int x, int *y, int line, int row, int width);

// 1 when the strength from the fire design can be chosen: fire design on
// and its method the hot design after EN 1992-1-2, Annex B.2; else 0.
int Page7_Fire_Strength_Offered(const Section_Model *model);
