// msg_print.cpp - the message printer: output modes, markup pairs and the
// error, warning and hint wrappers (see msg_print.h).
#include "kits/message/msg_print.h"

#include <cstdarg>
#include <cstring>

#include "frame/position_state.h"
#include "kits/sheet/sheet_builders.h"
#include "platform/gui/message.h"

// Turns printf-style calls into one finished text and sends it where MSG_OUTPUT_MODE says. The
// variadic functions hand their arguments to va_list workers, which format into a local buffer;
// every print ends in Route_Text. Prints with a mode of their own switch the global mode, call
// Msg_Print and switch back, so the mode is shared state even during a single call. Errors,
// warnings and hints are first put into a frame and then take the same path.
int MSG_ENABLED = 1;
int MSG_OUTPUT_MODE = 0;
void *MSG_CONSOLE_REDIRECT = nullptr;
int MSG_TEXT_X = 0;
int MSG_TEXT_Y = 0;

namespace {

constexpr int MSG_TEXT_SIZE = 501;     // 500 characters and the terminator
constexpr int MSG_COMPOSED_SIZE = 500; // error, warning and hint texts: 499

// The text behind the leading markup pairs.
const char *Skip_Markup_Pairs(const char *text)
{
    // "^b^pText" gives "Text", while a single caret at the very end stays, as it has no second
    // character to skip.
    while (text[0] == '^' && text[1] != '\0')
        text += 2;
    return text;
}

// Mode 4: one line of the text window.
void Print_Text_Window(char *text)
{
    size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '\n')
        text[n - 1] = '\0';
    int font = 0x1000;
    int height = 16;
    const char *p = text;
    // The pairs add up from left to right: "^b^2Text" draws "Text" with font 0x11000 and moves
    // down 8 pixels, and a second ^p undoes the first.
    while (p[0] == '^' && p[1] != '\0') {
        if (p[1] == 'b')
            font |= SHEET_FONT_BOLD;
        else if (p[1] == 'p')
            font ^= 0x1000;
        else if (p[1] == '2')
            height = 8;
        p += 2;
    }
    Sheet_Set_Font(font);
    Msg_Draw_Markup_Text(MSG_TEXT_X, MSG_TEXT_Y, p);
    MSG_TEXT_Y += height;
}

// Routes an already formatted text (cut to 500 characters) by the mode.
int Route_Text(char *text)
{
    // The change is made in the global mode itself. Under Print_Plain_With_Mode it lasts only for
    // that print, because the saved mode is put back afterwards.
    if (MSG_CONSOLE_REDIRECT && (MSG_OUTPUT_MODE == 0 || MSG_OUTPUT_MODE == 4))
        MSG_OUTPUT_MODE = 1;
    switch (MSG_OUTPUT_MODE) {
    case 1:
        std::fputs(Skip_Markup_Pairs(text), stdout);
        std::fputc('\n', stdout);
        // Flushing brings the message out at once, even when standard output is buffered.
        std::fflush(stdout);
        break;
    case 2:
        // The leading markup pairs are stored with the text, so a reader of the entry still finds
        // them there.
        Msg_List_Store(text);
        break;
    case 3:
        break;
    case 4:
        Print_Text_Window(text);
        break;
    default:
        // Refresh mode has no window: the text goes to standard error.
        if (REFRESH_MODE)
            std::fprintf(stderr, "%s\n", Skip_Markup_Pairs(text));
        else
            PrintMessage("%s", Skip_Markup_Pairs(text));
        break;
    }
    // The answer is 1 even when the text was discarded or no open list took it.
    return 1;
}

int Print_Formatted(const char *format, va_list args)
{
    if (!MSG_ENABLED || !format || !*format)
        return 0;
    char text[MSG_TEXT_SIZE];
    std::vsnprintf(text, sizeof text, format, args);
    return Route_Text(text);
}

// Prints text as it stands under mode, then restores the mode.
int Print_Plain_With_Mode(int mode, const char *text)
{
    const int previous = MSG_OUTPUT_MODE;
    Msg_Set_Output_Mode(mode);
    // The text is already formatted; passing it through "%s" keeps a percent sign in it from being
    // read as a format again.
    const int done = Msg_Print("%s", text);
    Msg_Set_Output_Mode(previous);
    return done;
}

int Print_With_Mode(int mode, const char *format, va_list args)
{
    // Leaving before the switch matters: a call that prints nothing then does not touch the mode
    // or the position of the text window.
    if (!MSG_ENABLED || !format || !*format)
        return 0;
    char text[MSG_TEXT_SIZE];
    std::vsnprintf(text, sizeof text, format, args);
    return Print_Plain_With_Mode(mode, text);
}

// Composes "<frame before><text><frame after>" and prints it; a negative
// mode prints under the current one.
int Print_Composed(int mode, const char *frame, const char *format, va_list args)
{
    if (!MSG_ENABLED || !format || !*format)
        return 0;
    char text[MSG_COMPOSED_SIZE];
    std::vsnprintf(text, sizeof text, format, args);
    char composed[MSG_COMPOSED_SIZE];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The frame serves as the format and must hold exactly one %s. The cut applies to the whole:
    // "^bFEHLER: " and "!" take 11 of the 499 characters, so an error text longer than 488 loses
    // its closing mark.
    std::snprintf(composed, sizeof composed, frame, text);
#pragma GCC diagnostic pop
    // Without a switch of mode, the text window goes on at its present line instead of starting
    // again at the top.
    if (mode < 0)
        return Msg_Print("%s", composed);
    return Print_Plain_With_Mode(mode, composed);
}

const char *const ERROR_FRAME = "^bFEHLER: %s!";
const char *const WARNING_FRAME = "^bWARNUNG: %s!";
const char *const HINT_FRAME = "^bHINWEIS: %s.";

} // namespace

int Msg_Print(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int done = Print_Formatted(format, args);
    va_end(args);
    return done;
}

int Msg_Print_With_Mode(int mode, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int done = Print_With_Mode(mode, format, args);
    va_end(args);
    return done;
}

int Msg_Print_To_List(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int done = Print_With_Mode(2, format, args);
    va_end(args);
    return done;
}

// Each use defines two functions, one with a mode and one under the current mode. Both pass a
// va_list to Print_Composed, since a variadic function cannot hand its "..." on directly.
#define MSG_COMPOSED_WRAPPER(name, frame)                                                         \
    int name(int mode, const char *format, ...)                                                  \
    {                                                                                             \
        va_list args;                                                                             \
        va_start(args, format);                                                                   \
        const int done = Print_Composed(mode, frame, format, args);                               \
        va_end(args);                                                                             \
        return done;                                                                              \
    }                                                                                             \
    int name##_Default(const char *format, ...)                                                   \
    {                                                                                             \
        va_list args;                                                                             \
        va_start(args, format);                                                                   \
        const int done = Print_Composed(-1, frame, format, args);                                 \
        va_end(args);                                                                             \
        return done;                                                                              \
    }

MSG_COMPOSED_WRAPPER(Msg_Error, ERROR_FRAME)
MSG_COMPOSED_WRAPPER(Msg_Warning, WARNING_FRAME)
MSG_COMPOSED_WRAPPER(Msg_Hint, HINT_FRAME)

int Msg_Set_Output_Mode(int mode)
{
    MSG_OUTPUT_MODE = mode;
    // Setting mode 4 again while it is already on also moves the next line back to the top.
    if (mode == 4) {
        MSG_TEXT_X = 15;
        MSG_TEXT_Y = 20;
    }
    return mode;
}

void Msg_Enable()
{
    MSG_ENABLED = 1;
}

void Msg_Disable()
{
    MSG_ENABLED = 0;
}

void Msg_Set_Console_Redirect(void *redirect)
{
    // Passing null stops further switching but does not bring back a mode that a print has already
    // turned into 1.
    MSG_CONSOLE_REDIRECT = redirect;
}
