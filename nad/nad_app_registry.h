// nad_app_registry.h - the registry of the programs that use the national
// annexes, and the visibility of the annex rules in the output list.
//
// Every program of the family may describe itself in a registry file
// APP<number>.DEF in a subfolder of the desktop's program folder ZIRU: which
// Eurocode parts concern it (group mask) and, per part, a flag string with
// one character per rule position ('0' hides the rule, any other character
// shows it, positions beyond the string are hidden). A program that is not
// registered shows every rule.
//
// Registry file keys (line beginnings; what a key introduces follows on the
// lines after it):
//   #NADS m      m = 0 or missing: file ignored; m > 0: group mask, no flag
//                strings; m < 0: ten words follow, one per Eurocode part
//                0..9: a word of more than one character or the word "1"
//                sets the part's mask bit and is its flag string.
//   #NAME        «name» (upper case); without the key: the subfolder's name;
//                a name without its closing » refuses the file.
//   #SERVICE     «service text»; default "Bauteil".
//   #GROUP ...   the rest of the line is passed over; the next «text»
//                replaces the service text.
#pragma once

#define APP_REGISTRY_CAPACITY 300
#define APP_GROUPS 10          // Eurocode parts 0 .. 9
#define NAD_EC2_RULES 33       // positions of the EN 1992 flag string
#define APP_UNREGISTERED_MASK 623 // parts 0, 1, 2, 3, 5, 6, 9

// EN 1992 rule positions with a meaning of their own beyond one clause group.
#define NAD_EC2_RULE_FIRE 27     // the EN 1992-1-2 table
#define NAD_EC2_RULE_BUILDINGS 30 // the EN 1992-1-1 part
#define NAD_EC2_RULE_BRIDGES 31  // the EN 1992-2 table

struct App_Registry_Entry {
    char *name;                     // owned, upper case
    char *service;                  // owned
    char *flag_string[APP_GROUPS];  // owned; null where the part has none
    int group_mask;                 // bit i = Eurocode part i
    int application_number;
    int has_flag_strings;
};

struct App_Registry {
    App_Registry_Entry entry[APP_REGISTRY_CAPACITY];
    int count;
    int found;   // 1 when the running program has an entry
    int current; // its index
};

extern App_Registry APP_REGISTRY;
extern int APP_NAD_GROUP_MASK;   // mask of the running program; 623 when not registered
extern int APP_NUMBER_CACHE;     // -1 not looked up, 0 not registered, else the number
extern int NAD_SHOW_ALL_RULES;   // 1 when the program is not registered
extern int NAD_EC2_RULE_SHOWN[NAD_EC2_RULES];

// Builds APP_REGISTRY from the registry files under ZIRU once per run (a run
// without ZIRU tries again at the next call; no subfolders or no files: an
// empty registry, built). Files that cannot be opened, whose number reads as 0 or
// less, without a non-zero "#NADS" value or with a damaged name are passed
// over; at most 300 entries. Ends with a fresh Nad_App_Lookup.
void Nad_Build_App_Registry();

// Application number of the running program (CurOb_Application_Number) when
// the registry has an entry for it, else 0. Sets the found switch, the
// entry index, APP_NAD_GROUP_MASK, NAD_SHOW_ALL_RULES and APP_NUMBER_CACHE;
// later calls answer the cached number.
int Nad_App_Lookup();

// 1 when rule position p of Eurocode part g is shown, 0 when it is hidden
// (see the file comment); 1 for a program that is not registered and for g
// outside 0..9.
int Nad_Rule_Shown(int g, int p);

// 1 when the program is not registered, else whether its entry has flag
// strings.
int Nad_App_Has_Flags();

// Fills NAD_EC2_RULE_SHOWN for the running program: from its EN 1992 flag
// string (with the EN 1992-1-1 or, for the bridge programs 114 and 115, the
// EN 1992-2 part switched on when neither is), from the built-in selection
// of the family's programs when its entry has no flag strings, and every
// position when it is not registered.
void Nad_Set_Ec2_Rule_Flags();

// Frees the registry and forgets the lookup and the built-once switch (start
// of a run; part of Nad_Store_Clear).
void Nad_App_Registry_Clear();
