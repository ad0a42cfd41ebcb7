// sheet_class_lists.h - concrete and reinforcing-steel grades as drop-down
// lists of the input-sheet kit: the lists as data (texts, colours, flags and
// class values, with separators between the groups), the mapping between
// list positions and class values, and the drop-down element.
//
// A list element edits only the caller's position int; the class value
// behind a position comes from Sheet_List_Value_At, and filling a material
// record for the chosen class is the caller's (material/matcat.h).
//
// Concrete class values: old classes B15 .. B55 0 .. 4, C12/15 .. C100/115
// 5 .. 19, LC12/13 .. LC60/66 5 .. 15 (the value of the C class in the same
// row, told apart by flag 0x2), "frei" 20. Steel: "BSt 220/340", "BSt 420
// S", "BSt 500 S" 0 .. 2, B500A 3, B500B 4, "frei" 5. Separators -1.
#pragma once

struct Matcat_Concrete; // material/matcat.h
struct Matcat_Steel;

// Entry flags.
const int SHEET_CLASS_OLD_CONCRETE = 0x1;
const int SHEET_CLASS_LIGHTWEIGHT = 0x2;
const int SHEET_CLASS_FREE_CONCRETE = 0x4;
const int SHEET_CLASS_OLD_STEEL = 0x10;
const int SHEET_CLASS_FREE_STEEL = 0x20;
const int SHEET_CLASS_SEPARATOR = 0x1000;

// Options of the concrete picker.
const unsigned SHEET_PICK_OLD = 0x1;
const unsigned SHEET_PICK_LIGHTWEIGHT = 0x2;
const unsigned SHEET_PICK_FREE = 0x4;
const unsigned SHEET_PICK_SHOW_ALPHA = 0x8;

// Class values of the free definitions.
const int SHEET_CONCRETE_FREE_VALUE = 20;
const int SHEET_STEEL_FREE_VALUE = 5;

// A list made by a picker, owned by the caller (Sheet_List_Free).
struct Sheet_Class_List {
    int mode;       // the picker's mode
    int show_alpha; // concrete: 1 when the concrete choice shows the alpha row
    int count;      // entries
    int width;      // bytes per text slot with the terminator: 9 concrete, 13 steel
    char *texts;    // count x width, zero-padded
    int *colours;   // colour index per entry
    int *flags;     // SHEET_CLASS_... per entry
    int *values;    // class value per entry, -1 for separators
};

// Concrete grades: mode 0 only the old classes (option 0x1); other modes
// the current classes and, by option, old (0x1), lightweight (0x2) and
// "frei" (0x4) with separators between the groups; option 0x8 sets
// show_alpha.
Sheet_Class_List *Sheet_Pick_Concrete_Class(int mode, unsigned options);
// Steel grades: the three old steels; other modes than 0 add B500A and
// B500B (named "BSt 500 (A)" and "BSt 500 (B)" except in mode 2) and "frei".
Sheet_Class_List *Sheet_Pick_Steel_Class(int mode);

// The first position with the class value whose flags share a bit with mask
// (any flags for mask 0); 0 when none matches (also for an empty or null
// list).
int Sheet_List_Find_Value(const Sheet_Class_List *list, int value, int mask);
// The class value behind a position, stepping back over separators (not
// below 0); *value (and *flags when given) receive that entry's value and
// flags. A position outside the list gives -1 and 0.
int Sheet_List_Value_At(const Sheet_Class_List *list, int position, int *value, int *flags);
// Frees the list and its arrays; null is ignored.
void Sheet_List_Free(Sheet_Class_List *list);

// Kit-internal: moves *index back over separators while it is above 0.
void _Sheet_Skip_Separators(const Sheet_Class_List *list, int *index);

// A drop-down list of count texts lying step bytes apart, editing *index,
// at (x + 7, y); colours per entry, or the state's colour for all when null.
// The state int as for the number fields (sheet_number_fields.h). Nothing
// (0) without a current area, for count < 1 or step < 2. Answers 8n + 33
// with n the widest text in characters of 8 pixels.
int Sheet_Add_Choice_List(int x, int y, const char *texts, const int *colours, int step,
                          int count, int *index, int *state);
// The list's drop-down, after moving *index back over separators.
int Sheet_Add_Class_Choice(int x, int y, Sheet_Class_List *list, int *index, int *state);

// "Betongüte" / "Stahlgüte" at (x, y) and the class choice at (x + 75, y).
// The argument order is that of the material choice items
// (sheet_material.h); area and record are not used. Answer 0.
int Sheet_Concrete_Class_Item(int area, int x, int y, Matcat_Concrete *record,
                              Sheet_Class_List *list, int *index);
int Sheet_Steel_Class_Item(int area, int x, int y, Matcat_Steel *record, Sheet_Class_List *list,
                           int *index);
