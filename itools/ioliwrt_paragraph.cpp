// ioliwrt_paragraph.cpp - paragraph writers of the general output-list
// writer (ioliwrt_paragraph.h).
#include "itools/ioliwrt_paragraph.h"

#include <cctype>
#include <cstdarg>
#include <string>

#include "itools/ioliplot.h"
#include "itools/ioliwrt_markup.h"
#include "itools/ioliwrt_state.h"
#include "itools/utilx_print.h"
#include "nad/norm_catalogue.h"
#include "platform/layout/vev_layout.h"
#include "report/vev_text.h"

namespace {
const size_t TEXT_SIZE = 255; // bytes a writer formats into, terminator included
const char UNDERLINE[] = "╬_";
const unsigned char MARK = 0xCE;

bool _New_Layout()
{
    return Oliplot_Layout_Version() > VEV_TABLE_LAYOUT_LAST;
}

bool _Digit(const std::string &s, size_t i)
{
    return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}

// A letter next to a number makes it part of a word ("3.00a", "B500.0"):
// ASCII letters and every byte above 127 but the markup byte.
bool _Letter(const std::string &s, size_t i)
{
    unsigned char c = static_cast<unsigned char>(s[i]);
    return std::isalpha(c) || (c >= 0x80 && c != MARK);
}

// Drops trailing zeros of every decimal number standing on its own: digits,
// a point, digits, with no letter, digit or further "point digit" on either
// side (a date or a version keeps its zeros). The point goes when only
// zeros followed it.
void _Trim_Decimal_Zeros(std::string &s)
{
    size_t i = 0;
    while ((i = s.find('.', i)) != std::string::npos) {
        size_t end = i + 1;
        while (_Digit(s, end))
            ++end;
        bool number = i > 0 && _Digit(s, i - 1) && end > i + 1;
        if (number && end < s.size() && (_Letter(s, end) || (s[end] == '.' && _Digit(s, end + 1))))
            number = false;
        if (number) {
            size_t start = i - 1;
            while (start > 0 && _Digit(s, start - 1))
                --start;
            if (start > 0) {
                size_t before = start - 1;
                bool markup_letter = before > 0 && static_cast<unsigned char>(s[before - 1]) == MARK;
                if ((_Letter(s, before) && !markup_letter) || (s[before] == '.' && before > 0 && _Digit(s, before - 1)))
                    number = false;
            }
        }
        if (!number) {
            i = end;
            continue;
        }
        size_t keep = end;
        while (keep > i + 1 && s[keep - 1] == '0')
            --keep;
        if (keep == i + 1)
            keep = i; // only zeros: the point goes too
        s.erase(keep, end - keep);
        i = keep;
    }
}

// Text with a final line end.
std::string _With_Line_End(std::string text)
{
    if (text.empty() || text.back() != '\n')
        text += '\n';
    return text;
}

// Text without its final line end, as one record line.
std::string _Record_Line(std::string text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return Vev_One_Line(text);
}

// A text block of its own in the given style.
int _Text_Block(FILE *stream, int style, const std::string &text)
{
    Vev_Set_Text_Style(style);
    int written = Vev_Printf(stream, "%s", _With_Line_End(text).c_str());
    int ended = Vev_End_Text(stream);
    return written == 0 && ended == 0 ? 0 : -1;
}

// A one-row table block of the old layout: the head lines, the text as one
// line, the closing lines.
int _Table_Row(FILE *stream, const char *head, const std::string &text, const char *tail)
{
    if (Vev_Close_Open_Text(stream) != 0)
        return -1;
    int ok = Fprintf_Optional(stream, "%s", head) >= 0;
    ok &= Fprintf_Optional(stream, " %s\n", _Record_Line(text).c_str()) >= 0;
    ok &= Fprintf_Optional(stream, "%s", tail) >= 0;
    return ok ? 0 : -1;
}

int _Paragraph(FILE *stream, std::string text)
{
    if (VEV_WRITER.trim_zeros)
        _Trim_Decimal_Zeros(text);
    text = Vev_Replace_Keep_Markup_String(text, "\xFD", "╬/2╬r");
    text = Vev_Replace_Keep_Markup_String(text, "\xFC", "╬/3╬r");
    if (!VEV_WRITER.switches.paragraphs)
        return 0;
    if (_New_Layout())
        return _Text_Block(stream, VEV_WRITER.writer_style, text);
    bool underlined = text.find(UNDERLINE) != std::string::npos;
    int result = _Table_Row(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n", text,
                            underlined ? " \n#END_OF_TEXT\n" : "#END_OF_TEXT\n");
    if (underlined)
        VEV_setYPositionCM(stream, 1, -0.38);
    VEV_setYPositionCM(stream, 1, -0.6011333);
    return result;
}

int _Tabbed(FILE *stream, double tab_cm, const std::string &text)
{
    Vev_Set_Text_Style(VEV_WRITER.writer_style);
    Vev_Set_Tab_Stops(50, nullptr, &tab_cm, 1);
    int written = Vev_Printf(stream, "%s", text.c_str());
    Vev_Clear_Tab_Stops();
    int ended = Vev_End_Text(stream);
    return written == 0 && ended == 0 ? 0 : -1;
}

int _Note(FILE *stream, const std::string &text, int switch_on)
{
    if (!switch_on)
        return static_cast<int>(text.size());
    if (_New_Layout())
        return _Text_Block(stream, 3, text);
    int result = _Table_Row(stream, "#SHOWTABLE\n 0 0 1\n", text, " 0 0 0 0\n");
    VEV_setYPositionCM(stream, 1, -0.85);
    return result;
}
} // namespace

int Vev_Text_Table(FILE *stream, const char *format, ...)
{
    if (!stream || !format)
        return -1;
    VEV_WRITER_TEXT(text, TEXT_SIZE, format);
    return _Paragraph(stream, text);
}

int Vev_Tabbed_Text(FILE *stream, double tab_cm, const char *text)
{
    if (!stream)
        return -1;
    std::string line = text ? text : "";
    if (line.size() >= TEXT_SIZE)
        line.resize(TEXT_SIZE - 1);
    return _Tabbed(stream, tab_cm, line);
}

int Vev_Tabbed_Printf(FILE *stream, double tab_cm, const char *format, ...)
{
    if (!stream || !format)
        return -1;
    VEV_WRITER_TEXT(text, TEXT_SIZE, format);
    return _Tabbed(stream, tab_cm, text);
}

int Vev_Note_Printf(FILE *stream, const char *format, ...)
{
    if (!stream || !format)
        return -1;
    VEV_WRITER_TEXT(text, TEXT_SIZE, format);
    return _Note(stream, text, VEV_WRITER.switches.style3_lines);
}

int Vev_Note_Printf_Forced(FILE *stream, const char *format, ...)
{
    if (!stream || !format)
        return -1;
    VEV_WRITER_TEXT(text, TEXT_SIZE, format);
    return _Note(stream, text, 1);
}

int Vev_Bold_Printf(FILE *stream, const char *format, ...)
{
    if (!stream || !format)
        return -1;
    VEV_WRITER_TEXT(text, TEXT_SIZE, format);
    if (_New_Layout())
        return _Text_Block(stream, 5, text);
    int result = _Table_Row(stream, "#SHOWTABLE\n 1 0 0\n", text, " 0 0 0 0\n");
    VEV_setYPositionCM(stream, 1, -0.9);
    return result;
}

void Vev_Program_Version_Line(FILE *stream, const char *folder)
{
    if (!stream)
        return;
    const char *version = Norm_Read_Version(folder);
    std::string text;
    if (version) {
        text = version;
    } else {
        std::string name = folder ? folder : "";
        for (char &c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text = name + " Version: ???";
    }
    if (text.empty())
        return;
    // 0.13333 cm per character of the note style: the text ends 1 cm right
    // of the page width.
    double left = Vev_Get_Left_Margin();
    Vev_Set_Left_Margin(stream, left - 0.13333 * static_cast<double>(text.size()) + Vev_Get_Page_Width() + 1.0);
    Vev_Note_Printf_Forced(stream, "%s", text.c_str());
    Vev_Set_Left_Margin(stream, left);
}

void Vev_Formula_Line(FILE *stream, const char *text, int ok)
{
    if (!stream)
        return;
    VEV_reserveSpaceCM(stream, 2 * VEV_LINE_CM);
    Vev_Text_Table(stream, "%s", text ? text : "");
    if (ok)
        return;
    // The bold mark beside the line just written, at the right edge.
    VEV_setYPositionCM(stream, 1, -VEV_LINE_CM);
    double left = Vev_Get_Left_Margin();
    Vev_Set_Left_Margin(stream, Vev_Get_Page_Width());
    Vev_Text_Table(stream, "╬b!!");
    Vev_Set_Left_Margin(stream, left);
}
