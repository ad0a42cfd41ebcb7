// timer.h - the library's timer switch and a plain wait in seconds.
//
// With the timer on, a wait for the next message (GetORVMessage) also wakes
// up when nothing happens, so that a loop over messages can look at a
// clock deadline while the user keeps still; the caller asks for this with
// the time-out bit and the time-out in its message record (input.h).
// Headless the switch is only recorded: a scripted pause (event_queue.h)
// stands for the user keeping still.
#pragma once

// Switches the timer on (non-zero) or off (0); answers the previous setting.
int ORVSetTimer(int on);

// Waits the given seconds (nothing for a value that is not above 0; at most
// 60 s).
void Wait_Seconds(double seconds);
