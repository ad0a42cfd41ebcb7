// nad_list.h - the list of selectable annex sets (the two shipped sets, then
// the user's numbered sets) and the one-time migration of the legacy list
// "NADs-EC2.DEF" into numbered user files.
#pragma once

#define NAD_LIST_CAPACITY 300

struct Nad_List_Entry {
    char *name;      // owned copy
    int flag_index;  // flag tile of the selection list
    int file_number; // 0 shipped set, n user file n
};

extern Nad_List_Entry NAD_LIST[NAD_LIST_CAPACITY];
extern int NAD_LIST_COUNT; // 0 = never built

// Runs the migration, then (re)builds NAD_LIST. Result ACTIVE_NAD_NAME, or
// null when the user's data folder DRAM is not set.
const char *Nad_Build_List();

// Creates DRAM/NADS and moves the legacy list into numbered files, once:
// an existing NADS folder marks the migration as done. Each set is written
// through a fresh file, so a failed write leaves no half-written set.
// Result 0, the result of the message print, EOF when a set could not be
// written, or the result of closing the legacy file.
int Safeguard_Proper_Version();

// Prints "Safeguard_Proper_Version: ERROR %d\n" with code.
void Nad_Migration_Error(int code);

// Frees the user entries' names and forgets the list (used by tests).
void Nad_List_Clear();
