// nad_file.h - the national-annex file "NAD/Version 1": header with flag
// index, name and base number, then the sections "#EC0", "#EC2", "#EC3",
// "#EC5", "#EC6" and "#EC9", in any order. A set is read whole or refused:
// every part must be there once with its whole layout, the file in code
// page 850.
// Shipped sets lie in DATA as NAD/<name>.NAD, user sets in DRAM as
// NADS/<number>.NAD.
#pragma once

#include "nad/nad_set.h"

#include <cstddef>
#include <cstdio>

// Writes the tag, the header and every section of set.
void Nad_File_Write(FILE *stream, const Nad_Set *set);

// What a read or load of an annex file found wrong: the first fault, by
// the order of the file's items (tag, header, then the parts "#EC0", "#EC2",
// "#EC3", "#EC5", "#EC6", "#EC9"; a part that is not there is named before
// any fault inside the parts).
enum Nad_File_State {
    NAD_FILE_READ = 0,      // tag, header and every part read whole
    NAD_FILE_MISSING = 1,   // no folder, no file, or a file that does not open
    NAD_FILE_NO_TAG = 2,    // the first line is not the file tag "NAD/Version"
    NAD_FILE_BAD_HEADER = 3, // the header line does not hold the flag index,
                             // the name between 0xAE and 0xAF and the base
                             // number, and nothing else
    NAD_FILE_BAD_PART = 4,  // a part's block does not read whole (a token that
                            // does not convert, "nan", "inf", a real where a
                            // whole number belongs)
    NAD_FILE_NOT_CP850 = 5, // the file is in UTF-8 (a byte-order mark, or the
                            // header's name opened by C2 AB, UTF-8's
                            // guillemet), not in code page 850
    NAD_FILE_NO_PART = 6,   // a part's key line is not in the file (line: the
                            // file's last line)
    NAD_FILE_PART_TWICE = 7, // a part's key line stands a second time (line:
                             // the second one)
    NAD_FILE_EXTRA_TEXT = 8, // text behind a part's last value (part given), or
                             // between the header and the first key line
                             // (no part)
    NAD_FILE_PART_SHORT = 9, // a part ends (at the next key line or the end of
                             // the file) before its last value (line: the
                             // part's last line that holds text)
};

struct Nad_File_Fault {
    int state = NAD_FILE_READ; // Nad_File_State
    char part[8] = "";         // key of the refused part ("#EC2"), else empty
    int line = 0;              // line of the file where reading stopped (1 = first)
    char path[1024] = "";      // the file (empty when no folder was set)
};

// Reads the header and every part. Result 1 when the file tag and the
// header were read: a fault in the parts (one missing, twice, not read
// whole, text behind its last value) is stored in fault, and the set then
// holds a mixture the caller must not use (Nad_Select_Current resets it).
// Result 0, with the set untouched, without a file tag, for a file in UTF-8
// or a header that is not whole. With fault, the first fault found is stored
// there (its state, part and line; the path is not touched).
int Nad_File_Read(FILE *stream, Nad_Set *set, Nad_File_Fault *fault = nullptr);

// Loads the user file of number (number > 0) or the shipped file of name
// (number 0) into set and spreads the base number into the parts. Result 1
// loaded (check fault: the parts may not have read whole), 0 not loaded (no
// folder, no file, no tag, UTF-8, a damaged header, or a name that is not a
// plain file name). With fault, the path of the file and the first fault
// found are stored there (NAD_FILE_MISSING when the file was not opened).
int Nad_File_Load(int number, const char *name, Nad_Set *set, Nad_File_Fault *fault = nullptr);

// Writes set to the user file of number (through Nad_Write_Set_File); a
// null set removes that file. Result 0 when written or removed; non-zero
// when the user folder is not set, the number is below 1, or the write or
// removal failed (a failed write leaves the old file as it was).
int Nad_File_Write_User(int number, const Nad_Set *set);

// Writes ACTIVE_NAD (an annex is chosen first when none is) to stem
// followed by "_EC2.NAD", through Nad_Write_Set_File. Result 0 when
// written; non-zero for a null stem, a name that does not fit or a failed
// write (the old file then stays as it was).
int Nad_Write_Ec2_File(const char *stem);

// Writes set with Nad_File_Write to path through Nad_Replace_File. Result
// as Nad_Replace_File.
int Nad_Write_Set_File(const char *path, const Nad_Set *set);

// Writes a file anew through a fresh file beside it (File_Replace_Begin):
// write(stream, data) fills it and answers 0 when everything it did went
// through; the fresh file replaces path only when that and the flush and
// close went through, otherwise it is removed and the old file stays as it
// was. Result 0 when replaced; EOF when the fresh file cannot be made or
// anything failed.
int Nad_Replace_File(const char *path, int (*write)(FILE *stream, const void *data), const void *data);

// Section search of the part readers: reads lines from the current position
// until one begins with key (result 1, stream after that line; with out, an
// int behind the key is stored), or one begins with stop (result 2), or the
// end of the file (result 0); for 0 and 2 the stream goes back to where it
// stood. The key's words are compared as the number lines are read: blanks
// and tabs before and between them count alike (" EC3-1 Parameter" finds
// "\tEC3-1\tParameter").
int Nad_Find_Section(FILE *stream, const char *key, const char *stop, int *out);

// Builds folder/sub/leaf into buffer (size bytes). Refuses (result 0, empty
// buffer) a missing folder, a leaf that is empty, holds '/', '\\' or ':', is
// "." or "..", or a path that does not fit; result 1 otherwise.
int Nad_Join_Path(char *buffer, size_t size, const char *folder, const char *sub, const char *leaf);

// Reads the next line of stream into line (at most size - 1 characters, the
// rest of a longer line passed over, no line end stored); false at the end of
// the file, where nothing is read.
bool Nad_Next_Line(FILE *stream, char *line, int size);
