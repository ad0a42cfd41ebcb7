// page8_fire.h - register page 8: fire design after EN 1992-1-2. The
// tabulated methods for columns (Table 5.2a, method A, and equation (5.7))
// or the hot design after Annex B.2 with a transient temperature field
// (fire curve, exposed sides, duration, material values of the heat
// transfer), the zone or isotherm method or temperatures given directly,
// and the options of the hot design.
#pragma once

struct Section_Model;
struct Form_Variables;

// Adds the page's items to view area `area` from (x, *y) on and leaves in
// *y the row below the form. Signature of the page forms: row step `line`
// (22), spacing `row` (18) of stacked radio buttons and check boxes, usable
// width. With fire design off the page holds only its "Brandbemessung" box.
void Form_Page8_Fire(Section_Model *model, int area, int x, int *y, int line, int row, int width);

// 1 when the page only asks for the temperature profile: hot design with
// "Profil ermitteln", "und protokollieren" and "nur Profil" all on (the
// form's switches while the form is filled, else the model's); else 0.
int Fire_Profile_Only(const Section_Model *model);

// 1 when the section may take the tabulated methods for columns: normal
// concrete, a rectangle or a circle without inner reinforcement.
int Fire_Tabulated_Methods_Allowed(const Section_Model *model);

// The exposed sides as stored (bits 1 left, 2 right, 4 top, 8 bottom) from
// the form's boxes, by Fire_Designed_Sides.
int Fire_Exposed_Sides(const Section_Model *model, const Form_Variables &form);

// The sides the design takes for the sides `sides` (the same bits), by the
// section type: slabs, T-sections and upstand beams burn at their top and
// bottom faces, and their sides follow (never, with the bottom, with the
// top); uniaxial rectangles, I-sections and polygons have one box for both
// sides, so either side heats the pair (a file's left or right alone gives
// both); biaxial ones take each side as it is; a circle burns all round.
// The one place of these rules: the form's boxes and the stored sides both
// go through it.
int Fire_Designed_Sides(const Section_Model *model, int sides);

// The form's boxes from the stored sides `sides` as designed
// (Fire_Designed_Sides): uniaxial rectangles, I-sections and polygons hold
// the pair in the one box "links/rechts" (the left box; the right box stays
// clear, so that unticking the one box clears both sides).
void Fire_Sides_To_Form(const Section_Model *model, int sides, Form_Variables &form);
