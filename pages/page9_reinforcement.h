// page9_reinforcement.h - register page 9: the reinforcement actually
// placed ("Bewehrung wählen"): covers, welded mats, bar tables per face or
// the group table of the biaxial design, flange transverse bars, links and
// torsion reinforcement, each beside the provided and the required values
// with their verdict signs, and the bar spacings and axis distances.
#pragma once

struct Section_Model;

// Request of the button "Grundbewehrung übernehmen" (1 raised); the form
// carries it out while it is drawn and clears it.
extern int PAGE9_TAKEOVER_REQUEST;

// Adds the page's items to view area `area` from (x, *y) on and leaves in
// *y the row below the form. Signature of the page forms: row step `line`
// (22), spacing of stacked radio buttons `row` (18), usable width. With
// "Bewehrung wählen" off the page holds only that box.
void Form_Page9_Reinforcement(Section_Model *model, int area, int x, int *y, int line, int row, int width);

// 1 when face t (0 bottom, 1 top, 2 flange plate) of the uniaxially designed
// section may carry a welded mat: the top face of slabs and T-beams, the
// bottom face of slabs and upstand beams, the flange plate of T-beams and
// upstand beams; never in biaxial design.
int Page9_Mat_Possible(const Section_Model *model, int t);

// 1 when a check runs with its "nur Check" option (crack, stress, fatigue or
// water-tightness check on together with its check-only switch): the
// reinforcement cannot be chosen then.
int Page9_Check_Only(const Section_Model *model);

// Carries out "Grundbewehrung übernehmen": stores bar tables 1 and 0 and
// replaces their rows (or mats) and the links by page 1's basic
// reinforcement; layer counts bounded by the table (10 rows), bar counts
// through Form_Count. Updates the form's copies of the counts.
void Page9_Take_Over_Basic(Section_Model *model);
