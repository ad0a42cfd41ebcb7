// modal_box.h - the boxes a real window shows where headless only logs:
// message boxes and questions that wait for the user, and notices that stay
// while the program works. Used by message.h with the window backend only.
//
// A box is drawn into the picture in the sheets' look, centred on the
// screen (a notice at its given corner), over a saved copy of the screen
// that is put back when it goes.
#pragma once

#include <string>
#include <vector>

struct Saved_Screen_Rectangle;

struct Modal_Box {
    std::string title;                // title bar text; empty: a bar without text
    std::vector<std::string> lines;   // code page 850, one per row
    std::vector<std::string> buttons; // left to right
    int selected = 0;                 // preselected button (Enter takes it)
    int escape = 0;                   // button that Escape answers
};

// Shows the box and waits for the user: a click on a button answers it,
// Enter the selected button, Escape box.escape; Tab and the cursor keys
// left / right move the selection. Other events are taken and ignored. When
// the window goes away, the selected button answers. The screen under the
// box is put back. Answers the index of the button.
int Modal_Box_Run(const Modal_Box &box);

// Draws a notice (no title bar, no buttons) with its top-left corner at
// (x, y) in raster font `font`; with_symbol leaves room at the left for a
// symbol (the sand clock of the busy box: 31 x 62 pixels at x + 15, y + 5).
// Answers the saved screen under it (Restore_Screen_Rectangle removes it).
Saved_Screen_Rectangle *Modal_Box_Notice(int x, int y, int font, bool with_symbol,
                                         const std::vector<std::string> &lines);
