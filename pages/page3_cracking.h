// page3_cracking.h - register page 3: crack control. The head with the
// verification method, the permitted crack widths and bar diameters per
// face; the minimum reinforcement for restraint and self-equilibrating
// stresses with the early-age values of the concrete (hydration heat,
// cement, season, age at first cracking, drying) and the restraint force
// given or computed for ground slabs and in-situ walls; the crack-width
// limitation under loads.
#pragma once

struct Section_Model;

// Adds the page's items to view area `area` from (x, *y) on and leaves in
// *y the row below the form. Signature of the page forms: row step `line`
// (22), spacing of stacked radio buttons `row` (18), usable width. With the
// crack check off the page holds only its "Rissnachweis" box.
void Form_Page3_Cracking(Section_Model *model, int area, int x, int *y, int line, int row, int width);

// The early-age rows of the minimum reinforcement for restraint while the
// simplified hydration heat is off, after one rule table: the drying row
// (3a), the cement (3b), the season of concreting (3c) and the age at first
// cracking (3d); `band` 1 backs 3b to 3d pale red.
struct Early_Age_Rows {
    int drying, cement, season, age;
    int band;
};
Early_Age_Rows Page3_Early_Age_Rows(const Section_Model *model, int subbase_on, int subsoil_on);
