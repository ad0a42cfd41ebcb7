// old_file_shape.cpp - the lines of an older program's file against its
// record (old_file_shape.h).
#include "beton/bemessung/old_file_shape.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

Old_File_Span OLD_FILE_MATERIAL_SPAN = {-1, -1};

namespace {

// A line as its shape: its 1-based number in the file, the number of its
// values, and whether a value is no number (a line of text).
struct Line_Shape {
    long number;
    int values;
    bool text;
};

bool Space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// A number as formatted input of the older programs takes it: a sign,
// digits with a decimal point, an exponent; "nan", "inf" and hexadecimal
// reals are text.
bool Number(const std::string &token)
{
    for (char c : token)
        if ((c >= 'a' && c <= 'z' && c != 'e') || (c >= 'A' && c <= 'Z' && c != 'E'))
            return false;
    const char *s = token.c_str();
    char *end = nullptr;
    std::strtod(s, &end);
    return end == s + token.size();
}

// The number of the line at byte `at` of `text` (1-based).
long Line_At(const std::string &text, size_t at)
{
    at = std::min(at, text.size());
    return 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// The shapes of the lines of text[from, to) that hold values, numbered as
// lines of the whole text; the first `skip` values are left out (the
// section type and the version).
std::vector<Line_Shape> Shapes(const std::string &text, size_t from, size_t to, int skip = 0)
{
    std::vector<Line_Shape> shapes;
    to = std::min(to, text.size());
    long number = Line_At(text, from);
    size_t at = from;
    while (at < to) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos || end > to)
            end = to;
        Line_Shape line{number, 0, false};
        for (size_t i = at; i < end;) {
            while (i < end && Space(text[i]))
                ++i;
            if (i == end)
                break;
            size_t j = i;
            while (j < end && !Space(text[j]))
                ++j;
            if (skip > 0) {
                --skip;
            } else {
                ++line.values;
                line.text = line.text || !Number(text.substr(i, j - i));
            }
            i = j;
        }
        if (line.values > 0)
            shapes.push_back(line);
        at = end + 1;
        ++number;
    }
    return shapes;
}

// Compares the shapes of one part; `last`: the part that ends the file.
// Result 0 or the line where they part (the words in text).
long Compare(const std::vector<Line_Shape> &have, const std::vector<Line_Shape> &want, long end_line, char *text,
             size_t size)
{
    size_t k = 0;
    for (const Line_Shape &line : have) {
        const Line_Shape *expected = k < want.size() ? &want[k] : nullptr;
        if (line.text && !(expected && expected->text))
            continue; // passed over by the reader
        if (expected && line.text == expected->text && (line.text || line.values == expected->values)) {
            ++k;
            continue;
        }
        if (text && size > 0) {
            if (!expected)
                std::snprintf(text, size,
                              "Zeile %ld: %d Werte, an dieser Stelle hat der Datensatz keine (eine Zeile doppelt "
                              "oder verschoben)",
                              line.number, line.values);
            else if (expected->text)
                std::snprintf(text, size,
                              "Zeile %ld: %d Werte, an dieser Stelle steht im Datensatz eine Textzeile (eine Zeile "
                              "doppelt, fehlend oder verschoben)",
                              line.number, line.values);
            else
                std::snprintf(text, size,
                              "Zeile %ld: %d Werte, an dieser Stelle stehen im Datensatz %d (eine Zeile doppelt, "
                              "fehlend oder verschoben)",
                              line.number, line.values, expected->values);
        }
        return line.number;
    }
    for (; k < want.size(); ++k)
        if (!want[k].text) {
            if (text && size > 0)
                std::snprintf(text, size,
                              "Zeile %ld: hier fehlt eine Zeile mit %d Werten des Datensatzes (eine Zeile fehlend "
                              "oder mit einer anderen zusammengefasst)",
                              end_line, want[k].values);
            return end_line;
        }
    return 0;
}

bool Valid(const Old_File_Span &s, const std::string &text)
{
    return s.at >= 0 && s.end >= s.at && static_cast<size_t>(s.end) <= text.size();
}

} // namespace

long Old_File_Shape_Differs(const std::string &have, const Old_File_Span &have_block, const std::string &written,
                            const Old_File_Span &written_block, bool compare_block, char *text, size_t size)
{
    if (text && size > 0)
        text[0] = '\0';
    const bool parts = Valid(have_block, have) && Valid(written_block, written);
    // A line that the file lacks is named at the last line of its part.
    const auto last_line = [&](size_t end) { return Line_At(have, end > 0 ? end - 1 : 0); };
    if (!parts) // one part: the whole file
        return Compare(Shapes(have, 0, have.size(), 2), Shapes(written, 0, written.size(), 2),
                       last_line(have.size()), text, size);
    const size_t h[3] = {static_cast<size_t>(have_block.at), static_cast<size_t>(have_block.end), have.size()};
    const size_t w[3] = {static_cast<size_t>(written_block.at), static_cast<size_t>(written_block.end),
                         written.size()};
    // Before the block (with the type and the version), the block, behind it.
    if (long line = Compare(Shapes(have, 0, h[0], 2), Shapes(written, 0, w[0], 2), last_line(h[0]), text, size))
        return line;
    if (compare_block)
        if (long line = Compare(Shapes(have, h[0], h[1]), Shapes(written, w[0], w[1]), last_line(h[1]), text, size))
            return line;
    return Compare(Shapes(have, h[1], h[2]), Shapes(written, w[1], w[2]), last_line(h[2]), text, size);
}

long Old_File_Values_After_End(const std::string &have, long end, char *text, size_t size)
{
    if (text && size > 0)
        text[0] = '\0';
    if (end < 0 || static_cast<size_t>(end) > have.size())
        return 0;
    for (const Line_Shape &line : Shapes(have, static_cast<size_t>(end), have.size())) {
        if (line.text)
            continue;
        if (text && size > 0)
            std::snprintf(text, size,
                          "Zeile %ld: %d Werte nach dem Ende des Datensatzes (eine Zeile doppelt oder verschoben)",
                          line.number, line.values);
        return line.number;
    }
    return 0;
}

bool Old_File_Whole_Text(FILE *file, std::string *text, long *position)
{
    if (!file || !text || !position)
        return false;
    *position = std::ftell(file);
    if (*position < 0 || std::fseek(file, 0L, SEEK_SET) != 0)
        return false;
    text->clear();
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text->append(buffer, n);
    std::clearerr(file);
    return std::fseek(file, *position, SEEK_SET) == 0;
}
