// keyword_file_read.cpp - the block reader, the point reader and the error
// report of the polygon keyword text file, and the line reader of the older
// programs' remark lines (contracts in keyword_file.h).
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/keyword_file.h"
#include "frame/position_state.h"
#include "itools/line_readers.h"
#include "platform/gui/message.h"

namespace {

// Values are gathered from lines that follow a '#' keyword line: each line is split at blanks,
// semicolons and tabs, the tokens become doubles, and the doubles fill rows of a flat table. The
// point reader runs on top of that block reader with a packed table of its own and then spreads
// the rows over separate column arrays. Faults travel beside the data in a status record, which
// the error report turns into a German message. The line reader for remark lines stands apart and
// shares nothing with the rest.
bool Is_Separator(char c)
{
    return c == ' ' || c == ';' || c == '\t';
}

// The number a token begins with (a comma read as the decimal point);
// false when it does not begin with a finite number.
bool Token_Number(std::string token, double *value)
{
    // Works on the by-value copy, so the caller's token keeps its comma for an error message.
    // "1,5" gives 1.5, "12cm" gives 12.
    for (char &c : token)
        if (c == ',')
            c = '.';
    const char *start = token.c_str();
    char *end = nullptr;
    double v = std::strtod(start, &end);
    // No digits consumed means no number; the finite test also refuses "nan", "inf" and values
    // that overflow a double. *value stays untouched then.
    if (end == start || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// Line number (from 1) of the line that starts at byte position `at`; the
// file position is kept.
int Line_Number(FILE *file, long at)
{
    // Counts the newlines before `at` by rereading from the start, a cost paid only when a fault
    // is recorded. With "#B\n1 x\n" and at = 3, one newline is passed and the result is 2.
    long keep = std::ftell(file);
    std::rewind(file);
    int line = 1;
    for (long i = 0; i < at; ++i) {
        int c = std::fgetc(file);
        if (c == EOF)
            break;
        if (c == '\n')
            ++line;
    }
    std::fseek(file, keep, SEEK_SET);
    return line;
}

// True when the text holds a token after position i.
bool Has_Token(const std::string &line, size_t i)
{
    for (; i < line.size(); ++i)
        if (!Is_Separator(line[i]))
            return true;
    return false;
}

struct Block_Reader {
    FILE *file;
    Keyword_Read_Status status{};

    void Fault(int code, long line_start)
    {
        // The first fault wins; later ones would hide the place where reading went wrong.
        if (status.code != KEYWORD_READ_OK)
            return;
        status.code = code;
        status.line = Line_Number(file, line_start);
    }

    // After the table is full: the rest of the line from position i and the
    // block's further lines must hold no value. Leaves the file at the
    // keyword line that ends the block or at its end.
    void Check_Nothing_More(const std::string &line, size_t i, long line_start)
    {
        if (Has_Token(line, i)) {
            Fault(KEYWORD_READ_TOO_MANY_ROWS, line_start);
            // -1 marks the surplus as reported; the loop still runs on, because the file must end
            // up at the next keyword line.
            line_start = -1;
        }
        std::string next;
        long at = std::ftell(file);
        while (Read_Whole_Line(file, &next)) {
            if (!next.empty() && next[0] == '#') {
                std::fseek(file, at, SEEK_SET);
                return;
            }
            if (line_start >= 0 && Has_Token(next, 0)) {
                Fault(KEYWORD_READ_TOO_MANY_ROWS, at);
                line_start = -1;
            }
            at = std::ftell(file);
        }
    }
};

} // namespace

int Read_Keyword_Block(FILE *file, double *values, int per_row, int stride, int capacity, char *texts,
                       int slot_size, int letter, int *rows, Keyword_Read_Status *status)
{
    Block_Reader reader{file};
    reader.status.letter = letter;
    auto finish = [&](int count) {
        if (status)
            *status = reader.status;
        if (rows)
            *rows = count;
        return count > 0 ? 1 : 0;
    };
    // This exit leaves *rows untouched, unlike those through finish, so a caller can preset -1 to
    // recognise it.
    if (!file || !values || per_row < 1 || per_row > 20 || stride < 1) {
        reader.status.code = KEYWORD_READ_BAD_ARGUMENT;
        if (status)
            *status = reader.status;
        return 0;
    }
    // Keeps the invariant base + per_row < capacity at the start of a row, which bounds the write
    // to values[base + k].
    if (per_row >= capacity)
        return finish(0);
    if (texts && slot_size < 1)
        texts = nullptr;

    int current = -1;       // letter of the block being passed, -1 before the first
    bool seen = false;      // the wanted block has shown a line
    int count = 0, k = 0, base = 0;
    long text_offset = 0;
    long last_value_line = -1;
    std::string line;
    for (;;) {
        // Taken before the read, so that the keyword line ending the block can be given back to
        // the next reader.
        long line_start = std::ftell(file);
        if (!Read_Whole_Line(file, &line))
            break;
        if (!line.empty() && line[0] == '#') {
            // Only the character after '#' identifies a block. The unsigned cast keeps codes above
            // 127 positive; a bare '#' gives 0.
            current = line.size() > 1 ? static_cast<unsigned char>(line[1]) : 0;
            // A wanted keyword followed directly by another keyword has shown no line, so the
            // search goes on; one blank line is enough to make it a found, empty block.
            if (seen) {
                std::fseek(file, line_start, SEEK_SET);
                break;
            }
            continue;
        }
        if (current != letter)
            continue;
        seen = true;
        size_t i = 0;
        for (;;) {
            while (i < line.size() && Is_Separator(line[i]))
                ++i;
            if (i >= line.size())
                break;
            size_t end = i;
            while (end < line.size() && !Is_Separator(line[end]))
                ++end;
            std::string token = line.substr(i, end - i);
            i = end;
            double value = 0.0;
            if (!Token_Number(token, &value)) {
                reader.Fault(KEYWORD_READ_NOT_A_NUMBER, line_start);
                std::snprintf(reader.status.token, sizeof reader.status.token, "%s", token.c_str());
                return finish(count);
            }
            // k survives the end of a line, so a row may span lines: with per_row 2, "1", "2 3",
            // "4" give (1,2) and (3,4).
            values[base + k] = value;
            last_value_line = line_start;
            if (++k < per_row)
                continue;
            // A complete row.
            if (texts) {
                // The rest of the line after the row's last value becomes its text, cut to
                // slot_size - 1 characters, so with texts a line completes at most one row.
                while (i < line.size() && Is_Separator(line[i]))
                    ++i;
                std::snprintf(texts + text_offset, static_cast<size_t>(slot_size), "%s", line.c_str() + i);
                text_offset += slot_size;
                i = line.size();
            }
            base += stride;
            ++count;
            k = 0;
            // With per_row = stride = 2 and capacity 6, base is 4 after the second row and 4 + 2
            // >= 6 ends the table at two rows.
            if (base + per_row >= capacity) {
                reader.status.row_limit = count;
                reader.Check_Nothing_More(line, i, line_start);
                return finish(count);
            }
        }
    }
    // Names the line of the last value, since line_start already belongs to the next keyword or
    // the file's end. Complete rows still count, so the result can be 1 despite a fault.
    if (k > 0)
        reader.Fault(KEYWORD_READ_INCOMPLETE_ROW, last_value_line);
    else if (!seen)
        reader.status.code = KEYWORD_READ_NO_BLOCK;
    return finish(count);
}

int Read_Keyword_Points(FILE *file, double *y, double *z, double *third, int per_row, int *rows, int max_rows,
                        int letter, Keyword_Read_Status *status)
{
    if (rows)
        *rows = 0;
    double *columns[3] = {y, z, third};
    bool arrays = per_row >= 1 && per_row <= 3 && max_rows > 0;
    for (int k = 0; arrays && k < per_row; ++k)
        arrays = columns[k] != nullptr;
    if (!arrays) {
        if (status) {
            *status = Keyword_Read_Status{};
            status->code = KEYWORD_READ_BAD_ARGUMENT;
            status->letter = letter;
        }
        return 0;
    }
    // By the block reader's limit at most max_rows - 1 points come back: 256 rows of 2 give
    // capacity 512, reached after 255.
    std::vector<double> work(static_cast<size_t>(max_rows) * static_cast<size_t>(per_row));
    int count = 0;
    int result = Read_Keyword_Block(file, work.data(), per_row, per_row, static_cast<int>(work.size()), nullptr,
                                    0, letter, &count, status);
    // Rows read before a fault are delivered too; callers must look at the status, not just at the
    // result.
    for (int r = 0; r < count; ++r)
        for (int k = 0; k < per_row; ++k)
            columns[k][r] = work[static_cast<size_t>(r * per_row + k)];
    if (rows)
        *rows = count;
    return result;
}

int Report_Keyword_Error(const Keyword_Read_Status *status)
{
    if (!status)
        return 0;
    char text[160];
    switch (status->code) {
    case KEYWORD_READ_NOT_A_NUMBER:
        std::snprintf(text, sizeof text, "Zeile %d: '%s' ist keine Zahl", status->line, status->token);
        break;
    case KEYWORD_READ_TOO_MANY_ROWS:
        std::snprintf(text, sizeof text, "Block #%c: mehr als %d Punkte", status->letter, status->row_limit);
        break;
    case KEYWORD_READ_INCOMPLETE_ROW:
        std::snprintf(text, sizeof text, "Zeile %d: Wertezeile unvollständig", status->line);
        break;
    // A missing block or a bad argument is not reported here and returns 0, so callers have to
    // tell these apart themselves.
    default:
        return 0;
    }
    // Refreshing suppresses only the message; the result is still 1.
    if (!REFRESH_MODE)
        PrintMessage("%s", text);
    return 1;
}

void Report_Reading_Unavailable()
{
    PrintMessage("%s", "Lesen z.Zt. nicht möglich");
}

const char *Skip_Input_Line(FILE *file, int maximum, int *cut)
{
    // The returned text lives in this one buffer and is overwritten by the next call.
    static char LINE[256];
    LINE[0] = '\0';
    if (cut)
        *cut = 0;
    if (!file)
        return nullptr;
    const int keep = maximum < 0 ? 0 : maximum > 255 ? 255 : maximum;
    int n = 0, c;
    bool any = false, longer = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (n < keep)
            LINE[n++] = static_cast<char>(c);
        else if (c != '\r')
            longer = true;
    }
    // Separates the end of the file (null) from an empty line (an empty string).
    if (!any)
        return nullptr;
    LINE[n] = '\0';
    // The '\r' has to go first, or it would shield the blanks before it from the trimming.
    if (n > 0 && LINE[n - 1] == '\r')
        LINE[--n] = '\0';
    while (n > 0 && LINE[n - 1] == ' ')
        LINE[--n] = '\0';
    if (cut)
        *cut = longer ? 1 : 0;
    return LINE;
}
