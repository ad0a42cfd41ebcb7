// stringlist.h - string lists of property sheets (the entries of a choice
// list): texts with their colour, in the order of filling.
//
// Headless: the entries are kept in the list, and each one is also written
// to the platform log as "stringlist: <text>" (and so to K7_LOG).
#pragma once

#include <string>
#include <vector>

struct PS_Stringlist_Entry {
    int colour;       // colour index of the text
    std::string text; // code page 850
};

struct PS_Stringlist {
    std::vector<PS_Stringlist_Entry> entries;
};

// Appends the text (null: empty) in the colour; answers the new entry's
// position, or -1 for a null list.
int Fill_Stringlist_of_PS(PS_Stringlist *list, int colour, const char *text);
