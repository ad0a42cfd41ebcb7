// nad_set.h - the national-annex set (NAD) and the one active set of the
// program: choosing a set by name with the fallback to "Deutschland",
// resetting it to the recommended values and handing its parts out.
//
// Built-in sets: "EC-Standardparameter" (shipped file "Standard") and
// "Deutschland" (shipped file "Deutschland"); user sets are numbered files.
#pragma once

#include "nad/nad_ec0.h"
#include "nad/nad_ec1.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6.h"
#include "nad/nad_ec9.h"

#define NAD_NAME_SIZE 28 // name field of a set: at most 27 characters

struct Nad_Set {
    int flag_index;      // flag tile of the selection list; -1 = never filled
    int user_defined;    // 1 when loaded from a numbered user file
    int base_number;     // 0 = recommended values, other = derived from the German annex
    char name[NAD_NAME_SIZE]; // name as stored in the set's file
    Nad_Ec0_Params ec0;  // EN 1990 load factors
    Nad_Ec1_Tables ec1;  // EN 1991 wind and snow tables (owned heap blocks: a set
                         // cannot be copied as a whole)
    Nad_Ec2_Params ec2;  // EN 1992 concrete
    Nad_Ec3_Params ec3;  // EN 1993 steel
    Nad_Ec5_Params ec5;  // EN 1995 timber
    Nad_Ec6_Params ec6;  // EN 1996 masonry
    Nad_Ec9_Params ec9;  // EN 1999 aluminium
};

extern Nad_Set ACTIVE_NAD;      // the active set
extern char *ACTIVE_NAD_NAME;   // name of the chosen set (owned), null = none chosen
extern int ACTIVE_NAD_FLAG;     // flag index of the chosen list entry
extern int NAD_EC1_FIRST_USE;   // the EN 1991 definitions are read at the first reset
extern int NAD_TRACE;           // trace switch; 0 for the whole run

// Copies name into set->name, cut at 27 characters.
void Nad_Set_Name(Nad_Set *set, const char *name);

// Replaces ACTIVE_NAD_NAME by a fresh copy of name (null frees it).
void Nad_Replace_Active_Name(const char *name);

// Fills set's header and parts with the recommended values (header flag 19,
// base 0, name "EC-Standard").
void Nad_Reset_Set(Nad_Set *set);

// Resets ACTIVE_NAD to the recommended values (reads the EN 1991 table
// definitions at the first call).
void Nad_Reset_Active();

// Finds ACTIVE_NAD_NAME in the list (fallback "Deutschland"), resets
// ACTIVE_NAD and loads the set's file. Result 1 when the annex file was read
// whole; 0 otherwise (no folder, no file, no file tag, a damaged header name
// or a part that did not read whole): the whole set then has the recommended
// values, never a mixture. A fresh choice record holds how the file read
// and tells a fault (nad_choice.h).
int Nad_Select_Current();

// Chooses a set by name (null = "Deutschland"; "lokale Definitionen" =
// "Deutschland" without the warning sheet). A name that is not found falls
// back to "Deutschland" with the warning sheet (none in refresh mode). Both
// fallbacks are recorded and told (nad_choice.h). Result 0, or the result
// of the selection sheet when the user asks for it.
int Nad_Set_By_Name(const char *name);

// Name of the chosen set ("Deutschland" is chosen first when none is).
const char *Nad_Current_Name();

// As Nad_Current_Name; sets other than "Deutschland" and
// "EC-Standardparameter" get " (benutzerdefiniert)". Static buffer.
const char *Nad_Display_Name();

// ACTIVE_NAD_FLAG ("Deutschland" is chosen first when none is).
int Nad_Current_Flag();

// Parts of ACTIVE_NAD; each chooses "Deutschland" first when nothing is
// chosen and resets a set that was never filled.
Nad_Ec0_Params *Nad_Ec0();
Nad_Ec1_Tables *Nad_Ec1();
Nad_Ec2_Params *Nad_Ec2();
Nad_Ec3_Params *Nad_Ec3();
Nad_Ec5_Params *Nad_Ec5();
Nad_Ec6_Params *Nad_Ec6();
Nad_Ec9_Params *Nad_Ec9();
int Nad_Base_Number();

// Loads the EN 1991 tables of the set "DIN 1055-(4+5)" from the shipped
// value file into ACTIVE_NAD.
int Nad_Load_Snow_Wind_Din();

// Empty hook called once at start-up.
void Nad_Noop();

// Forgets the chosen set, the list and the application registry with its
// lookup, and makes ACTIVE_NAD never filled (start of a run; used by tests).
void Nad_Store_Clear();
