// sheet_choice_lists.cpp - drop-down lists of the input-sheet kit, the grade
// lists' drop-downs and the two grade items (see sheet_class_lists.h).
#include <algorithm>

#include "itools/util_alloc.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_class_lists.h"
#include "kits/sheet/sheet_number_fields.h"
#include "kits/sheet/sheet_sketch.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

namespace {
// State of each grade item: its label and its list (1 editable).
int CONCRETE_CLASS_STATE = 1;
// Passed by address through Class_Item to both the label and the drop-down, so the two follow the
// same state.
int STEEL_CLASS_STATE = 1;

// The callback receives the block itself while Util_Free wants the address of a pointer, hence the
// address of the parameter.
void Release_Entries(void *entries) { Util_Free(&entries); }

int Class_Item(int x, int y, const char *label, Sheet_Class_List *list, int *index, int *state)
{
    // The colour is not put back, so builders called after a grade item also draw in black until
    // it is set again.
    SHEET_TEXT_COLOUR = BLACK_CI;
    if (SHEET_AREA >= 0)
        Sheet_Label_Shadow(x, y, label, state);
    Sheet_Add_Class_Choice(x + 75, y, list, index, state);
    return 0;
}
} // namespace

void _Sheet_Skip_Separators(const Sheet_Class_List *list, int *index)
{
    if (!list || !index)
        return;
    // The range test comes before the flags are read, so an index outside the list is left alone.
    // In a full steel list, 6 moves to 5 and 3 to 2; position 0 is where the walk stops.
    while (*index > 0 && *index < list->count && (list->flags[*index] & SHEET_CLASS_SEPARATOR))
        --*index;
}

int Sheet_Add_Choice_List(int x, int y, const char *texts, const int *colours, int step,
                          int count, int *index, int *state)
{
    int *activity = nullptr;
    const int colour = _Sheet_State_Colour(state, SHEET_TEXT_COLOUR, &activity);
    // A step of 2 is the least that holds one character and its terminator.
    if (SHEET_AREA < 0 || !View_Area_Of(SHEET_AREA) || count < 1 || step < 2 || !texts)
        return 0;
    int widest = 0;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, Sheet_Label_Width(texts + size_t(i) * size_t(step), SHEET_FONT));
    // The list takes its width in whole 8-pixel characters: a widest label of 45 gives n = 5 and a
    // width of 73.
    const int n = widest / 8;
    const int width = 8 * n + 33;
    // A read-only list stands on the grey box of the read-only number
    // fields, over its whole width.
    if (state && *state == -1) {
        SHEET_BACKGROUND = SHEET_READONLY_BACKGROUND;
        Sheet_Fill_Rect(x, y + 5, x + width - 1, y - 13);
    }
    auto *entries = static_cast<View_Area_Choice *>(
        Util_Realloc(nullptr, count * int(sizeof(View_Area_Choice)), 1));
    // Entries point into the caller's texts and do not copy them, so those texts must outlive the
    // entries. For a grade list this means not calling Sheet_List_Free while its drop-down is in
    // use.
    for (int i = 0; i < count; ++i)
        entries[i] = {colours ? colours[i] : colour, texts + size_t(i) * size_t(step)};
    View_Area_Add_Choice_List(SHEET_AREA, x + 7, y, entries, SHEET_FONT, n, count, index, activity);
    // Hands the block over together with the function that frees it; it must not be freed here as
    // well.
    View_Area_Give_Choice_Entries(SHEET_AREA, Release_Entries);
    SHEET_LAST_FIELD = {x, x + width, y - 13, y + 5, state ? *state : 1};
    return width;
}

int Sheet_Add_Class_Choice(int x, int y, Sheet_Class_List *list, int *index, int *state)
{
    if (!list)
        return 0;
    // Writes the corrected position to the caller's int before the list is built, so the drop-down
    // does not start on a separator.
    _Sheet_Skip_Separators(list, index);
    return Sheet_Add_Choice_List(x, y, list->texts, list->colours, list->width, list->count, index,
                                 state);
}

int Sheet_Concrete_Class_Item(int, int x, int y, Matcat_Concrete *, Sheet_Class_List *list,
                              int *index)
{
    return Class_Item(x, y, "Betongüte", list, index, &CONCRETE_CLASS_STATE);
}

int Sheet_Steel_Class_Item(int, int x, int y, Matcat_Steel *, Sheet_Class_List *list, int *index)
{
    return Class_Item(x, y, "Stahlgüte", list, index, &STEEL_CLASS_STATE);
}
