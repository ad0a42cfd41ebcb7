// process.h - starting the desktop's tools as processes and watching their
// windows.
//
// A tool is a program file (in the desktop's program folder ZIRU); it is
// started with posix_spawn and an argument vector, never through a shell, so
// no text of an argument can change what is run. It inherits the program's
// environment (ZIRU, TEMP, ...) and working folder.
//
// Windows of tools: in this platform a tool "has its window open" while the
// process that was started for it runs. The caller names the window before
// the start (Platform_Tool_Window_Title); FindORVWindow then finds it until
// the process has ended. Only processes started here are watched and
// reaped; children started elsewhere in the program are never touched.
//
// Every start is logged as "spawn: <path> <arguments...>" (a failed start as
// "spawn: cannot start <path>").
#pragma once

// Flushes every open output stream (the C runtime's _flushall); answers 0.
int _flushall();

// The window title of the tool that the next ORVSpawnv of mode 1 or 2
// starts (null: no window). The text is copied; it is compared byte by
// byte, so a title stored in the Windows code page is found under the same
// bytes.
void Platform_Tool_Window_Title(const char *title);

// Starts the program `path` with the argument vector argv (argv[0] is
// normally the path itself; the vector ends with a null entry). A path
// without ".exe" that does not exist is tried with ".exe" appended, as the
// desktop's program lookup does (argv stays as given).
//   mode 0: waits for its end, at most PROCESS_WAIT_LIMIT seconds; answers
//           its exit status (0..255), or -1 when it could not be started,
//           ended by a signal or was still running at the limit (it is left
//           running and reaped later).
//   mode 1: returns at once; answers 0 when it was started, -1 otherwise.
//   mode 2: returns at once; answers a handle (> 0) for CheckORVProcess and
//           ShowORVProcessWindow, or -1.
// Any other mode answers -1 and starts nothing; so do a null path or argv.
int ORVSpawnv(int mode, const char *path, const char *const argv[]);

// Seconds that ORVSpawnv(0, ...) and Platform_Run_Program wait at most
// (600 unless a test sets it; non-positive values count as 1).
extern double PROCESS_WAIT_LIMIT;

// Runs the program like ORVSpawnv(0, ...), with its standard output (and
// standard error) written into the file output_path (created or replaced;
// null: inherited). Answers the exit status, or -1 as ORVSpawnv(0, ...).
int Platform_Run_Program(const char *path, const char *const argv[], const char *output_path);

// Looks for an open window whose title begins with the first `length` bytes
// of title (length <= 0: the whole title). Answers a handle (> 0) of the
// window's process, or 0 when no such window is open.
int FindORVWindow(const char *title, int length);

// State of a process started with ORVSpawnv(2, ...): 1 when it has ended
// (or the handle is unknown), 0 while it runs. buffer is not written (the
// desktop's status text has no equivalent here); it may be null.
int CheckORVProcess(int handle, char *buffer);

// Brings the window of a running process to the front (mode as the desktop
// takes it, 4: restore and show). Logged as "window: show <handle> <mode>".
// Answers 1 when the process runs, else 0.
int ShowORVProcessWindow(int handle, int mode);
