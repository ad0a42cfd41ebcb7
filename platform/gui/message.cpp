// message.cpp - message boxes, questions and notices: logged, and with a
// real window drawn and waited for (modal_box.h).
#include "platform/gui/message.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/gui/event_queue.h"
#include "platform/gui/modal_box.h"
#include "platform/gui/screen_save.h"
#include "platform/gui/window.h"
#include "platform/log.h"

namespace {
std::mutex MESSAGE_LOCK;
std::string MESSAGE_TITLE;
std::string DEFAULT_TITLE; // for a box without a title of its own
std::vector<std::string> MESSAGE_LINES;
std::deque<int> ANSWERS;
int NOTICE_X = 0, NOTICE_Y = 0, NOTICE_FONT = 0, NOTICE_SYMBOL = 0;
int NOTICE_SHOWN = 0;
Saved_Screen_Rectangle *NOTICE_UNDER = nullptr; // the screen under a drawn notice

// The box being built as a window's box with the given buttons. Caller holds
// MESSAGE_LOCK.
Modal_Box Box_Locked(std::vector<std::string> buttons)
{
    Modal_Box box;
    box.title = MESSAGE_TITLE.empty() ? DEFAULT_TITLE : MESSAGE_TITLE;
    box.lines = MESSAGE_LINES;
    box.buttons = std::move(buttons);
    return box;
}

// Splits a text at its line feeds.
std::vector<std::string> Split_Lines(const char *text)
{
    std::vector<std::string> lines(1);
    for (const char *p = text; *p; ++p) {
        if (*p == '\n')
            lines.emplace_back();
        else
            lines.back() += *p;
    }
    return lines;
}

// The box being built as one log text: "[title] line1 | line2 | ...";
// a notice has no title bar, so no default title.
std::string Message_Text(bool with_default = true)
{
    std::string text;
    const std::string &title = MESSAGE_TITLE.empty() && with_default ? DEFAULT_TITLE : MESSAGE_TITLE;
    if (!title.empty())
        text = "[" + title + "] ";
    for (size_t i = 0; i < MESSAGE_LINES.size(); ++i) {
        if (i)
            text += " | ";
        text += MESSAGE_LINES[i];
    }
    return text;
}
} // namespace

void Init_Message()
{
    std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
    MESSAGE_TITLE.clear();
    MESSAGE_LINES.clear();
}

void Set_Message_Default_Title(const char *title)
{
    std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
    DEFAULT_TITLE = title ? title : "";
}

void Set_Message_Title(const char *title)
{
    std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
    MESSAGE_TITLE = title ? title : "";
}

void Fill_Message(const char *line)
{
    std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
    MESSAGE_LINES.emplace_back(line ? line : "");
}

int Draw_Message()
{
    std::string text;
    Modal_Box box;
    {
        std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
        text = Message_Text();
        box = Box_Locked({"OK"});
    }
    Platform_Log("message", text.c_str());
    if (Platform_Window_Running())
        Modal_Box_Run(box);
    return 1;
}

namespace {
// A question with two buttons: 1 the first, 0 the second; logged with the
// words given for them.
int Ask(const std::string &first, const std::string &second, int default_first, const char *logged_first,
        const char *logged_second)
{
    Platform_Load_Env_Script_Once(); // scripted answers may come from K7_SCRIPT
    std::string text;
    int answer = default_first ? 1 : 0;
    bool scripted = false;
    Modal_Box box;
    {
        std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
        text = Message_Text();
        if (!ANSWERS.empty()) {
            answer = ANSWERS.front() ? 1 : 0;
            ANSWERS.pop_front();
            scripted = true;
        }
        box = Box_Locked({first, second});
    }
    if (!scripted && Platform_Window_Running()) {
        box.selected = default_first ? 0 : 1;
        box.escape = 1;
        answer = Modal_Box_Run(box) == 0 ? 1 : 0;
    }
    Platform_Logf("question", "%s -> %s", text.c_str(), answer ? logged_first : logged_second);
    return answer;
}
} // namespace

int Answer_is_Yes(int default_answer)
{
    return Ask("Ja", "Nein", default_answer, "ja", "nein");
}

int Answer_Choice(const char *first, const char *second, int default_first)
{
    first = first ? first : "";
    second = second ? second : "";
    return Ask(first, second, default_first, first, second);
}

void Set_Message_Position(int x, int y)
{
    std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
    NOTICE_X = x;
    NOTICE_Y = y;
}

void Set_Message_Font(int font)
{
    std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
    NOTICE_FONT = font;
}

void Set_Message_Symbol(int kind, int, int, int)
{
    std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
    NOTICE_SYMBOL = kind;
}

void Platform_Notice_Settings(int *x, int *y, int *font, int *symbol_kind)
{
    std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
    if (x)
        *x = NOTICE_X;
    if (y)
        *y = NOTICE_Y;
    if (font)
        *font = NOTICE_FONT;
    if (symbol_kind)
        *symbol_kind = NOTICE_SYMBOL;
}

void Show_Message()
{
    std::string text;
    {
        std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
        text = Message_Text(false);
        NOTICE_SHOWN = 1;
        if (Platform_Window_Running()) {
            // A second notice replaces the first.
            Restore_Screen_Rectangle(NOTICE_UNDER);
            NOTICE_UNDER = Modal_Box_Notice(NOTICE_X, NOTICE_Y, NOTICE_FONT, NOTICE_SYMBOL != 0,
                                            MESSAGE_LINES);
        }
    }
    Platform_Log("notice", text.c_str());
    Platform_Window_Present(PLATFORM_PRESENT_FLUSH);
}

void Quit_Message()
{
    int was_shown;
    {
        std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
        was_shown = NOTICE_SHOWN;
        NOTICE_SHOWN = 0;
        Restore_Screen_Rectangle(NOTICE_UNDER);
        NOTICE_UNDER = nullptr;
    }
    if (was_shown)
        Platform_Log("notice-end", "");
    Platform_Window_Present(PLATFORM_PRESENT_FLUSH);
}

int Platform_Notice_Shown()
{
    std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
    return NOTICE_SHOWN;
}

void PrintMessage(const char *format, ...)
{
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    va_end(args);
    std::string title;
    {
        std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
        title = DEFAULT_TITLE;
    }
    if (title.empty())
        Platform_Log("message", text);
    else
        Platform_Logf("message", "[%s] %s", title.c_str(), text);
    if (Platform_Window_Running()) {
        Modal_Box box;
        box.title = title;
        box.lines = Split_Lines(text);
        box.buttons = {"OK"};
        Modal_Box_Run(box);
    }
}

void Platform_Push_Answer(int yes)
{
    std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
    ANSWERS.push_back(yes);
}

void Platform_Clear_Answers()
{
    std::lock_guard<std::mutex> guard(MESSAGE_LOCK);
    ANSWERS.clear();
}
