// float_menu.h - the float menu of the number fields of property sheets: a
// small menu that the user opens on a number field, whose entries compute a
// value and hand it back to that field, and the library's two standard
// entries, the number store and the calculator (number_storage.h,
// calculator_sheet.h).
//
// One menu is installed at a time. Running an entry (Float_Menu_Run, what
// the library does when the user picks it) calls the entry's function with
// no arguments; the function reads its entry's data through
// Float_Menu_Entry_Data and hands a result back by setting
// FLOAT_EXTERN_VALUE and GET_FLOAT_EXTERN_MODE = 1 (0: nothing handed back).
#pragma once

typedef void (*Float_Menu_Fct)();

// One entry: text, two library values (1, 0), help text, the data the
// function works on, the function.
struct Float_Menu_Entry {
    const char *text;
    int shown;    // 1
    int flags;    // 0
    const char *help;
    void *data;
    Float_Menu_Fct fct;
};

// The menu record: entry count, the library's layout values (14, 0, 0, 1),
// the entries, two spare values (0, 0).
struct Float_Menu {
    int count;
    int layout[4];
    Float_Menu_Entry *entries;
    int spare[2];
};

// Hand-back of an entry to its field.
extern double FLOAT_EXTERN_VALUE;
extern int GET_FLOAT_EXTERN_MODE; // 1 a value handed back, 0 not

// Installs `menu` for the number fields of the sheets (null: none).
void Set_Prop_Sheet_Float_Menue(Float_Menu *menu);
// Removes the installed menu.
void ReSet_Prop_Sheet_Float_Menue();
// The installed menu, null when none.
Float_Menu *Float_Menu_Installed();

// Runs entry `entry` (0-based) of the installed menu on the number *field:
// GET_FLOAT_EXTERN_MODE is set to 0, the entry's function runs with its
// data, and when it handed a value back that value is put into *field (when
// given). Answers GET_FLOAT_EXTERN_MODE; 0 without a menu or for an entry
// out of range.
int Float_Menu_Run(int entry, double *field);

// The data of the entry that is running (null outside Float_Menu_Run).
void *Float_Menu_Entry_Data();
