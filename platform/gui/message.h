// message.h - message boxes and yes/no questions of the GUI library.
//
// Headless: a box is not drawn; its title and lines go to the platform log
// (kind "message" for Draw_Message and PrintMessage, "question" for
// Answer_is_Yes) and the call returns at once. Answer_is_Yes takes its answer
// from the scripted answer queue (Platform_Push_Answer, or the "answer" lines
// of the K7_SCRIPT file, see event_queue.h), or returns the default when the
// queue is empty.
//
// With a real window (window.h) the boxes are also shown: a message box with
// its title, lines and an OK button waits until it is closed (click, Enter or
// Escape); a question without a scripted answer shows "Ja" and "Nein" with
// the default preselected and answers the user's choice (Enter the
// preselected button, Escape "Nein"); a notice is drawn until Quit_Message
// or the next notice puts the screen back.
#pragma once

// Start a new message box without title and without lines.
void Init_Message();

// The title of every box that was given none (PrintMessage, and the boxes
// and questions built without Set_Message_Title): the program's name, set
// once at the start; empty (the default) leaves such a bar without text.
// The log shows it as a given title ("[title] text").
void Set_Message_Default_Title(const char *title);

// Give the message box being built a title.
void Set_Message_Title(const char *title);

// Add one line (code page 850) to the message box being built.
void Fill_Message(const char *line);

// Show the message box and wait until it is closed; returns 1.
int Draw_Message();

// Show the lines filled so far as a yes/no question; non-zero means yes.
// default_answer is the preselected answer (1 yes, 0 no).
int Answer_is_Yes(int default_answer);

// Show the lines filled so far as a question with two buttons labelled
// first and second (code page 850); 1 means first, 0 second. default_first
// preselects first (1) or second (0); Escape and the window's close answer
// second. Scripted answers come from the same queue as Answer_is_Yes's (1
// or "yes" first, 0 or "no" second); headless without one, the default.
// Logged as a question with the label chosen.
int Answer_Choice(const char *first, const char *second, int default_first);

// A notice that stays on the screen while the program works (the busy box):
// position of its top-left corner in screen pixels, raster font and symbol
// (kind and three values of the library) of the box being built. Headless
// they are recorded only; Platform_Notice_Settings reads them back.
void Set_Message_Position(int x, int y);
void Set_Message_Font(int font);
void Set_Message_Symbol(int kind, int a, int b, int c);
void Platform_Notice_Settings(int *x, int *y, int *font, int *symbol_kind);

// Shows the box built so far as a notice without waiting (headless: logged as
// "notice"); Quit_Message removes it again (logged as "notice-end" when one
// was shown). Platform_Notice_Shown answers 1 while a notice is shown.
void Show_Message();
void Quit_Message();
int Platform_Notice_Shown();

// printf-style message box; returns when it is closed.
void PrintMessage(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Scripted answers for Answer_is_Yes: pushed answers are taken first in,
// first out.
void Platform_Push_Answer(int yes);
void Platform_Clear_Answers();
