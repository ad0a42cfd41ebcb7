// scroll_area.h - scrollable areas of a property sheet, their sliders, the
// activity of sheet elements and the sheet's displacement on the screen.
//
// A scrollable area is a rectangle of the current sheet whose content is
// larger than the rectangle; the library keeps its content size and scroll
// offsets and asks the owner to draw (the draw callback) whenever the picture
// must be made again: when the offsets change, when the area (or its sheet)
// becomes active, and when a test asks for it (Platform_Redraw_Scrollable_Areas).
//
// Headless rules:
//   - The displacement is the current sheet's (prop_sheet.h keeps it through
//     Platform_Set_Prop_Sheet_Displacement): (0, 0) until the user drags the
//     sheet, so sheet and screen coordinates are the same until then.
//   - Scroll offsets are clamped to 0 .. max(0, content - visible size) in
//     each direction, as the user could not scroll further.
//   - A slider occupies the 17-pixel strip (SCROLL_SLIDER_WIDTH) just right
//     of (vertical) or just below (horizontal) its area's visible rectangle;
//     it is drawn as a grey track with a thumb while it and its area are
//     active.
//   - The user scrolls an area inside the sheet wait (prop_sheet.h), without
//     ending it; the area is redrawn through its callback when an offset
//     changed:
//       wheel turn over an active area with an active vertical slider (its
//         rectangle or the slider's strip): the turn counts notches (its
//         sign is the direction); each notch moves the vertical offset by
//         round(speed x visible height), at least 1 pixel, where speed is
//         the slider's (Set_VSlider_Speed, 0.1 when not set) and the visible
//         height is y1 - y0; a positive turn (away from the user) moves
//         towards offset 0. Then clamped as above.
//       click on the strip of an active slider of an active area: the offset
//         in that direction becomes round(t x range), t being the click's
//         position along the strip (0 at the area's top or left edge, 1 at
//         its bottom or right edge) and range = max(0, content - visible).
//     When areas overlap, the last one added wins.
//   - Handles are positive integers shared by areas, sliders and the other
//     elements that Change_Activity_PS accepts; handles not known here are
//     recorded only.
#pragma once

// Width of a slider's strip beside its area, in pixels.
constexpr int SCROLL_SLIDER_WIDTH = 17;
// Scroll speed of a slider whose speed was not set (fraction of the visible
// size per wheel notch).
constexpr double SCROLL_DEFAULT_SPEED = 0.1;

// Draw callback: (unused, scroll x, scroll y, X0, Y0, X1, Y1, user data); the
// rectangle is the area's screen rectangle.
typedef void (*Scrollable_Area_Draw_Fct)(int unused, int scroll_x, int scroll_y, int x0, int y0,
                                          int x1, int y1, void *user);

// Adds a scrollable area with the visible rectangle (x0, y0)..(x1, y1) in sheet
// coordinates. a, b, c, d and e are the library's layout values (the program
// passes 1, 0, 10, 10 and 1); they are kept and do not change the behaviour
// here. Answers the handle (> 0).
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int a, int b, int c, int d,
                              Scrollable_Area_Draw_Fct draw, void *user, int e);

// Adds a vertical or horizontal slider to an area (a..d: the library's values,
// kept). Answers the slider handle (> 0), or 0 for an unknown area.
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);

// Scroll speed of a slider: the fraction of the visible size one wheel notch
// scrolls (the wheel scrolls vertically only; a horizontal slider's speed is
// kept). A value that is not a positive number is ignored; values above 1
// count as 1.
void Set_VSlider_Speed(int slider, double speed);
void Set_HSlider_Speed(int slider, double speed);

// Content size of an area, in pixels.
void Resize_Origin_of_Scrollable_Area_PS(int area, int extent_x, int extent_y);

// Sets the scroll offsets (clamped, see above) and redraws the area when it is
// active.
void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y);

// Current scroll offsets of an area (0, 0 for an unknown one).
void Inquire_Scrollable_Area_PS(int area, int *scroll_x, int *scroll_y);

// Moves and resizes an area to (x0, y0)..(x1, y1) in screen coordinates
// (a..d: the library's values, kept).
void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int a, int b, int c, int d);

// Frame flag of an area (kept).
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

// Makes an element active (1) or inactive (any other value). An area that
// becomes active is drawn; a slider is drawn or removed with it.
void Change_Activity_PS(int handle, int activity);
// Activity of an element (button, escape area, area, slider) as
// Change_Activity_PS or its maker set it; 0 for an unknown handle.
int ActivState_of_Button_PS(int handle);

// The current sheet's displacement on the screen.
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy);

// Draws a patterned frame of the given style around (x0, y0)..(x1, y1): a
// sunken two-tone edge (shadow top and left, light bottom and right).
void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag);

// ---- Test hooks ----

// Sets the displacement answered by Inquire_Prop_Sheet_Displacement.
void Platform_Set_Prop_Sheet_Displacement(int dx, int dy);

// Redraws every active area (as after uncovering the sheet).
void Platform_Redraw_Scrollable_Areas();

// Activity of an element as last set (1 at creation; 0 for an unknown handle).
int Platform_Element_Activity(int handle);

// Content size and screen rectangle of an area; false for an unknown handle.
bool Platform_Scrollable_Area_Info(int area, int *extent_x, int *extent_y, int *x0, int *y0,
                                   int *x1, int *y1);

// Forgets every area and slider (between tests).
void Platform_Reset_Scrollable_Areas();

// ---- Used by the property sheets (prop_sheet.cpp) ----

// Registers another sheet element (button, escape area) with the given
// activity and answers its handle (> 0), so that Change_Activity_PS and
// Platform_Element_Activity know it.
int Platform_New_Element(int activity);

// The handle the next element will get: every element created from now on
// has this handle or a larger one.
int Platform_Next_Element_Handle();

// Forgets every element whose handle is first or larger (the elements of a
// sheet that is removed, and of the sheets inside it).
void Platform_Remove_Elements_From(int first);

// A wheel turn at screen point (x, y): scrolls the last added area with
// handle first or larger that takes it (rules above) and answers true; false
// when no such area lies under the point (the turn is then the sheet's).
bool Platform_Wheel_Scrollable_Area(int first, int x, int y, int turn);

// A left click at screen point (x, y): when it lies on the strip of an active
// slider of an active area with handle first or larger, moves that area's
// offset (rules above) and answers true; else false.
bool Platform_Click_Slider(int first, int x, int y);

// Redraws the active areas whose handle is first or larger (the areas of a
// sheet that has just been drawn).
void Platform_Redraw_Scrollable_Areas_From(int first);
