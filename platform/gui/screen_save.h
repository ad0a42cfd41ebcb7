// screen_save.h - saving the screen under a rectangle (tooltips, popups) and
// putting it back.
#pragma once

struct Saved_Screen_Rectangle;

// Copies the pixels of (x0, y0)..(x1, y1) (any corner order, cut to the
// screen). Answers the saved copy, never null.
Saved_Screen_Rectangle *Save_Screen_Rectangle(int x0, int y0, int x1, int y1);

// Puts the saved pixels back and frees the copy; null does nothing.
void Restore_Screen_Rectangle(Saved_Screen_Rectangle *saved);

// Frees the saved copy without putting it back; null does nothing.
void Free_Screen_Rectangle(Saved_Screen_Rectangle *saved);
