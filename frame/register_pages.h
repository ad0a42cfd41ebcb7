// register_pages.h - the drawers of the nine register pages, the tab
// markers of the switched-on checks and the conditions under which a check
// is possible for the section.
//
// Pages: 1 general data, 2 bending and shear design, 3 crack width,
// 4 stresses, 5 fatigue, 6 water-tightness, 7 safety check and strain
// state, 8 fire, 9 chosen reinforcement. The tabs stand in the order of the
// pages 1, 2, 3, 4, 5, 6, 8, 9, 7 (tab positions 1 to 9).
#pragma once

struct Section_Model;

// Crack check: not for a polygon nor for a rectangle designed biaxially
// with reinforcement variant 2.
int Crack_Check_Possible(const Section_Model *model);
// Water-tightness: uniaxial design of a rectangle or slab.
int Tightness_Check_Possible(const Section_Model *model);
// Fire design: not for a polygon nor for a flanged section (types 2 to 4)
// designed biaxially.
int Fire_Design_Possible(const Section_Model *model);

// Tab position (1 to 9) of a page and page of a tab position; 0 outside.
int Tab_Position_Of_Page(int page);
int Page_Of_Tab_Position(int position);

// 1 when the tab at `position` (2 to 9) carries the green marker: its check
// is switched on and possible for the section; 0 otherwise.
int Tab_Marker_On(const Section_Model *model, int position);

// Draws the markers of tab positions 2 to 9 on the screen: a filled dot of
// 5 x 5 pixels at (dx + 135 + 71 (position - 2), dy + 11), 2 pixels higher
// on the tab of `current_page`; green when Tab_Marker_On, else in the
// desktop background colour.
void Draw_Tab_Markers(const Section_Model *model, int current_page, int dx, int dy);

// Rebuilds register page `page` (1 to 9) of the model in view area `area`:
// empties the page field table, then the page's form, its design-force
// table and result strip, or the refusal text when the page's check is not
// possible for the section. (x0, y0): the sheet displacement, (x1, y1): the
// screen's last pixel. Other pages add nothing.
void Draw_Register_Page(int page, Section_Model *model, int area, int x0, int y0, int x1, int y1);
