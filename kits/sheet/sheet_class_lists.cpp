// sheet_class_lists.cpp - the concrete and steel grade lists of the
// input-sheet kit as data, and the mapping between positions and class
// values (see sheet_class_lists.h).
#include "kits/sheet/sheet_class_lists.h"

#include <cstring>

#include "itools/util_alloc.h"
#include "platform/gui/colour.h"

namespace {
// Builds the grade lists as parallel arrays and translates between list positions and class
// values. A picker allocates a fixed number of slots and appends entries group by group, so one
// position addresses the text, colour, flags and value of the same grade. Positions shift with the
// chosen options while class values do not, so a stored class is better kept as value and flags:
// Sheet_List_Find_Value gives its position, Sheet_List_Value_At leads back. The caller ends with
// Sheet_List_Free.
const char SEPARATOR_TEXT[] = "-------";
// The largest list has 5 old, 15 current, 11 lightweight and 1 free entry plus 3 separators, which
// makes 35. A new grade or group needs this raised, since Add does not check the room.
const int CONCRETE_SLOTS = 35; // every group with its separators
const int OLD_CONCRETE_SLOTS = 5;
// 3 old steels, 2 current ones, 1 free entry and 2 separators.
const int STEEL_SLOTS = 8;

// The order is part of the data: the index is the class value here, and the index plus 5 in the
// two tables below.
const char *const OLD_CONCRETE[] = {"B15", "B25", "B35", "B45", "B55"};
const char *const CURRENT_CONCRETE[] = {"C12/15", "C16/20", "C20/25",  "C25/30", "C30/37",
                                        "C35/45", "C40/50", "C45/55",  "C50/60", "C55/67",
                                        "C60/75", "C70/85", "C80/95",  "C90/105", "C100/115"};
const char *const LIGHTWEIGHT_CONCRETE[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                            "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                            "LC50/55", "LC55/60", "LC60/66"};
const char *const OLD_STEEL[] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};

// Looked up at each call, so a list gets the colour indices valid when it is built and keeps them
// from then on.
int Green() { return Nearest_Color_Index(0, 164, 0); }
int Orange() { return Nearest_Color_Index(234, 164, 0); }
int Black() { return BLACK_CI; }
int Brown() { return Nearest_Color_Index(155, 126, 66); }
int Blue() { return Nearest_Color_Index(0, 0, 255); }

// Neither count nor show_alpha is assigned, so the list relies on Util_Realloc returning zeroed
// memory; Add starts from that count.
Sheet_Class_List *New_List(int mode, int slots, int width)
{
    auto *list = static_cast<Sheet_Class_List *>(Util_Realloc(nullptr, sizeof(Sheet_Class_List), 1));
    list->mode = mode;
    list->width = width;
    list->texts = static_cast<char *>(Util_Realloc(nullptr, slots * width, 1));
    list->colours = static_cast<int *>(Util_Realloc(nullptr, slots * int(sizeof(int)), 1));
    list->flags = static_cast<int *>(Util_Realloc(nullptr, slots * int(sizeof(int)), 1));
    list->values = static_cast<int *>(Util_Realloc(nullptr, slots * int(sizeof(int)), 1));
    return list;
}

// Appends an entry (the text cut to the slot).
void Add(Sheet_Class_List *list, const char *text, int colour, int flags, int value)
{
    const int i = list->count++;
    char *slot = list->texts + i * list->width;
    // strncpy fills the rest of the slot with zeros but sets no terminator when the text has width
    // - 1 characters or more; the next line supplies it.
    std::strncpy(slot, text, size_t(list->width) - 1);
    slot[list->width - 1] = '\0';
    list->colours[i] = colour;
    list->flags[i] = flags;
    list->values[i] = value;
}

void Add_Separator(Sheet_Class_List *list)
{
    // The value -1 lies outside the class values 0 to 20, so a search for a real class does not
    // stop at a separator.
    Add(list, SEPARATOR_TEXT, Orange(), SHEET_CLASS_SEPARATOR, -1);
}

bool Is_Position(const Sheet_Class_List *list, int position)
{
    return list && position >= 0 && position < list->count;
}
} // namespace

Sheet_Class_List *Sheet_Pick_Concrete_Class(int mode, unsigned options)
{
    Sheet_Class_List *list = New_List(mode, mode == 0 ? OLD_CONCRETE_SLOTS : CONCRETE_SLOTS, 9);
    list->show_alpha = (options & SHEET_PICK_SHOW_ALPHA) ? 1 : 0;
    if (options & SHEET_PICK_OLD)
        for (int k = 0; k < 5; ++k)
            Add(list, OLD_CONCRETE[k], Green(), SHEET_CLASS_OLD_CONCRETE, k);
    // Mode 0 ends before the other groups, so it ignores the lightweight and free options and
    // gives an empty list without the old one.
    if (mode == 0)
        return list;
    if (options & SHEET_PICK_OLD)
        Add_Separator(list);
    // With all groups chosen C12/15 stands at position 6, behind five old grades and a separator;
    // without the old ones it stands at 0. Its value is 5 either way.
    for (int k = 0; k < 15; ++k)
        Add(list, CURRENT_CONCRETE[k], Black(), 0, 5 + k);
    if (options & SHEET_PICK_LIGHTWEIGHT) {
        Add_Separator(list);
        for (int k = 0; k < 11; ++k)
            Add(list, LIGHTWEIGHT_CONCRETE[k], Brown(), SHEET_CLASS_LIGHTWEIGHT, 5 + k);
    }
    if (options & SHEET_PICK_FREE) {
        Add_Separator(list);
        Add(list, "frei", Blue(), SHEET_CLASS_FREE_CONCRETE, SHEET_CONCRETE_FREE_VALUE);
    }
    return list;
}

Sheet_Class_List *Sheet_Pick_Steel_Class(int mode)
{
    Sheet_Class_List *list = New_List(mode, STEEL_SLOTS, 13);
    for (int k = 0; k < 3; ++k)
        Add(list, OLD_STEEL[k], Green(), SHEET_CLASS_OLD_STEEL, k);
    if (mode == 0)
        return list;
    Add_Separator(list);
    // The mode changes only the names; the values 3 and 4 stay, so a stored class survives a
    // change between modes 1 and 2.
    Add(list, mode == 2 ? "B500A" : "BSt 500 (A)", Black(), 0, 3);
    Add(list, mode == 2 ? "B500B" : "BSt 500 (B)", Black(), 0, 4);
    Add_Separator(list);
    Add(list, "frei", Blue(), SHEET_CLASS_FREE_STEEL, SHEET_STEEL_FREE_VALUE);
    return list;
}

int Sheet_List_Find_Value(const Sheet_Class_List *list, int value, int mask)
{
    // Lightweight grades repeat the values of the C grades: 5 with mask 0 finds C12/15, which
    // stands first, and with the lightweight flag LC12/13. The C grades have no flags, so only
    // mask 0 finds them. The fallback 0 looks the same as a hit at the first position.
    for (int i = 0; list && i < list->count; ++i)
        if (list->values[i] == value && (mask == 0 || (list->flags[i] & mask)))
            return i;
    return 0;
}

int Sheet_List_Value_At(const Sheet_Class_List *list, int position, int *value, int *flags)
{
    int v = -1, f = 0;
    if (Is_Position(list, position)) {
        // Moves a local copy only, so the caller's position stays on the separator. In a full
        // steel list, position 6 answers the value 4 of position 5.
        while (position > 0 && (list->flags[position] & SHEET_CLASS_SEPARATOR))
            --position;
        v = list->values[position];
        f = list->flags[position];
    }
    if (value)
        *value = v;
    if (flags)
        *flags = f;
    return v;
}

void Sheet_List_Free(Sheet_Class_List *list)
{
    if (!list)
        return;
    // The arrays go first because their pointers lie inside the list. The last call clears only
    // the local parameter, so the caller's own pointer must not be used afterwards.
    Util_Free(&list->texts);
    Util_Free(&list->colours);
    Util_Free(&list->flags);
    Util_Free(&list->values);
    Util_Free(&list);
}
