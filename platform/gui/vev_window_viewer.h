// vev_window_viewer.h - the output list shown in the real window: a modal
// viewer sheet with the pages as the project's renderer paints them.
//
// The sheet covers the middle of the screen: a title bar with the list's
// file name, the pages one below the other at 100 dots per inch on a grey
// ground with a position strip at the right, and below them "Seite n von m"
// and the button "Schließen". The wheel scrolls (a notch 60 pixels, a turn
// away from the user upwards), and so do the keys: cursor up / down 40
// pixels, page up / down a screenful, Home / End to the first / last page; a
// click on the strip jumps there. Escape, Enter or the button close it, and
// the screen under it comes back.
#pragma once

// Shows the list at `file` until the user closes the viewer (window backend
// only; without a window it answers at once). Answers 1 when it was shown,
// 0 when the list cannot be read or no window runs.
int Vev_Window_View(const char *file);
