// sheet_box.h - the look of a property sheet without a sheet: a box that
// the program draws straight onto the screen (the box around a progress
// bar).
#pragma once

// Fills (x0, y0)..(x1, y1) with the desktop's panel background and frames
// it like a sheet: a black outline and a raised two-tone edge inside it.
// The foreground colour and the view stay as they were.
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1);
