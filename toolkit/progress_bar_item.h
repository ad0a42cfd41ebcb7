// progress_bar_item.h - a progress bar of 100 pixels as items of a view
// area (a form shows how far a value has come, for example a utilisation).
#pragma once

// Adds to view area `area` a light grey trough (x, y - 9)..(x + 100, y)
// framed in grey on (x - 1, y - 10)..(x + 101, y + 1), and in it:
//   - for a fraction from 0 to 1: a green bar of Round_Pixel(100 fraction)
//     pixels from x on (a fraction of 0.0045 gives 1 pixel, 0.0044 none),
//     ten lines from y - 9 to y in shades of green;
//   - for a fraction outside 0 to 1, also one that is not a number or is
//     infinite: a red bar (x, y - 8)..(x + 100, y - 1) with the text
//     "xxxxxxxxxxxx" at (x + 2, y - 2) in font 0, white.
void Draw_Progress_Bar(int area, int x, int y, double fraction);
