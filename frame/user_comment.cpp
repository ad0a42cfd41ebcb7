// user_comment.cpp - the remark sheet and the wrapped writers
// (user_comment.h).
#include "frame/user_comment.h"

#include <climits>
#include <cstring>
#include <string>

#include "frame/mem_alloc.h"
#include "orvlib/string_copies.h"
#include "platform/gui/colour.h"
#include "platform/gui/font.h"
#include "platform/gui/help.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/layout/vev_layout.h"
#include "report/vev_text.h"
#include "toolkit/view_area.h"

int COMMENT_WRAP_WIDTH = COMMENT_WRAP_BLOCK;

namespace {
const int EDIT_BUFFER = 5000;  // characters of the sheet's edit buffer
const int EVENT_AREA = 20;     // the sheet's escape area
const int EVENT_CLOSE = 2;     // the window's close button
enum { BUTTON_CANCEL = 1, BUTTON_HELP = 2, BUTTON_CONFIRM = 3 };

// Remembered centre of the sheet; 0 0: not placed yet.
int SHEET_X = 0, SHEET_Y = 0;

// Width in the current raster font, every byte as its code-page-850
// letter: the lines go into the output list, whose wrapping must not depend
// on the screen's symbols.
int _Width(const char *text, size_t length)
{
    return Platform_Text_Width_Letters(Platform_Current_RFont(), text, static_cast<int>(length));
}
} // namespace

size_t Comment_Line_Length(const char *text, int width)
{
    if (!text || !*text)
        return 0;
    size_t n = 0;
    while (text[n] && text[n] != '\n') {
        // The line may take one more character when it still fits (and the
        // first character always).
        if (n > 0 && (n >= COMMENT_HARD_CUT || _Width(text, n + 1) > width))
            break;
        ++n;
    }
    if (text[n] == '\n')
        return n + 1;
    if (!text[n])
        return n;
    // Cut after the last blank within the line, else at the width.
    for (size_t k = n; k > 0; --k)
        if (text[k - 1] == ' ')
            return k;
    return n;
}

void Write_Comment_Lines(FILE *document, const char *text)
{
    if (!document || !text)
        return;
    for (const char *p = text; *p;) {
        size_t n = Comment_Line_Length(p, COMMENT_WRAP_WIDTH);
        if (n == 1 && *p == '\n')
            Vev_Printf(document, " \n");
        else if (p[n - 1] == '\n')
            Vev_Printf(document, "%.*s", static_cast<int>(n), p);
        else
            Vev_Printf(document, "%.*s\n", static_cast<int>(n), p);
        p += n;
    }
}

namespace {
bool _Empty_Comment(const char *text)
{
    return !text || !*text || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

// The viewer's flags of a remark block.
void _Begin_Comment(FILE *document)
{
    VEV_setFlags(document, 0x1000000);
    VEV_setFlags(document, 0x8000000);
    VEV_setFlags(document, 512);
}

// The wrapped lines between a fresh text format and the end-spacing flag.
void _Write_Wrapped(FILE *document, const char *text, int width)
{
    COMMENT_WRAP_WIDTH = width;
    const int kept_font = Platform_Current_RFont();
    Set_RFont(0x1000);
    Vev_Reset_Text_Format();
    Write_Comment_Lines(document, text);
    Vev_Flag_End_Spacing();
    Vev_End_Text(document);
    Set_RFont(kept_font);
}
} // namespace

void Write_User_Comment_Block(FILE *document, const char *text)
{
    if (!document || _Empty_Comment(text))
        return;
    _Begin_Comment(document);
    VEV_storeYPosition(document, 1);
    Vev_End_Text(document);
    std::fprintf(document, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                           "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n-1\n");
    VEV_pushMargins(document);
    VEV_setMarginsCM(document, 1, 1.4, 0);
    VEV_restoreYPosition(document, 1);
    _Write_Wrapped(document, text, COMMENT_WRAP_BLOCK);
    VEV_popMargins(document, 0x100000);
    VEV_setYPositionCM(document, 4, 0);
    VEV_setFlags(document, 0x2000000);
}

void Write_User_Comment_Plain(FILE *document, const char *text)
{
    if (!document || _Empty_Comment(text))
        return;
    _Begin_Comment(document);
    _Write_Wrapped(document, text, COMMENT_WRAP_PLAIN);
    VEV_setYPositionCM(document, 4, 0);
    VEV_setFlags(document, 0x2000000);
}

void Add_Wrapped_Text(int area, int x, int width, int y, const char *text, int font, int colour,
                      int line_height)
{
    if (!text)
        return;
    const int kept_font = Platform_Current_RFont();
    Set_RFont(font);
    for (const char *p = text; *p;) {
        size_t n = Comment_Line_Length(p, width);
        std::string line(p, n);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        if (!line.empty()) {
            View_Area_Add_Text(area, x, y, line.c_str(), font, colour, 0);
            y += line_height;
        }
        p += n;
    }
    Set_RFont(kept_font);
}

char *Edit_User_Comment(char *text, const char *title)
{
    int width = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
    if (width >= NPIXEL_Y - 49)
        width = NPIXEL_Y - 50;
    if (SHEET_X == 0 && SHEET_Y == 0) {
        SHEET_X = NPIXEL_X / 2;
        SHEET_Y = NPIXEL_Y / 2;
    }
    int x0 = SHEET_X - width / 2, y0 = SHEET_Y - 200, x1 = x0 + width - 1, y1 = SHEET_Y + 199;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    SHEET_X = x0 + width / 2;
    SHEET_Y = y0 + 200;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title ? title : "", 10, 1);
    Set_Windows_Break_Button(EVENT_CLOSE);
    Add_Escape_Area_to_PS(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 1, EVENT_AREA);
    int area = View_Area_Create(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 0, 0);
    Activate_Prop_Sheet();

    // The edit buffer: 5000 characters, or four times a long text; a new
    // remark starts as a single line feed.
    size_t old_length = text ? std::strlen(text) : 0;
    size_t size = old_length >= EDIT_BUFFER - 3 ? 4 * old_length : EDIT_BUFFER;
    if (size > size_t(INT_MAX))
        size = INT_MAX; // the text box counts in ints; a longer text is cut
    char *buffer = Duplicate_String_Len(text, static_cast<int>(size));
    if (!buffer)
        Stop_Out_Of_Memory();
    const int w = x1 - x0 - 10, h = y1 - y0 - 39; // visible size of the area
    const int black = Nearest_RGB_Color(0, 0, 0), white = Nearest_RGB_Color(255, 255, 255);
    int button = 0;
    bool done = false;
    while (!done) {
        View_Area_Clear(area);
        View_Area_Add_Picture(area, "UComment.bmp", 14, 5, 75, 70, Nearest_RGB_Color(255, 251, 240));
        View_Area_Add_Text(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 0x1003 | 0x40000, black, 0);
        View_Area_Add_Text(area, 85, 35, "Diese werden an geeigneter Stelle", 0x1003 | 0x40000, black, 0);
        View_Area_Add_Text(area, 85, 50, "in der Druckliste ausgegeben.", 0x1003 | 0x40000, black, 0);
        View_Area_Add_Bitmap_Button(area, w - 120, 15, 36, 36, "Glory3.bmp", 0, -1, 18, "abbrechen",
                                    BUTTON_CANCEL, &button, nullptr);
        View_Area_Add_Bitmap_Button(area, w - 80, 15, 36, 36, "Glory3.bmp", 36, -1, 18, "Hilfe", BUTTON_HELP,
                                    &button, nullptr);
        View_Area_Add_Bitmap_Button(area, w - 40, 15, 36, 36, "Glory3.bmp", 72, -1, 18, "bestätigen",
                                    BUTTON_CONFIRM, &button, nullptr);
        Add_Text_Box_to_Area(area, 5, 60, w - 5, h - 5, buffer, static_cast<int>(size), black, white, 1, nullptr);
        View_Area_Finish(area);
        int event = Edit_Prop_Sheet();
        if (event != EVENT_AREA) { // the window's close button, or the sheet's break
            done = true;
            break;
        }
        button = 0;
        View_Area_Handle_Event(area);
        switch (button) {
        case BUTTON_HELP:
            Helpview("USER_COMMENT");
            break;
        case BUTTON_CONFIRM:
            MEM_FREE(text);
            text = MEM_STRDUP(buffer);
            if (!text)
                Stop_Out_Of_Memory();
            done = true;
            break;
        case BUTTON_CANCEL:
            done = true;
            break;
        default:
            break;
        }
    }
    Free_String(buffer);
    View_Area_Close(area);
    Undefine_Prop_Sheet();
    return text;
}
