// msg_progress.h - the progress message of the message kit: a message box
// "................... Bitte etwas Geduld ..................." with a status
// line under it, while the busy animation (toolkit/busy_thread.h) runs on a
// thread of its own.
//
// hidden -> first Msg_Progress -> shown (further calls rewrite the status
// line) -> Msg_Progress_End -> hidden.
#pragma once

extern int MSG_PROGRESS_SHOWN; // 1 while the progress message is shown (0)

// Shows the message (opening it and starting the animation on first use)
// with the text as its status line.
void Msg_Progress(const char *text);
// Formats at most 255 characters and calls Msg_Progress; nothing while the
// kit is off.
void Msg_Progress_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
// As Msg_Progress_Printf, but only while the message is shown.
void Msg_Progress_Update(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Msg_Progress_Is_Shown();
// While the kit is on and the message shown: stops the animation (the call
// returns when its thread has ended), removes the box and clears
// MSG_PROGRESS_SHOWN.
void Msg_Progress_End();
