// msg_lists.cpp - the ten message lists of the message printer: opening,
// selecting, storing (output mode 2), closing and copying into the output
// list's remarks (see msg_print.h).
#include <algorithm>
#include <cstring>

#include "itools/ioliwrt_notelist.h"
#include "itools/util_alloc.h"
#include "kits/message/msg_print.h"

// Keeps a fixed pool of lists whose entries live in growing blocks of equal slots, with
// MSG_CURRENT_LIST as the shared choice of where texts go. Msg_Open_List claims a free list and
// makes it current, Msg_List_Store appends to it, and Msg_Close_List releases the block so that
// the list can be claimed again. Entries can be read by number only while their list is open. The
// lists start with free at 1, so nothing is stored until one has been opened.
Msg_List MSG_LISTS[MSG_LIST_COUNT] = {
    {1, {}, 0, 0, nullptr, -1}, {1, {}, 0, 0, nullptr, -1}, {1, {}, 0, 0, nullptr, -1},
    {1, {}, 0, 0, nullptr, -1}, {1, {}, 0, 0, nullptr, -1}, {1, {}, 0, 0, nullptr, -1},
    {1, {}, 0, 0, nullptr, -1}, {1, {}, 0, 0, nullptr, -1}, {1, {}, 0, 0, nullptr, -1},
    {1, {}, 0, 0, nullptr, -1}};
int MSG_CURRENT_LIST = 0;

namespace {

constexpr int MSG_SLOT_TEXT = MSG_LIST_SLOT_SIZE - 2; // 498 characters, "\n", terminator
constexpr int REMARK_CATEGORY = 4;

bool Valid(int n)
{
    return n >= 0 && n < MSG_LIST_COUNT;
}

bool Is_Open(int n)
{
    return Valid(n) && !MSG_LISTS[n].free;
}

char *Slot(Msg_List &list, int i)
{
    return list.entries + static_cast<size_t>(i) * MSG_LIST_SLOT_SIZE;
}

} // namespace

void Msg_Reset()
{
    for (int n = 0; n < MSG_LIST_COUNT; ++n) {
        // Closing comes first because the assignment below overwrites entries, and the block would
        // then have no owner left to free it.
        Msg_Close_List(n);
        MSG_LISTS[n] = Msg_List{1, {}, 0, 0, nullptr, -1};
    }
    MSG_CURRENT_LIST = 0;
    MSG_ENABLED = 1;
    MSG_OUTPUT_MODE = 0;
    MSG_CONSOLE_REDIRECT = nullptr;
    MSG_TEXT_X = 0;
    MSG_TEXT_Y = 0;
}

// Only the beginnings of stored entries are compared, so the order matters: after "abcdef" the
// text "abc" is dropped, but after "abc" the text "abcdef" is stored as well.
void Msg_List_Store(const char *text)
{
    if (!Is_Open(MSG_CURRENT_LIST))
        return;
    Msg_List &list = MSG_LISTS[MSG_CURRENT_LIST];
    const size_t n = std::min(std::strlen(text), static_cast<size_t>(MSG_SLOT_TEXT));
    // A text of more than two characters that begins an entry is a repetition.
    if (n > 2)
        for (int i = 0; i < list.count; ++i)
            if (std::strncmp(Slot(list, i), text, n) == 0)
                return;
    // The first store takes the capacity from 0 to 10, the eleventh entry takes it to 20. Growing
    // may move the block, so a pointer from Msg_List_Entry must not be kept across a store.
    if (list.count >= list.capacity) {
        const int capacity = list.capacity + MSG_LIST_GROWTH;
        list.entries = static_cast<char *>(Util_Realloc(list.entries, capacity * MSG_LIST_SLOT_SIZE, 0));
        list.capacity = capacity;
    }
    char *slot = Slot(list, list.count);
    std::memcpy(slot, text, n);
    slot[n] = '\n';
    slot[n + 1] = '\0';
    ++list.count;
}

int Msg_Open_List()
{
    for (int n = 0; n < MSG_LIST_COUNT; ++n) {
        if (!MSG_LISTS[n].free)
            continue;
        Msg_List &list = MSG_LISTS[n];
        list.free = 0;
        list.count = 0;
        list.capacity = 0;
        // No block is lost here, since Msg_Close_List frees it before it marks the list as free.
        list.entries = nullptr;
        list.symbol = -1;
        MSG_CURRENT_LIST = n;
        return n;
    }
    return -1;
}

int Msg_Select_List(int n)
{
    if (!Valid(n))
        return 2;
    if (!Is_Open(n))
        return 1;
    MSG_CURRENT_LIST = n;
    return 0;
}

int Msg_Set_List_Title(int n, const char *title)
{
    if (!Valid(n))
        return 2;
    if (!Is_Open(n))
        return 1;
    char *field = MSG_LISTS[n].title;
    // Zeroing the whole field first gives the 199 characters copied by strncpy their terminator,
    // and a null title leaves the field empty.
    std::memset(field, 0, MSG_LIST_TITLE_SIZE);
    if (title)
        std::strncpy(field, title, MSG_LIST_TITLE_SIZE - 1);
    return 0;
}

int Msg_List_Count(int n)
{
    return Is_Open(n) ? MSG_LISTS[n].count : 0;
}

int Msg_Current_List_Count()
{
    return Msg_List_Count(MSG_CURRENT_LIST);
}

void Msg_Set_List_Symbol(int n, int symbol)
{
    if (Valid(n))
        MSG_LISTS[n].symbol = symbol;
}

void Msg_Close_List(int n)
{
    if (!Is_Open(n))
        return;
    Msg_List &list = MSG_LISTS[n];
    std::memset(list.title, 0, sizeof list.title);
    if (list.entries)
        Util_Free(&list.entries);
    list.entries = nullptr;
    // A closed list holds nothing: the current list may still name it.
    list.count = 0;
    list.capacity = 0;
    list.free = 1;
}

const char *Msg_List_Entry(int n, int i)
{
    if (!Is_Open(n) || i < 0 || i >= MSG_LISTS[n].count)
        return nullptr;
    return Slot(MSG_LISTS[n], i);
}

void Msg_List_To_Remarks(FILE *document)
{
    if (!Is_Open(MSG_CURRENT_LIST))
        return;
    Msg_List &list = MSG_LISTS[MSG_CURRENT_LIST];
    Vev_Notelist_Open_Category(REMARK_CATEGORY);
    // The entries are copied and not changed, so the list stays open and usable afterwards.
    for (int i = 0; i < list.count; ++i) {
        char text[MSG_LIST_SLOT_SIZE + 2];
        std::snprintf(text, sizeof text, "╬b%s", Slot(list, i));
        const size_t n = std::strlen(text);
        if (n > 0)
            text[n - 1] = '\0'; // the entry's line end
        Vev_Notelist_Add(REMARK_CATEGORY, "%s", text);
    }
    Vev_Notelist_Write(document, REMARK_CATEGORY, -1.0);
}
