// sheet_utilities.h - two small helpers over the property sheets: putting a
// button back to rest, and a sheet that shows one picture.
#pragma once

// Resets the button's frame and its action state to 0; with snap set the
// button takes its coloured layout; a non-null comment becomes its comment.
void Set_Button_State(int button, int snap, const char *comment);

// A sheet of (width + 4) x (height + 66) pixels in the middle of the screen
// with the title, the picture file drawn unscaled at 2 pixels from the
// sheet's left and 32 from its top, and one button (OK, event 1) centred
// below it (its top height + 37 pixels below the sheet's top, 5 pixels
// under the picture), at rest and with the mouse on it. Waits for one event of the
// sheet and removes it.
void Show_Picture_Sheet(const char *title, const char *picture, int width, int height);
