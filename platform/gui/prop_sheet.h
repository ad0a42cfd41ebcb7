// prop_sheet.h - property sheets of the GUI library: dialog windows with a
// frame, a title, buttons, help buttons, labels and escape areas, and the
// wait for their next event.
//
// Sheets nest: Define_Prop_Sheet opens a new current sheet inside the one
// that is current (a callback may open a dialog of its own), and
// Undefine_Prop_Sheet removes the current sheet, puts back the screen under
// it and makes the enclosing sheet current again. Every element added (here
// or in scroll_area.h) belongs to the current sheet and goes with it.
//
// Coordinates of a sheet and its elements are given in screen pixels as at
// the sheet's definition; a sheet the user dragged is displaced by
// (dx, dy) (Prop_Sheet_Displacement), and so is everything on it.
//
// Headless rules of Edit_Prop_Sheet (the only wait of a sheet):
//   - It takes the next event of the scripted queue (event_queue.h):
//       sheet event (`event CODE ...`)  answers CODE;
//       click                           on a button: its value; on a help
//                                       button: the help topic is shown
//                                       (logged "help: topic <topic>") and
//                                       the wait goes on; on a number field
//                                       or radio button: as sheet_fields.h
//                                       says; on the strip of an
//                                       active slider: its scrollable area
//                                       scrolls (scroll_area.h) and the wait
//                                       goes on; in an escape area: the
//                                       area's event; elsewhere ignored;
//       wheel turn                      over a scrollable area with an active
//                                       vertical slider: the area scrolls
//                                       (scroll_area.h) and the wait goes on;
//                                       else in an escape area: its event;
//       right click                     in an escape area: its event;
//       click or right click outside    the sheet's click-outside event when
//       the sheet                       one is set (Set_ClickOutsideEvent_to_PS);
//       mouse move                      in an escape area that reports moves:
//                                       its event;
//       key                             Escape (in the queue, or announced
//                                       to the keyboard buffer by a wait of
//                                       a view area on the sheet): the
//                                       sheet's break value (below) when it
//                                       has a close button, a cancel button
//                                       or a click-outside event, else
//                                       dropped; other keys ignored (no
//                                       field of the sheet itself takes keys
//                                       here);
//       drag (`drag DX DY`)             the sheet moves by (DX, DY) and the
//                                       wait goes on.
//     Only active elements answer; a button answers before a slider, and a
//     slider or scrollable area before an escape area that covers it (a
//     popup lays one escape area over all its buttons, a page one over its
//     view area), and among elements of one kind the last one added wins.
//     Only the current sheet's elements answer.
//   - On an empty queue it answers the sheet's break value: the value set
//     with Set_Windows_Break_Button, else the value of the button with the
//     picture SYMBOLIC_BREAK_RASTER, else its click-outside event
//     (Set_ClickOutsideEvent_to_PS: a popup is clicked away). A sheet
//     without any of these (the full-screen
//     main sheet) has no way out but the desktop's close request: the close
//     handler (ORVGetCloseFct) is called; when it answers 0x8000 the program
//     ends with exit code 0 (without a handler, too); when it answers 0 the
//     wait answers 0, an event code no sheet uses.
// So no wait blocks.
//
// With a real window (window.h) an empty queue waits for the user instead,
// and the window's close button (the desktop's close request, kept until a
// sheet waits) calls the close handler: 0x8000 ends the program with exit
// code 0 (without a handler, too), 0 goes on waiting on the same sheet.
#pragma once

// Symbolic button pictures (the OK tick and the cancel cross). Each is the
// (width, height) pair of its button in pixels; a button is made with one of
// them by passing it as the picture of Add_Single_Button_to_PS.
extern const int SYMBOLIC_OK_RASTER[2];
extern const int SYMBOLIC_BREAK_RASTER[2];

// Moves the frame (x0, y0)..(x1, y1) so that it lies inside the sheets' base
// rectangle (Set_Prop_Sheet_Screen_Base) without changing its size; a frame
// larger than the base keeps its top-left corner on the base's top-left
// corner in that direction. Corners given in the wrong order are swapped.
void Check_Prop_Sheet_Frames(int *x0, int *y0, int *x1, int *y1);

// The next Define_Prop_Sheet makes a sheet without frame and title bar
// (full-screen sheets).
void Set_NoFrameFlag_to_Next_PropSheet();

// Opens a new current sheet on (x0, y0)..(x1, y1) with the title (null: none)
// and room for `capacity` elements. a, b and c are the library's layout
// values (the program passes 1 or 0, and 1, 0 or -2); they are kept and do
// not change the behaviour here, except that a = 0 with no title (null or
// empty) makes a framed sheet without title bar (a popup). The sheet is not
// drawn before
// Activate_Prop_Sheet. Its displacement starts at (0, 0).
void Define_Prop_Sheet(int x0, int y0, int x1, int y1, int a, int b, const char *title,
                       int capacity, int c);

// Adds a button at (x, y) (its top-left corner) that makes Edit_Prop_Sheet
// answer `event`. `picture` is SYMBOLIC_OK_RASTER, SYMBOLIC_BREAK_RASTER, the
// address of another (width, height) pair of ints for a bare button of that
// size, or null for a button as wide as its text. `active` 1 makes it active
// (Change_Activity_PS changes it later); `flag` is kept. Answers the button's
// handle (> 0), or 0 without a current sheet.
int Add_Single_Button_to_PS(int x, int y, int active, int event, const char *text,
                            const void *picture, int flag);

// Adds the help button of `topic` at (x, y): a click shows the topic in the
// help viewer and does not end the wait. `text` and `picture` are as for
// Add_Single_Button_to_PS (the program passes null for both: the "?" button).
// Answers the handle, or 0 without a current sheet.
int Add_Help_to_PS(int x, int y, int active, const char *text, const void *picture,
                   const char *topic);

// Adds an escape area on (x0, y0)..(x1, y1): a click (or right click or wheel
// turn) in it makes Edit_Prop_Sheet answer `event`. `active` 1 makes it
// active. Answers the area's handle, or 0 without a current sheet.
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int active, int event);

// Adds a register to the current sheet on (x0, y0)..(x1, y1): a row of tabs
// `tab_height` pixels high along its top edge and the page body below. A
// click on an active tab selects it (it is drawn raised and open into the
// body) and makes Edit_Prop_Sheet answer the tab's id; tabs come before
// sliders and escape areas. Answers the register's handle, or 0 without a
// current sheet.
int Add_Register_to_PS(int x0, int y0, int x1, int y1, int tab_height);

// Adds a tab from x0 to x1 (sheet coordinates) to register `reg`; `active`
// 1 lets it answer clicks, `id` is its event. The first tab added is
// selected. Answers the tab's index, -1 for an unknown register.
int Add_Member_to_Register(int reg, int x0, int x1, int active, int id);

// Selects (and draws as selected) the tab of register `reg` whose id is
// `id`; an unknown register or id changes nothing.
void Set_Selected_Register_Member(int reg, int id);

// Switches the tab of register `reg` whose id is `id` active (1: it answers
// clicks) or inactive (any other value) and draws the register again; an
// unknown register or id changes nothing.
void Set_Register_Member_Activity(int reg, int id, int active);

// With on = 1 the escape area also answers its event when the mouse moves
// in it (not only on clicks); 0 switches that off.
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);

// The window's close button of the current sheet makes Edit_Prop_Sheet
// answer `event`; it is also the sheet's break value on an empty queue.
void Set_Windows_Break_Button(int event);

// A label at (x, y) (left end of the baseline) in raster font `font` on the
// current sheet; `style` is the library's (the program passes 2) and is kept.
// Drawn with the sheet, at once when the sheet is shown already.
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int style);

// A groove line from (x0, y0) to (x1, y1) on the current sheet, drawn with
// the sheet (at once when it is shown already): a dark line with a light
// line beside it (one pixel below a line that runs more across than down,
// else one pixel to the right). `style` is the library's (the program
// passes 4) and is kept.
void Draw_Funny_Line_to_PS(int style, int x0, int y0, int x1, int y1);

// A left or right click outside the current sheet's rectangle (with its
// displacement) makes Edit_Prop_Sheet answer `event`; 0 switches that off
// (such clicks are ignored, the default).
void Set_ClickOutsideEvent_to_PS(int event);

// Puts the mouse on the middle of a button of the current sheet, moved by
// (dx, dy). An unknown button leaves the mouse where it is.
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);

// Shows the current sheet: saves the screen under it, draws background,
// frame, title bar, buttons and labels, then the sheet's scrollable areas.
void Activate_Prop_Sheet();

// Binds two ints to the current sheet's displacement: they are set at once
// and kept at how far the user has dragged the sheet since it was activated
// (after every Edit_Prop_Sheet and every move), until the sheet is removed.
// Null pointers are skipped.
void Prop_Sheet_Displacement(int *dx, int *dy);

// Waits for the next event of the current sheet and answers its code (rules
// above). Without a current sheet it answers 0 and takes nothing.
int Edit_Prop_Sheet();

// A function that a sheet's wait calls while it waits for input (the
// caller's idle work). Null: none (the default).
typedef void (*PS_Sometimes_Function)();

// Sets the function of every following wait. Headless, Edit_Prop_Sheet
// calls it once when its wait begins; with a real window, also after every
// pause of the wait (at most about 100 ms each).
void Set_CallSometimesFunc_to_PS(PS_Sometimes_Function function);

// The function set last (a query for tests).
PS_Sometimes_Function Platform_Prop_Sheet_Sometimes_Function();

// Removes the current sheet with its elements, puts back the screen under it
// and makes the enclosing sheet current again. Without a sheet nothing
// happens.
void Undefine_Prop_Sheet();

// ---- Test hooks and queries ----

// Number of sheets open (0 = none).
int Platform_Prop_Sheet_Depth();

// The current sheet's rectangle on the screen (with its displacement) and
// title; false without a sheet. Null pointers are skipped.
bool Platform_Prop_Sheet_Rect(int *x0, int *y0, int *x1, int *y1);
const char *Platform_Prop_Sheet_Title();

// The user drags the current sheet by (dx, dy): it is drawn at its new place
// when shown, and its displacement (and the bound ints) grow by (dx, dy).
void Platform_Drag_Prop_Sheet(int dx, int dy);

// Calls hook (null: none) whenever a sheet's wait begins, with the sheet
// shown: a test looks at the screen of a modal sheet there.
void Platform_Set_Sheet_Wait_Hook(void (*hook)());

// Screen rectangle of a button of the current sheet (for scripted clicks);
// false for an unknown handle.
bool Platform_Prop_Sheet_Button_Rect(int button, int *x0, int *y0, int *x1, int *y1);

// Id of the selected tab of register `reg`; -1 for an unknown register or
// one without tabs.
int Platform_Register_Selected_Id(int reg);

// Activity (1 or 0) of the tab of register `reg` whose id is `id`; -1 for
// an unknown register or id.
int Platform_Register_Member_Activity(int reg, int id);

// Removes every sheet, innermost first (between tests).
void Platform_Reset_Prop_Sheets();

// ---- The sheets' look, for the platform's own boxes (message boxes,
// notices, the list viewer), which are drawn without joining the sheets ----

// A framed panel on (x0, y0)..(x1, y1) with the title bar and title (null:
// none) of a sheet; title_bar 0 leaves the bar out. The drawing state stays.
void Platform_Draw_Panel(int x0, int y0, int x1, int y1, const char *title, int title_bar);

// A sheet's text button on (x0, y0)..(x1, y1), the text centred.
void Platform_Draw_Text_Button(int x0, int y0, int x1, int y1, const char *text);
