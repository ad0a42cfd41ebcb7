// frame_window.h - the desktop frame around the program's window: its title
// and the handler of the desktop's close request.
#pragma once

// Handler of the desktop's close request: answers 0 (go on) or 0x8000 (the
// program may be closed).
typedef int (*ORV_CLOSE_FCT)();

// Sets the frame title (code page 850): logged as "title: <text>", and the
// title of the real window when one runs (platform/gui/window.h).
void ORVSetFrameTitle(const char *title);

// Installs the close handler (null removes it).
void ORVSetCloseFct(ORV_CLOSE_FCT handler);

// The installed close handler, or null; for the screen layer and tests.
ORV_CLOSE_FCT ORVGetCloseFct();

// Smallest and largest size of the program's window in pixels. The window
// has the screen's fixed size, so the call is only logged (kind "window",
// "size: <min_w> x <min_h> .. <max_w> x <max_h>").
void ORVSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);
