// saved_rect.h - one rectangle of the screen saved and cleared for a
// temporary drawing, and put back afterwards.
#pragma once

// Saves the screen under (x0, y0)..(x1, y1) and fills it with the desktop's
// background colour. A rectangle saved before and not restored is dropped
// (its picture is not put back).
void Save_And_Fill_Rect(int x0, int y0, int x1, int y1);

// Puts the saved screen back; nothing when none is saved.
void Restore_Saved_Rect();
