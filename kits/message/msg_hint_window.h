// msg_hint_window.h - showing a message list (msg_print.h): as a hint window
// (a small sheet of the input-sheet kit whose page draws the texts with
// their markup and may carry a check box such as "Diesen Hinweis nicht
// nochmal anzeigen"), as lines on the console, as a message box, or as a
// yes/no question.
//
// The kit keeps no memory of suppressed hints: the hint window hands the
// state of its check box back, and the caller decides whether to show the
// hint again. Refresh mode has no window: there no hint window opens and no
// question is asked.
#pragma once

extern int MSG_HINT_LIST;              // list shown by the hint window (-1)
extern int MSG_HINT_WIDTH;             // width of its text block, 40 .. 800 pixels (0)
extern int MSG_HINT_ASK;               // 1 while Msg_Ask_Show_Again runs (0)
extern const char *MSG_HINT_CHECK_LABEL; // check box label of Msg_Show_With_Check_Box (null)
extern int MSG_HINT_ANSWER;            // the check box: 0 clear, 1 ticked (0)
extern int MSG_HINT_BACKGROUND;        // colour index; < 0: nearest to RGB 255, 245, 220 (-1)

// Shows list n without asking whether the kit is on or the list open
// (the callers below do); type 4 hint window, 1 console, any other a
// message box. MSG_OUTPUT_MODE becomes the type and stays. Answers the
// sheet's result (type 4), Draw_Message's (message box), 1 (console); 0 and
// nothing shown for n outside 0 .. 9 or a list that is not open.
int Msg_Show_Hint(int n, int type);

// Msg_Show_Hint when the kit is on and list n is open, else nothing (0).
int Msg_Show_List(int n, int type);
// Msg_Show_List for the current list.
int Msg_Show_Current_List(int type);

// Hint window of the current list with the check box "Diesen Hinweis nicht
// nochmal anzeigen": 1 when it was left clear (show the hint again), 0 when
// ticked; 1 without showing anything when the kit is off or the list is
// not open.
int Msg_Ask_Show_Again();

// Hint window of the current list with a check box of the given label: 1
// when it was ticked, else 0 (also when nothing was shown).
int Msg_Show_With_Check_Box(const char *label);

// Yes/no question made of the current list; nonzero = yes. 0 without
// asking when the kit is off, the list not open or MSG_OUTPUT_MODE is 1;
// the default without asking in refresh mode.
int Msg_Yes_No(int default_answer);
int Msg_Ask_Default_Yes();
int Msg_Ask_Default_No();

void Msg_Set_Hint_Background(int colour);

// Builds the hint window's page into `area` (the window's build callback).
void Msg_Hint_Box(int area);

// Puts the hint window's globals and its panel back to program start (tests).
void Msg_Reset_Hint_Window();
