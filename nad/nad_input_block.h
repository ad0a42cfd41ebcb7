// nad_input_block.h - the annex block at the end of a position's input file
// ("ACTIV_NADNAME" and the set's name between guillemets), which chooses the
// active annex set again when the file is read, and the legacy annex list:
// older input files carried a whole EN 1992/1993/1995 parameter set after
// "ACTIV_NAD_EC2", which is looked up in the user's old list "NADs-EC2.DEF"
// (folder DRAM) to find the name of the set it came from.
//
// Readers of a position call, after the model: Nad_Read_Embedded_Keyword;
// when it returns 1, Nad_Set_By_Name(Nad_Legacy_Active_Name()); otherwise
// Nad_Read_Input_Keyword. Writers call Nad_Write_Input after the model.
#pragma once

#include <cstdio>

#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"

#define LEGACY_NAD_NAME_SIZE 32 // name field of a legacy entry
#define LEGACY_NAD_NAME_MAX 25  // characters kept of a name from the list file
#define LEGACY_LOAD_FACTOR_COUNT 92
#define LEGACY_NAD_MAX_SETS 1000 // more "#NAD" entries: the list file is refused

// Building part of the EN 1990 block in the legacy layout.
struct Legacy_Load_Factors {
    double building_gamma[4][7][2]; // per situation and kind: sup, inf
    double psi[12][3];              // psi0, psi1, psi2 per category
};

struct Legacy_Nad_Entry {
    int id;                         // 19 recommended, list number, 17 from an input file
    int origin;                     // 0 head, 1 list file, 2 input file
    char name[LEGACY_NAD_NAME_SIZE];
    Nad_Ec2_Params ec2;
    Nad_Ec3_Params ec3;
    Nad_Ec5_Params ec5;
    Legacy_Load_Factors load_factors;
    Legacy_Nad_Entry *previous;
    Legacy_Nad_Entry *next;
};

// Writes "\n\nACTIV_NADNAME\n" and "«name»\n" with the chosen set's name
// ("Deutschland" is chosen and loaded first when none is). Result: the
// result of the last print (negative when a write failed), -1 for null.
int Nad_Write_Input(FILE *stream);

// Searches the stream (from its start) for the line "ACTIV_NADNAME"; when it
// is found and a name of at least one character follows, chooses that set
// (Nad_Set_By_Name), otherwise chooses "Deutschland". Choosing "Deutschland"
// for want of a name is recorded and told (nad_choice.h): no keyword line,
// an empty name or the end of the file after the keyword as
// NAD_NAME_NOT_GIVEN; a keyword line followed by no readable name (no
// opening byte 0xAE, as in a file saved in UTF-8, or no closing byte 0xAF
// on the line) as
// NAD_NAME_UNREADABLE with the line and the start of what stands there, and
// outside refresh mode with the warning sheet. Result: the result of the
// choice (of the selection sheet when the warning asks for it).
int Nad_Read_Input_Keyword(FILE *stream);

// Loads the legacy list once; when the stream holds a line beginning with
// "ACTIV_NAD_EC2", reads the embedded set after it (Nad_Read_Embedded).
// Result 1 when an embedded set was read, else 0.
int Nad_Read_Embedded_Keyword(FILE *stream);

// Reads an embedded set into a new list entry (id 17, origin 2, "lokale
// Definitionen") and makes the entry equal to it, or the first entry that
// agrees with it, active (the new entry is then dropped). Result 1, also
// when memory runs out (nothing is read then).
int Nad_Read_Embedded(FILE *stream);

// Name of the active legacy entry, "*** unbekannt ***" when none. Loads the
// legacy list once.
const char *Nad_Legacy_Active_Name();

// Appends an entry (id 19, origin 1, "EC-Standardparameter", recommended
// EN 1992 values, defaults of EN 1993, EN 1995 and the load factors) and
// makes it active. Result: the entry, or null when memory runs out (the list
// and the active entry are then unchanged).
Legacy_Nad_Entry *Nad_Legacy_New_Entry();

// Builds the legacy list from "NADs-EC2.DEF" in DRAM after the recommended
// head entry; the active entry becomes the first with id 18 ("Deutschland"
// in older lists), else the head. A file with more than LEGACY_NAD_MAX_SETS
// entries is refused: the list then holds the head only. Result: the active
// entry.
Legacy_Nad_Entry *Nad_Legacy_Load_List();

// Reads the load-factor block "Lastfaktoren n", 7 pairs, 21 more pairs when
// n > 0, 12 triples. A first word other than "Lastfaktoren" leaves the
// factors as they are. Result: the last scan's result (count of values of
// the last formatted read, EOF at the end of the file), 0 for null.
int Nad_Legacy_Read_Factors(FILE *stream, Legacy_Load_Factors *factors);

// Recommended values of EN 1990 for buildings (legacy layout).
void Nad_Legacy_Factor_Defaults(Legacy_Load_Factors *factors);

// Hook of the material reader of older files: does nothing, returns 0.
int Nad_Input_Hook_Zero();

// Prints the EN 1990 load-factor tables of the active set into the output
// list (Nad_Print_Ec0_If_Shown). Result: that print's result.
int Nad_Print_Hook(FILE *out);

// Releases the legacy list (start of a run; used by tests).
void Nad_Legacy_Clear();

// Where the legacy list stood: whether it was loaded, its last entry and
// its active entry.
struct Legacy_Nad_Mark {
    int loaded;
    Legacy_Nad_Entry *tail;
    Legacy_Nad_Entry *active;
};

// The list's state now, and the list put back to such a state: entries
// appended since are released and the active entry is the marked one; a
// list that was not loaded then is released whole.
Legacy_Nad_Mark Nad_Legacy_Mark();
void Nad_Legacy_Back_To(const Legacy_Nad_Mark &mark);
