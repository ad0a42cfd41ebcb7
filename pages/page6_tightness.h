// page6_tightness.h - register page 6: water-tightness of uniaxially
// designed rectangles and slabs, for water-impermeable structures or for
// the handling of water-polluting substances: the minimum depth of the
// compression zone or the maximum crack width, with the crack parameters
// of page 3 taken over or given here.
#pragma once

struct Section_Model;

// Adds the page's items to view area `area` from (x, *y) on and leaves in
// *y the row below the form (signature of the page forms). With the check
// off the page holds only its head row.
void Form_Page6_Tightness(Section_Model *model, int area, int x, int *y, int line, int row, int width);
