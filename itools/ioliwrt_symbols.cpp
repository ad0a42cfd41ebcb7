// ioliwrt_symbols.cpp - the symbol legend (ioliwrt_symbols.h).
#include "itools/ioliwrt_symbols.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "itools/ioliwrt_columns.h"
#include "itools/ioliwrt_literature.h"
#include "itools/ioliwrt_paragraph.h"
#include "itools/ioliwrt_state.h"
#include "platform/layout/vev_layout.h"
#include "platform/layout/vev_measure.h"

namespace {
// Keeps one list of symbols with their meanings and prints it as a legend, either run together in
// note lines or as a two-column table. The adding functions check their texts for null, fill the
// formats and end in _Add, which refuses duplicates and entries beyond the limit and composes the
// finished legend text. Clearing, marking and dropping change only the counters of the shared
// SYMBOLS list; old entries stay in place until overwritten. Both legend writers leave the list as
// it is, so it has to be cleared before a new collection starts.
struct Vev_Symbol_Entry {
    char symbol[VEV_SYMBOL_TEXT];
    char meaning[VEV_SYMBOL_MEANING];
    char entry[VEV_SYMBOL_ENTRY];
};

struct Vev_Symbol_List {
    Vev_Symbol_Entry entries[VEV_SYMBOLS_MAX];
    int count;
    int mark; // remembered count
};
Vev_Symbol_List SYMBOLS = {};

const int SEPARATOR = 5;         // blanks after every run-in entry
const int SEPARATOR_CUT = 3;     // of them dropped at the end of a line
const double RUNIN_COLUMNS = 160; // characters of a full run-in line

// A caller's format of one int.
std::string _Format_Int(const char *format, int n)
{
    if (!format)
        return std::string();
    char text[VEV_SYMBOL_ENTRY];
    return std::snprintf(text, sizeof text, format, n) < 0 ? std::string() : std::string(text);
}

// The symbol is cut to its field before the search, so two symbols that agree in their first 24
// bytes count as the same one and the second is refused.
int _Add(const char *symbol, const std::string &meaning)
{
    char cut[VEV_SYMBOL_TEXT];
    std::snprintf(cut, sizeof cut, "%s", symbol);
    for (int i = 0; i < SYMBOLS.count; ++i)
        if (!std::strcmp(SYMBOLS.entries[i].symbol, cut))
            return 0;
    if (SYMBOLS.count >= VEV_SYMBOLS_MAX)
        return 0;
    Vev_Symbol_Entry &e = SYMBOLS.entries[SYMBOLS.count++];
    std::memcpy(e.symbol, cut, sizeof cut);
    std::snprintf(e.meaning, sizeof e.meaning, "%s", meaning.c_str());
    std::string entry = std::string(e.symbol) + "╬r - " + e.meaning + "╬r";
    std::snprintf(e.entry, sizeof e.entry, "%s", entry.c_str());
    return 1;
}
} // namespace

int Vev_Symbol_Add_Text(const char *symbol, const char *meaning)
{
    if (!symbol || !meaning)
        return 0;
    return _Add(symbol, meaning);
}

int Vev_Symbol_Add_Format(const char *symbol, const char *format, ...)
{
    if (!symbol || !format)
        return 0;
    VEV_WRITER_TEXT(meaning, VEV_SYMBOL_MEANING, format);
    return _Add(symbol, meaning);
}

int Vev_Symbol_Add_Number(const char *format, const char *meaning, int n)
{
    if (!format || !meaning)
        return 0;
    return _Add(_Format_Int(format, n).c_str(), meaning);
}

int Vev_Symbol_Add_Reference(const char *format, const char *format2, const char *literature)
{
    if (!format || !format2)
        return 0;
    return _Add(format, _Format_Int(format2, Vev_Literature_Add(literature)));
}

int Vev_Symbol_Add_Reference_Number(const char *format, const char *format2, int n, const char *literature)
{
    if (!format || !format2)
        return 0;
    return _Add(_Format_Int(format, n).c_str(), _Format_Int(format2, Vev_Literature_Add(literature)));
}

void Vev_Symbols_Clear()
{
    SYMBOLS.count = 0;
    SYMBOLS.mark = 0;
}

int Vev_Symbol_Count()
{
    return SYMBOLS.count;
}

void Vev_Symbols_Mark()
{
    SYMBOLS.mark = SYMBOLS.count;
}

// Entries may have been dropped below the mark since it was set: with mark 10 and count 8 the
// clamp keeps 8, so dropped entries do not come back.
void Vev_Symbols_Back_To_Mark()
{
    SYMBOLS.count = std::clamp(SYMBOLS.mark, 0, SYMBOLS.count);
}

void Vev_Symbols_Drop(int n)
{
    if (n > 0)
        SYMBOLS.count = std::max(SYMBOLS.count - n, 0);
}

int Vev_Write_Symbol_Legend_Runin(FILE *stream)
{
    if (!stream)
        return -1;
    if (!VEV_WRITER.switches.symbol_legend)
        return VEV_setYPositionCM(stream, 1, 0.19);
    double width = Vev_Get_Page_Width();
    // With a page width of 20 and a left margin of 2 this gives 18 x 160 / 20 = 144 characters.
    int columns = static_cast<int>(std::round((width - Vev_Get_Left_Margin()) * RUNIN_COLUMNS / width));
    std::vector<std::string> lines;
    std::string line;
    int counted = 0;
    auto close_line = [&]() {
        // Each entry brought five blanks with it, so a line that is not empty is long enough to
        // lose three; two remain at its end.
        line.resize(line.size() - SEPARATOR_CUT);
        lines.push_back(line);
        line.clear();
        counted = 0;
    };
    for (int i = 0; i < SYMBOLS.count; ++i) {
        const char *entry = SYMBOLS.entries[i].entry;
        int length = static_cast<int>(std::strlen(entry)) + SEPARATOR - 1;
        // At 144 columns two entries of 70 bytes count 74 each; 148 is too many, so the second
        // opens a new line. The test for an empty line keeps an overlong first entry from closing
        // a line that holds nothing.
        if (!line.empty() && counted + length > columns)
            close_line();
        line += entry;
        line.append(SEPARATOR, ' ');
        counted += length;
    }
    if (!line.empty())
        close_line();
    int result = 0;
    // A failed note does not stop the legend: the remaining lines are still tried, and the failure
    // shows in the result.
    for (const std::string &l : lines)
        if (Vev_Note_Printf(stream, "%s", l.c_str()) < 0)
            result = -1;
    if (VEV_setYPositionCM(stream, 1, 0.4) != 0)
        result = -1;
    return result;
}

int Vev_Write_Symbol_Legend_Table(FILE *stream)
{
    if (!stream)
        return -1;
    int widest = 0;
    for (int i = 0; i < SYMBOLS.count; ++i)
        widest = std::max(widest, MT_String_Length(SYMBOLS.entries[i].symbol));
    int list_style = Vev_Get_List_Style();
    Vev_Set_List_Style(3);
    Vev_Columns2(0.0, widest + 1.0);
    for (int i = 0; i < SYMBOLS.count; ++i) {
        Vev_Cell_Printf(stream, "%s", SYMBOLS.entries[i].symbol);
        Vev_Cell_Printf(stream, "%s", SYMBOLS.entries[i].meaning);
    }
    int result = Vev_End_Rows(stream);
    Vev_Set_List_Style(list_style);
    return SYMBOLS.count == 0 ? 0 : result;
}
