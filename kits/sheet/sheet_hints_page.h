// sheet_hints_page.h - the program hints page of the input sheets: how many
// of the program's four hint switches the user has switched off (with
// "Diesen Hinweis nicht nochmal anzeigen" in a hint window), a button that
// switches them all on again and a framed explanation of program hints.
//
// The caller owns the four switches (1 the hint is shown, 0 switched off).
// A click on the button only stores a request; the next build of the page
// (the kit rebuilds after every edit) switches all four on.
#pragma once

// Builds the page into `area`, centred in `width` pixels. Answers the
// width of the last label built.
int Sheet_Hints_Page(int area, int switches[4], int width);

// Puts the page's state back to program start: texts active, no request
// pending (tests).
void Sheet_Reset_Hints_Page();
