// file_chooser.h - the desktop's file chooser: a dialog in which the user
// picks the full name of a file to open or to save.
//
// Headless, the user's answer comes from the scripted event queue
// (event_queue.h) as typed keys: the bytes of the name (code page 850), then
// Enter (13) to choose it or Escape (27) to cancel. Anything else at the
// front of the queue, or an empty queue, cancels without taking it, so the
// chooser never waits. Every call is logged ("chooser: <title> -> <name>" or
// "chooser: <title> -> abgebrochen").
#pragma once

// Flags of ORVGetFileNameEx: the dialog kind (the lower bits are the
// library's and are kept only).
enum {
    ORV_FILE_CHOOSER_OPEN = 0x1000, // a file to read
    ORV_FILE_CHOOSER_SAVE = 0x2000, // a file to write
};

// Prepares the chooser: its title, the folder it starts in, the filter text
// shown ("alle Dateien (*.*)") and the longest name it hands back (bytes with
// the terminator; at least 2). Null texts count as empty.
void InitORVGetFileNameEx(const char *title, const char *start_folder, const char *filter,
                          int name_length);

// Shows the chooser. Result 0: a name was chosen and stands in name (size
// bytes, cut to the prepared name length and to size); 1: the user
// cancelled, name unchanged; -1: the chooser was not prepared, or name is
// null or size below 2.
int ORVGetFileNameEx(char *name, int size, int flags);

// What the chooser was last prepared with, for tests (null pointers skipped;
// texts valid until the next InitORVGetFileNameEx).
void Platform_File_Chooser_Settings(const char **title, const char **start_folder, const char **filter,
                                    int *name_length);

// Forgets the preparation (between tests).
void Platform_Reset_File_Chooser();
