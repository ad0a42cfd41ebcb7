// sheet_hover_buttons.h - the builders that feed the hover painter
// (sheet_hover.h): page areas it watches, buttons that change their look
// while the mouse is over them, and tip boxes of up to five lines over the
// element built last.
//
// Anchors of the builders below: horizontal 1 puts x at the right edge, 4
// centres on x, any other value puts x at the left edge; vertical 2 puts y
// at the bottom edge, 4 centres on y, any other value puts y at the top.
// Halves are cut towards zero. Positions are doubles cut to whole pixels.
//
// Every builder records the rectangle and activity of its element in
// SHEET_LAST_FIELD, which Sheet_Add_Tip reads. The hover tables are emptied
// by Sheet_Select_Area, so a page adds its buttons and tips again at each
// build.
#pragma once

#include "kits/sheet/sheet_hover.h"

// Registers a page area with the painter. The entry is written only when
// one of the 20 slots is free (a 21st area is neither added nor written).
// The first area installs Sheet_Paint_Button as the call-always function,
// switches it on and sets SHEET_HOVER_ACTIVE. Answers the entry's index, -1
// when the table is full.
int Sheet_Add_Hover_Area(int escape, int area, int x0, int y0, int x1, int y1, int *dx,
                         int *dy);

// Switches the painter on (on != 0 and an area registered) or off.
void Sheet_Enable_Button_Painter(int on);

// Forgets the last area. When none is left the painter is switched off and
// the hover flag cleared (also when the count was 0 already). Answers the
// count left.
int Sheet_Remove_Hover_Area();

// A picture hot spot with a hover picture. Active: the picture (when given),
// a hot spot that stores `user` into *target and the hand cursor; the record
// shows hover_picture over it. Inactive: the inactive picture, the record
// inactive_hover_picture. The record counts only with a hover picture.
// Answers the record, null when the painter is off or nothing was recorded.
Sheet_Hover_Button *Sheet_Add_Hover_Picture(int area, double x, double y, double height,
                                            double width, int vertical_anchor,
                                            int horizontal_anchor, const char *picture,
                                            const char *inactive_picture,
                                            const char *hover_picture,
                                            const char *inactive_hover_picture,
                                            int transparent, void *user, void **target,
                                            int active);

// A button 18 pixels high, framed in frame_colour, with the text centred;
// the painter draws the text bold while the mouse is over an active button.
// Inactive: frame RGB 196, 196, 196 and text RGB 198, 195, 198. `unused` is
// not read. The record counts only with a text. Answers the record, null
// when the painter is off or nothing was recorded.
Sheet_Hover_Button *Sheet_Add_Framed_Button(int area, double x, double y, double width,
                                            int vertical_anchor, int horizontal_anchor,
                                            int text_colour, int frame_colour, int unused,
                                            const char *text, void *user, void **target,
                                            int active);

// A button 18 pixels high on the picture "textbuttonbg.bmp" (inactive
// "TextButtonBgInaktive.bmp"), frame RGB 144, 144, 144, text black, hover
// picture "TextButtonBg_ro.bmp". Answers the record, null when the painter is
// off (then nothing at all is added) or the table is full.
Sheet_Hover_Button *Sheet_Add_Text_Button(int area, double x, double y, double width,
                                          int vertical_anchor, int horizontal_anchor,
                                          const char *text, void *user, void **target,
                                          int active);

// A tip over the element in SHEET_LAST_FIELD, only while the painter is on
// and that element is active. The text is split at line feeds, a line is
// cut after 99 characters and goes on in the next, at most five lines are
// kept. Box: 12 x lines + 6 high, the widest line (font 4096) + 6 wide.
// below != 0 shows the box under the element; alignment 3 ends it at the
// element's centre, other values start it there. At most 100 tips a build.
void Sheet_Add_Tip(const char *text, int below, int alignment);
