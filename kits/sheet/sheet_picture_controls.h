// sheet_picture_controls.h - pictures as controls on the input sheets:
// clickable pictures, and radio items and check boxes shown as 12 x 12
// pictures. Each builder works on the view area it is given and records its
// rectangle and activity in SHEET_LAST_FIELD (sheet_builders.h).
#pragma once

// A picture with a hot spot over it: a click stores `user` into *target (the
// hand cursor shows over it). Rectangle from the anchors (sheet_picture_rect.h).
// Inactive (active 0): only the inactive picture, when given. Answers 1 when
// something was added to the area, 0 when nothing was.
int Sheet_Add_Picture_Hot_Spot(int area, double x, double y, double height, double width,
                               int vertical_anchor, int horizontal_anchor, const char *picture,
                               const char *inactive_picture, int transparent, void *user,
                               void **target, int active);

// A radio item for *target == own_value: an invisible radio at (x + 20, y)
// does the work, the picture in (x, y - 10)..(x + 12, y + 2) shows the
// state (selected or not, *active != 0 or not; a null active counts as 1).
void Sheet_Add_Picture_Radio(int area, double x, double y, int own_value, int *target,
                             const char *selected, const char *unselected,
                             const char *selected_inactive, const char *unselected_inactive,
                             int *active);

// A check box over *value, shown as a picture as the radio above.
void Sheet_Add_Picture_Check_Box(int area, double x, double y, int *value, const char *ticked,
                                 const char *clear, const char *ticked_inactive,
                                 const char *clear_inactive, int *active);
