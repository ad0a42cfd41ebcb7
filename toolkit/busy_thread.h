// busy_thread.h - the animated busy picture: twelve frames of "Anima2.bmp"
// drawn by a thread of its own while the program computes.
//
// The thread touches only the screen (each drawing call is atomic) and
// shares one flag with the program. Stop_Busy_Thread waits until the thread
// has put the screen back and ended, so the program may draw at once after
// it.
#pragma once

// Starts the picture of 84 x 84 pixels with its top-left corner at (x, y);
// a negative coordinate places it at the screen centre less 41 in both
// directions. The thread saves the screen below, then draws frame k of
// "Anima2.bmp" (the source (1 + 85 k, 1), 84 x 84 pixels, RGB 255, 255, 0
// transparent) for k = 0 .. 11 over and over, 100 ms each (without the
// picture file it only waits). Nothing when the picture already runs.
void Start_Busy_Thread(int x, int y);

// Stops the picture: the thread restores the screen, flushes it and ends;
// the call returns after that. Nothing when no picture runs.
void Stop_Busy_Thread();

// 1 while the picture runs (between Start_Busy_Thread and Stop_Busy_Thread).
int Busy_Thread_Running();

// Frames shown since the program started (for tests).
int Platform_Busy_Frames_Drawn();
