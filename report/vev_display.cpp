// vev_display.cpp - output-list tables and texts shown in the table sheet,
// and plain text from output text (vev_display.h).
#include "report/vev_display.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/temp_files.h"
#include "itools/line_readers.h"
#include "platform/desktop/path.h"
#include "platform/gui/cp850.h"
#include "platform/gui/message.h"
#include "platform/gui/screen.h"
#include "platform/layout/vev_table_sheet.h"

namespace {
const char TABLE_HEAD[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
const char TABLE_END[] = "#END_OF_TEXT\n";
const unsigned char MARK = 0xCE;

// Placement of the table sheet: flags, margins, right and bottom edge,
// centre, then the library's switches; filled at the first use.
int SHEET_PLACEMENT[13];
bool SHEET_PLACEMENT_SET = false;

const int *_Placement()
{
    if (!SHEET_PLACEMENT_SET) {
        const int placement[13] = {768, 20, 20, NPIXEL_X - 21, NPIXEL_Y - 21, (NPIXEL_X - 1) / 2,
                                   (NPIXEL_Y - 1) / 2, 0, 0, 1, 0, 0, 0};
        std::memcpy(SHEET_PLACEMENT, placement, sizeof placement);
        SHEET_PLACEMENT_SET = true;
    }
    return SHEET_PLACEMENT;
}

// A new temporary file of the private folder holding the table block of
// the lines that write_lines puts (each behind a blank). Empty on failure
// (no file is left then).
template <typename Writer> std::string _Table_File(Writer write_lines)
{
    char name[PATH_NAME_MAX + 1];
    if (!Make_Temp_File_Name(name, sizeof name))
        return std::string();
    FILE *out = std::fopen(name, "w");
    bool ok = out != nullptr;
    if (ok) {
        ok = std::fputs(TABLE_HEAD, out) >= 0 && write_lines(out) && std::fputs(TABLE_END, out) >= 0;
        ok = std::fclose(out) == 0 && ok;
    }
    if (!ok) {
        std::remove(name);
        return std::string();
    }
    return name;
}

// Code page 850 byte -> Windows code page 1252 byte.
unsigned char _To_Ansi(unsigned char c)
{
    switch (c) {
    case 0x0F: return 0xA4;
    case 0x14: return 0xB6;
    case 0x15: return 0xA7;
    case 0xB0: case 0xB1: case 0xB2: case 0xDB: case 0xDC: case 0xF2: case 0xFE:
        return '_';
    case 0xB3: case 0xB4: case 0xB9: case 0xBA: case 0xCC:
        return 0xA6;
    case 0xBB: case 0xBC: case 0xBF: case 0xC0: case 0xC3: case 0xC5: case 0xC8: case 0xC9: case 0xCE: case 0xD9:
    case 0xDA:
        return '+';
    case 0xC1: case 0xC2: case 0xC4: case 0xCA: case 0xCB: case 0xCD:
        return '-';
    case 0xD5: return 'i';
    case 0xDF: return 0xB7;
    case 0xFF: return ' ';
    case 0x9F: return 0x83; // ƒ
    default: break;
    }
    if (c < 0x80)
        return c;
    // Every other character of code page 850 is one of Latin-1, which code
    // page 1252 holds at the same code.
    uint32_t code = Cp850_To_Unicode(c);
    return code >= 0xA0 && code <= 0xFF ? static_cast<unsigned char>(code) : '?';
}
} // namespace

int Vev_Show_Table_File(const char *path, const char *title)
{
    FILE *in = path ? std::fopen(path, "r") : nullptr;
    Vev_Sheet_Table *table = in ? readVEVTableFromFILE(in) : nullptr;
    if (in)
        std::fclose(in);
    if (!table) {
        PrintMessage("Fehler beim Anzeigen der Tabelle \"%s\"", title ? title : "");
        return -1;
    }
    VEVTablePropSheet(title ? title : "", 0, table, _Placement());
    deleteVEVTable(table);
    return 0;
}

int Vev_Show_File(const char *path, const char *title)
{
    FILE *in = path ? std::fopen(path, "r") : nullptr;
    std::string name;
    if (in) {
        name = _Table_File([in](FILE *out) {
            std::string line;
            while (Read_Whole_Line(in, &line))
                if (std::fprintf(out, " %s\n", line.c_str()) < 0)
                    return false;
            return !std::ferror(in);
        });
        std::fclose(in);
    }
    if (name.empty()) {
        PrintMessage("Fehler beim Anzeigen der Datei %s", path ? path : "");
        return -1;
    }
    int result = Vev_Show_Table_File(name.c_str(), title);
    std::remove(name.c_str());
    return result;
}

int Vev_Show_Text(const char *text, const char *title)
{
    std::string name;
    if (text)
        name = _Table_File([text](FILE *out) {
            const char *line = text;
            while (*line) {
                const char *end = std::strchr(line, '\n');
                size_t length = end ? static_cast<size_t>(end - line) : std::strlen(line);
                if (std::fprintf(out, " %.*s\n", static_cast<int>(length), line) < 0)
                    return false;
                line += length + (end ? 1 : 0);
            }
            return true;
        });
    if (name.empty()) {
        PrintMessage("Fehler beim Anzeigen des Textes \"%s\"", title ? title : "");
        return -1;
    }
    int result = Vev_Show_Table_File(name.c_str(), title);
    std::remove(name.c_str());
    return result;
}

void Vev_Strip_Markup(char *text, int strip, int convert)
{
    if (!text)
        return;
    if (strip) {
        char *out = text;
        for (const char *in = text; *in;) {
            if (static_cast<unsigned char>(*in) != MARK) {
                *out++ = *in++;
                continue;
            }
            if (in[1] == '{') {
                in += 2;
                while (*in && *in != '}' && *in != '\n')
                    ++in;
                if (*in == '}')
                    ++in;
            } else {
                in += in[1] ? 2 : 1;
            }
        }
        *out = '\0';
    }
    if (convert)
        for (char *p = text; *p; ++p)
            *p = static_cast<char>(_To_Ansi(static_cast<unsigned char>(*p)));
}
