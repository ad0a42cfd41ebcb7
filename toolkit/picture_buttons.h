// picture_buttons.h - small picture buttons of the forms that raise a flag
// of the form when they are clicked.
//
// A click does not set the flag at once: the hot spot records the flag's
// address as "clicked" for its view area, and the form's next drawing of
// that area, which adds the same button with the same flag again, sets the
// flag to 1 (the up/down button: 1 for the upper half, 2 for the lower) and
// forgets the click. The form acts on the flag and resets it. A click that
// no drawing consumes - the area was finished (View_Area_Finish) or closed
// without the button being added again, say because the page changed - is
// forgotten then, so it can never fire on a later drawing of another page
// that uses the same flag.
#pragma once

// Adds to view area `area`: the text (when non-empty and no_text is 0) at
// (x, y) in normal text and black; the picture "act_but.bmp" on
// (x - 20, y - 9)..(x - 7, y + 4), white transparent; a hot spot over
// (x - 20, y - 9)..(x - 7 + w, y + 4), w = 6 pixels per character of a drawn
// text (else 0), with cursor shape 18 and, for a non-empty text, that text as
// tooltip. Sets *flag = 1 when this button was clicked since the area's last
// drawing.
void Add_Action_Button(int area, int x, int y, int *flag, const char *text, int no_text);

// As Add_Action_Button with the picture "work_but.bmp"; the text is drawn
// whenever it is non-empty.
void Add_Work_Button(int area, int x, int y, int *flag, const char *text);

// A bare hot spot over (x0, y0)..(x1, y1) that raises the flag like the
// action button; cursor 18 and the tooltip when a non-empty one is given.
void Add_Hot_Spot_Button(int area, int x0, int y0, int x1, int y1, int *flag, const char *tooltip);

// The picture "updown_but.bmp" on (x, y - 12)..(x + 15, y + 5) (no
// transparent colour) with two hot spots: the upper half
// (x, y - 12)..(x + 15, y - 3) sets *flag = 1, the lower half
// (x, y - 3)..(x + 15, y + 5) sets *flag = 2 (at the next drawing).
void Add_UpDown_Button(int area, int x, int y, int *flag);

// Forgets the clicks of the area's buttons that its drawing did not
// consume; called by View_Area_Finish and View_Area_Close.
void Picture_Buttons_Forget_Clicks(int area);
