// nad_choice.h - how the last choice of the active annex set went: the set
// the input file asked for, the set whose values are used, and why they
// differ. Every difference is told when it happens (standard error and the
// log), stands in the head of the output list (Nad_Choice_List_Note), and
// the ones refresh mode must not design with are named by
// Nad_Choice_Refusal.
//
// Nad_Select_Current starts a fresh record with the state of the chosen
// set's file; Nad_Set_By_Name and the reader of the input file's annex
// block add what they found wrong with the name.
//
// Each thing is said once: a line equal to the one told last is not told
// again (the same set chosen twice in a row), and in refresh mode what
// Nad_Choice_Refusal refuses is not told when found, since the refusal that
// ends the run names it.
#pragma once

#include <cstddef>

#include "nad/nad_file.h"

enum Nad_Name_Issue {
    NAD_NAME_AS_ASKED = 0,   // the set asked for was found, or nothing was asked
    NAD_NAME_NOT_GIVEN = 1,  // the input file names no set (no "ACTIV_NADNAME"
                             // line, or an empty name after it)
    NAD_NAME_UNREADABLE = 2, // "ACTIV_NADNAME" is followed by no readable name
    NAD_NAME_NOT_FOUND = 3,  // the named set is not in the list of sets
    NAD_NAME_LOCAL = 4,      // "lokale Definitionen": an older input file's own
                             // annex values, which no set of the list holds
};

struct Nad_Choice {
    int name_issue = NAD_NAME_AS_ASKED; // Nad_Name_Issue
    char asked[160] = "";  // NOT_FOUND: the name asked for; UNREADABLE: the
                           // start of what stands there, bytes outside
                           // printable ASCII as \xNN
    int input_line = 0;    // UNREADABLE: line of the input file (1 = first)
    char set[100] = "";    // the set whose file was loaded
    Nad_File_Fault file;   // how that file read (NAD_FILE_READ: whole)
};

extern Nad_Choice NAD_CHOICE; // the last choice

// Forgets the last choice (nothing to tell) and the line told last.
void Nad_Choice_Clear();

// Forgets the line told last, so that a later choice with the same outcome
// is told again: one read of an input file (the model's reader, then its
// annex block) tells a fault once, the next read tells it anew.
void Nad_Choice_Told_Forget();

// Starts a fresh record: set's file was loaded with fault. A file that did
// not read whole is told on standard error and in the log.
void Nad_Choice_File(const char *set, const Nad_File_Fault &fault);

// Adds what was wrong with the name (issue other than NAD_NAME_AS_ASKED):
// asked is the name asked for or the text found (null: none), input_line
// the line of the input file (0: unknown), used the set chosen instead.
// Told on standard error and in the log.
void Nad_Choice_Name(int issue, const char *asked, int input_line, const char *used);

// The German sentences for the head of the output list, one line each
// ("\n" between them), when the last choice differs from what the input
// file asked for or its file did not read whole; "" otherwise. Result: the
// number of sentences.
int Nad_Choice_List_Note(char *buffer, size_t size);

// The fault of an annex file in words, for standard error, the log and the
// refusal of refresh mode: "annex set \"Bayern\": <path>, part #EC2, line
// 171: the part does not read whole"; set is the set's name. "" for a file
// that read whole or is missing (no refusal).
void Nad_File_Fault_Text(const Nad_File_Fault &fault, const char *set, char *buffer, size_t size);

// Why the values of the last choice must not be designed with when nobody
// can be asked (refresh mode): 1 the input file's annex line holds no
// readable name, 2 the chosen set's file did not read whole (no annex file,
// UTF-8, its header, or a part missing, twice or not read whole); 0 when the
// choice may be used (a fallback the input file's format provides for: no
// name, a set not in the list, a missing file). buffer receives the English reason (without the input
// file's name).
int Nad_Choice_Refusal(char *buffer, size_t size);
