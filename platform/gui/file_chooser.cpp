// file_chooser.cpp - the headless file chooser (contract in file_chooser.h).
#include "platform/gui/file_chooser.h"

#include <algorithm>
#include <string>

#include "platform/gui/event_queue.h"
#include "platform/log.h"

namespace {
// Answers a file dialog from scripted key events. InitORVGetFileNameEx stores the settings in the
// one shared CHOOSER; ORVGetFileNameEx then collects a typed name from the event queue, cuts it to
// fit and copies it out. The settings outlast a call, so one preparation serves several choices
// until Platform_Reset_File_Chooser clears it.
const int ENTER = 13;
const int ESCAPE = 27;

struct Chooser {
    bool prepared = false;
    std::string title, start_folder, filter;
    int name_length = 0;
};
Chooser CHOOSER;

// The typed name up to Enter: true with the name, false when Escape, another
// event or the end of the queue came first (the keys taken are dropped).
bool Take_Typed_Name(std::string *name)
{
    Platform_Load_Env_Script_Once();
    Platform_Event event;
    // The event is peeked at before it is taken, so a non-key event that ends the loop stays
    // queued for the next reader.
    while (Platform_Peek_Event(&event) && event.kind == PLATFORM_EVENT_KEY) {
        Platform_Take_Event(&event);
        if (event.value == ENTER)
            return true;
        if (event.value == ESCAPE)
            return false;
        // Other key values are taken but add nothing; backspace (8), for example, does not delete
        // a character.
        if (event.value >= 32 && event.value <= 255)
            name->push_back(static_cast<char>(event.value));
    }
    return false;
}
} // namespace

void InitORVGetFileNameEx(const char *title, const char *start_folder, const char *filter,
                          int name_length)
{
    CHOOSER.prepared = true;
    CHOOSER.title = title ? title : "";
    CHOOSER.start_folder = start_folder ? start_folder : "";
    CHOOSER.filter = filter ? filter : "";
    CHOOSER.name_length = std::max(name_length, 2);
}

int ORVGetFileNameEx(char *name, int size, int)
{
    if (!CHOOSER.prepared || !name || size < 2)
        return -1;
    std::string typed;
    // Enter as the first key counts as a choice: the result is 0 with an empty name.
    if (!Take_Typed_Name(&typed)) {
        Platform_Logf("chooser", "%s -> abgebrochen", CHOOSER.title.c_str());
        return 1;
    }
    // The smaller limit wins, less one byte for the terminator: size 260 with name_length 13 keeps
    // 12 characters.
    size_t keep = static_cast<size_t>(std::min(size, CHOOSER.name_length) - 1);
    typed.resize(std::min(typed.size(), keep));
    typed.copy(name, typed.size());
    name[typed.size()] = '\0';
    Platform_Logf("chooser", "%s -> %s", CHOOSER.title.c_str(), name);
    return 0;
}

void Platform_File_Chooser_Settings(const char **title, const char **start_folder, const char **filter,
                                    int *name_length)
{
    if (title)
        *title = CHOOSER.title.c_str();
    if (start_folder)
        *start_folder = CHOOSER.start_folder.c_str();
    if (filter)
        *filter = CHOOSER.filter.c_str();
    if (name_length)
        *name_length = CHOOSER.name_length;
}

void Platform_Reset_File_Chooser()
{
    CHOOSER = Chooser{};
}
