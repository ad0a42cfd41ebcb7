// xor_rectangles.h - rectangles drawn in exclusive-or mode, which a second
// drawing erases: the zoom animation between two rectangles and the rubber
// band that the user drags with the mouse.
#pragma once

// Steps and delay of the zoom animation: 0 and 0 until set. A negative step
// count set here directly makes Animate_Zoom_Rect draw nothing.
extern int ZOOM_STEPS;
extern int ZOOM_DELAY_MS;

// Sets steps and delay (milliseconds); a negative step count selects 10
// steps of 15 ms.
void Set_Zoom_Animation(int steps, int delay_ms);

// For i = 0 .. ZOOM_STEPS: draws, in exclusive-or mode with colour index
// 100, the rectangle whose corners lie i / (ZOOM_STEPS + 1) of the way from
// the first rectangle to the second, flushes, waits the delay and draws it
// again to erase it. The colour and the normal mode are put back.
void Animate_Zoom_Rect(int from_x0, int from_y0, int from_x1, int from_y1, int to_x0, int to_y0,
                       int to_x1, int to_y1);

// The rubber band: with (x0, y0) as one corner and the mouse as the other,
// the mouse hidden, draws the rectangle in exclusive-or mode with colour 2
// and, while the left button is held, draws it anew whenever the mouse
// moves. On release it is erased, the normal mode and the mouse come back,
// and the last corner is written to *x1, *y1 (null pointers skipped).
// (Scripted, consecutive clicks are moves with the button held; the first
// event without the button releases it.)
void Drag_Rectangle(int x0, int y0, int *x1, int *y1);
