// event_script.cpp - filling the event queue: shorthands for tests and the
// script file reader (format in event_queue.h).
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gui/event_queue.h"
#include "platform/gui/message.h"

void Platform_Push_Sheet_Event(int code)
{
    Platform_Event e;
    e.kind = PLATFORM_EVENT_SHEET;
    e.value = code;
    Platform_Push_Event(e);
}

void Platform_Push_Sheet_Event_At(int code, int x, int y, int button)
{
    Platform_Event e;
    e.kind = PLATFORM_EVENT_SHEET;
    e.value = code;
    e.has_position = 1;
    e.x = x;
    e.y = y;
    e.button = button;
    Platform_Push_Event(e);
}

namespace {
void Push_Mouse(int kind, int x, int y, int value)
{
    Platform_Event e;
    e.kind = kind;
    e.value = value;
    e.has_position = 1;
    e.x = x;
    e.y = y;
    Platform_Push_Event(e);
}

// Decimal integer filling the whole word; false otherwise.
bool Parse_Int(const std::string &word, int *value)
{
    if (word.empty())
        return false;
    errno = 0;
    char *end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX)
        return false;
    *value = int(v);
    return true;
}

std::vector<std::string> Split_Words(const std::string &line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Longest script line accepted, in bytes (without its line end).
const size_t SCRIPT_LINE_MAX = 4096;

// What Read_Line found.
enum Line_Result { LINE_END_OF_FILE, LINE_READ, LINE_TOO_LONG, LINE_ZERO_BYTE };

// Reads one line without its line feed and trailing carriage return. A line
// longer than SCRIPT_LINE_MAX is not read further (so a file without line
// ends, or an endless stream, cannot fill the memory), and a line holding a
// zero byte is refused (a text file has none).
Line_Result Read_Line(FILE *file, std::string *line)
{
    line->clear();
    int c;
    bool any = false;
    bool zero = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (line->size() > SCRIPT_LINE_MAX)
            return LINE_TOO_LONG;
        zero = zero || c == 0;
        line->push_back(char(c));
    }
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    if (!any)
        return LINE_END_OF_FILE;
    if (line->size() > SCRIPT_LINE_MAX)
        return LINE_TOO_LONG;
    return zero ? LINE_ZERO_BYTE : LINE_READ;
}

// Appends the command of one line. Answers an empty text, or what is wrong.
std::string Run_Command(const std::string &line)
{
    std::vector<std::string> w = Split_Words(line);
    if (w.empty() || w[0][0] == '#')
        return "";
    const std::string &cmd = w[0];
    int n[3] = {0, 0, 0};
    auto numbers = [&](size_t from, size_t count) {
        for (size_t k = 0; k < count; ++k)
            if (!Parse_Int(w[from + k], &n[k]))
                return false;
        return true;
    };
    if (cmd == "event") {
        if (w.size() == 2 && numbers(1, 1)) {
            Platform_Push_Sheet_Event(n[0]);
            return "";
        }
        if ((w.size() == 4 || w.size() == 5) && numbers(1, 3)) {
            int button = PLATFORM_BUTTON_NONE;
            if (w.size() == 5) {
                if (w[4] == "left")
                    button = PLATFORM_BUTTON_LEFT;
                else if (w[4] == "right")
                    button = PLATFORM_BUTTON_RIGHT;
                else if (w[4] != "none")
                    return "button must be left, right or none";
            }
            Platform_Push_Sheet_Event_At(n[0], n[1], n[2], button);
            return "";
        }
        return "expected: event CODE [X Y [left|right|none]]";
    }
    if (cmd == "click" || cmd == "rclick" || cmd == "move") {
        if (w.size() != 3 || !numbers(1, 2))
            return "expected: " + cmd + " X Y";
        int kind = cmd == "click" ? PLATFORM_EVENT_CLICK
                   : cmd == "rclick" ? PLATFORM_EVENT_RCLICK
                                     : PLATFORM_EVENT_MOVE;
        Push_Mouse(kind, n[0], n[1], 0);
        return "";
    }
    if (cmd == "drag") {
        if (w.size() != 3 || !numbers(1, 2))
            return "expected: drag DX DY";
        Platform_Push_Drag(n[0], n[1]);
        return "";
    }
    if (cmd == "pause") {
        if (w.size() != 2 || !numbers(1, 1) || n[0] < 0)
            return "expected: pause MS (0 or more)";
        Platform_Push_Pause(n[0]);
        return "";
    }
    if (cmd == "wheel") {
        if (w.size() != 4 || !numbers(1, 3))
            return "expected: wheel X Y TURN";
        Push_Mouse(PLATFORM_EVENT_WHEEL, n[0], n[1], n[2]);
        return "";
    }
    if (cmd == "key") {
        if (w.size() != 2 || !numbers(1, 1) || n[0] < 0)
            return "expected: key CODE (0 or more)";
        Platform_Push_Key(n[0]);
        return "";
    }
    if (cmd == "text") {
        size_t at = line.find("text");
        std::string rest = line.substr(at + 4);
        if (rest.empty() || (rest[0] != ' ' && rest[0] != '\t'))
            return "expected: text CHARACTERS";
        for (size_t k = 1; k < rest.size(); ++k)
            Platform_Push_Key((unsigned char)rest[k]);
        return "";
    }
    if (cmd == "answer") {
        if (w.size() == 2 && (w[1] == "yes" || w[1] == "1")) {
            Platform_Push_Answer(1);
            return "";
        }
        if (w.size() == 2 && (w[1] == "no" || w[1] == "0")) {
            Platform_Push_Answer(0);
            return "";
        }
        return "expected: answer yes|no|1|0";
    }
    return "unknown command '" + cmd + "'";
}
} // namespace

void Platform_Push_Click(int x, int y)
{
    Push_Mouse(PLATFORM_EVENT_CLICK, x, y, 0);
}

void Platform_Push_Right_Click(int x, int y)
{
    Push_Mouse(PLATFORM_EVENT_RCLICK, x, y, 0);
}

void Platform_Push_Move(int x, int y)
{
    Push_Mouse(PLATFORM_EVENT_MOVE, x, y, 0);
}

void Platform_Push_Wheel(int x, int y, int turn)
{
    Push_Mouse(PLATFORM_EVENT_WHEEL, x, y, turn);
}

void Platform_Push_Key(int key)
{
    Platform_Event e;
    e.kind = PLATFORM_EVENT_KEY;
    e.value = key;
    Platform_Push_Event(e);
}

void Platform_Push_Drag(int dx, int dy)
{
    Platform_Event e;
    e.kind = PLATFORM_EVENT_DRAG;
    e.has_position = 1;
    e.x = dx;
    e.y = dy;
    Platform_Push_Event(e);
}

void Platform_Push_Pause(int ms)
{
    Platform_Event e;
    e.kind = PLATFORM_EVENT_PAUSE;
    e.value = ms;
    Platform_Push_Event(e);
}

int Platform_Load_Script(const char *path, std::string *error_text)
{
    FILE *file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        if (error_text)
            *error_text = std::string("cannot open script '") + (path ? path : "") + "'";
        return -1;
    }
    std::string line;
    int commands = 0;
    int number = 0;
    for (Line_Result got; (got = Read_Line(file, &line)) != LINE_END_OF_FILE;) {
        ++number;
        std::string fault;
        if (got == LINE_TOO_LONG)
            fault = "line longer than " + std::to_string(SCRIPT_LINE_MAX) + " bytes";
        else if (got == LINE_ZERO_BYTE)
            fault = "zero byte in the line";
        else if (std::vector<std::string> words = Split_Words(line);
                 words.empty() || words[0][0] == '#')
            continue;
        else
            fault = Run_Command(line);
        if (!fault.empty()) {
            std::fclose(file);
            if (error_text)
                *error_text = "line " + std::to_string(number) + ": " + fault;
            return -1;
        }
        ++commands;
    }
    std::fclose(file);
    return commands;
}

int Platform_Load_Script_From_Env()
{
    const char *path = std::getenv("K7_SCRIPT");
    if (!path || !*path)
        return 0;
    std::string fault;
    int result = Platform_Load_Script(path, &fault);
    if (result < 0)
        std::fprintf(stderr, "K7_SCRIPT %s: %s\n", path, fault.c_str());
    return result;
}
