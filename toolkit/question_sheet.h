// question_sheet.h - the modal question sheet: a text that the caller draws
// into a view area, and one to three buttons (cancel, OK, help).
#pragma once

// Adds the sheet's text to view area `area` from (x, *y) on and moves *y
// below it; `user` is the caller's pointer handed to Show_Question_Sheet.
typedef void (*Question_Text_Drawer)(int area, int x, int *y, void *user);

// Shows the sheet and waits for the user.
//   mode < 0: title "Info", only the cancel button;
//   mode 0:   title "Nachfrage", cancel and OK, the mouse on cancel;
//   mode 1:   as 0 with the mouse on OK;
//   mode > 1: title "Nachfrage", cancel only.
// width, height: size of the text area in pixels; the width is cut to the
// screen width less 40, and a height of the screen height less 104 or more
// gives an area of the screen height less 105 with a vertical slider (17
// pixels off its width). help_key: a help button for that topic, or null.
// The drawer is called with (area, 20, &y with y = 20, user) every time
// the area is built (it may be null: no text). The sheet opens where the
// user left it last time (the screen's middle the first time) and is logged
// as "question: sheet <title>". Answers 1 for OK, 0 for cancel (also the
// window's close button, or the end of the script).
int Show_Question_Sheet(int mode, int width, int height, const char *help_key, void *user,
                        Question_Text_Drawer drawer);

// Events of a sheet whose text lies in a view area: its cancel and OK
// buttons, and the escape area over the view area.
enum { AREA_SHEET_CANCEL = 1, AREA_SHEET_OK = 2, AREA_SHEET_AREA = 20 };

// The wait of such a sheet (the question sheet, the end-of-editing dialog):
// fills the area (fill(area, user), which clears and finishes it) and waits
// for the sheet; OK answers 1, cancel 0; a click in the area is handled by
// the area and the area is filled again; other events wait on.
int Run_Area_Sheet(int area, void (*fill)(int area, void *user), void *user);

// Centre of the sheet on the screen, remembered for the rest of the run;
// x < 0 until the first opening.
extern int QUESTION_SHEET_CENTRE[2];
