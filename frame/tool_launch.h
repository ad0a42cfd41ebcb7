// tool_launch.h - starting a tool of the desktop from its program folder
// (ZIRU) and waiting while its window is open, with the wait box and its
// running light; the installation check of the internal-force selection
// and the photo viewer.
#pragma once

// What one launch fixes.
struct Desktop_Tool {
    const char *executable;  // file name below ZIRU ("SgWahl.exe")
    const char *title;       // window title (Windows code page)
    int compared;            // characters of the title compared
    const char *refusal[3];  // lines shown when its window is already open
    const char *waiting;     // text of the wait box
    int text_dx;             // x of that text, relative to the screen centre
};

// The three tools the program starts and waits for.
extern const Desktop_Tool SGWAHL_TOOL;   // internal-force selection
extern const Desktop_Tool TEILPICK_TOOL; // component selection
extern const Desktop_Tool SKIZZO_TOOL;   // plan editor

// Seconds the program waits at most while a tool's window is open (1800
// unless a test sets it); then the wait box goes and the launch counts as
// done, the tool left running.
extern double DESKTOP_TOOL_WAIT_LIMIT;

// Launches the tool:
//   1. when its window is open already, shows the three refusal lines and
//      answers 0;
//   2. without ZIRU answers 0 silently;
//   3. starts ZIRU/executable (the file found without regard to case) with
//      the argument list: its path, then `arguments` (null-terminated; null
//      for none); a start that fails answers 0;
//   4. draws the wait box (the screen under (cx - 130, cy - 30)..(cx + 130,
//      cy + 30) saved, white, framed black, the waiting text twice at
//      (cx + text_dx, cy - 10) and one pixel right in font 0x1000, ten
//      squares of 15 pixels at x = cx - 110 + 23 k, y = cy .. cy + 15
//      outlined in blue RGB 0, 128, 255), mouse cursor 6;
//   5. waits up to 3 s (30 checks 100 ms apart) for the window to appear,
//      not longer than the tool runs;
//   6. while it is open, lights the next square every 120 ms (square 1
//      first, after square 9 square 0; blue filled, black outlined, the
//      previous one white again);
//   7. cursor 0, the saved screen back, answers 1.
// (cx, cy) is the middle of the screen.
int Launch_Desktop_Tool(const Desktop_Tool *tool, const char *const arguments[]);

// Path of a tool file in ZIRU (found without regard to case) into path
// (size bytes). 1 when it exists, 0 otherwise (also without ZIRU).
int Find_Desktop_Tool_File(const char *file, char *path, int size);

// 1 when ZIRU holds "SgWahl.exe", else 0 (also without ZIRU).
int Check_SgWahl_Installed();

// Shows a file in the photo viewer: when a viewer started here still runs
// its window is brought to the front; otherwise ZIRU/Vistrel.EXE is
// started with the argument (the message "Installationsfehler" without
// ZIRU, "Installationsproblem" when the viewer is not installed).
void Run_Vistrel(const char *argument);
