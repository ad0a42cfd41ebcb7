// line_readers.cpp - keyword search, guillemet texts and whole lines.
#include "itools/line_readers.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {
// The line piece last read by Find_Key_Line.
char KEY_LINE[KEY_LINE_PIECE + 1];

// Stores the decimal integer that text starts with (after white space) into
// *value; leaves *value as it is when there is none.
void _Scan_Int(const char *text, int *value)
{
    char *end = nullptr;
    long v = std::strtol(text, &end, 10);
    // No digits were found, so the caller's preset value stays as the default.
    if (end == text)
        return;
    // Where long is wider than int, a plain cast would wrap around; the clamp yields the nearest
    // limit instead.
    if (v > INT_MAX)
        v = INT_MAX;
    if (v < INT_MIN)
        v = INT_MIN;
    *value = static_cast<int>(v);
}
} // namespace

int Find_Key_Line(const char *key, FILE *file, int *value)
{
    if (!key || !file)
        return 0;
    // Each search starts at the top, so keys can be looked up in any order, but a reading position
    // held by the caller is lost.
    std::rewind(file);
    size_t n = std::strlen(key);
    while (std::fgets(KEY_LINE, sizeof KEY_LINE, file)) {
        if (std::strncmp(KEY_LINE, key, n) != 0)
            continue;
        // The first n characters matched, so KEY_LINE + n is at most the terminator. Only the
        // piece just read is scanned for the number.
        if (value)
            _Scan_Int(KEY_LINE + n, value);
        return 1;
    }
    return 0;
}

int Read_Guillemet_String(FILE *file, char *buffer)
{
    if (!file || !buffer)
        return -1;
    buffer[0] = '\0';
    int c;
    do
        c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n');
    if (c != 0xAE)
        return -1;
    int count = 0;
    // On reaching 255 characters the loop ends without reading on, so even the closing mark of a
    // text of exactly that length stays in the stream.
    while (count < GUILLEMET_STRING_MAX) {
        c = std::fgetc(file);
        if (c == EOF || c == 0xAF)
            break;
        buffer[count++] = static_cast<char>(c);
    }
    buffer[count] = '\0';
    return count;
}

int Read_Guillemet_Field(FILE *file, char *buffer)
{
    int count = Read_Guillemet_String(file, buffer);
    // A count of 255 therefore means the closing mark has not been consumed; for a text of exactly
    // 255 the loop below reads just that one byte.
    if (count == GUILLEMET_STRING_MAX) {
        int c;
        do
            c = std::fgetc(file);
        while (c != EOF && c != 0xAF);
    }
    return count;
}

char *Read_Line_No_Newline(char *buffer, int size, FILE *file)
{
    if (!buffer || size < 1 || !file)
        return nullptr;
    if (!std::fgets(buffer, size, file))
        return nullptr;
    size_t len = std::strlen(buffer);
    if (len > 0 && buffer[len - 1] == '\n')
        buffer[--len] = '\0';
    if (len > 0 && buffer[len - 1] == '\r')
        buffer[--len] = '\0';
    return buffer;
}

bool Read_Whole_Line(FILE *file, std::string *line)
{
    if (!line)
        return false;
    line->clear();
    if (!file)
        return false;
    int c;
    // Tells an empty line, where a line feed was read, from the end of the file, where nothing
    // was.
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line->push_back(static_cast<char>(c));
    }
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return any;
}

int Line_Number_At(FILE *file, long position)
{
    if (!file || position < 0)
        return 0;
    const long kept = std::ftell(file);
    if (kept < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return 0;
    // For "a\nb", position 1 is the line feed and still gives 1, while position 2 gives 2: the
    // byte at position itself is not read.
    int line = 1;
    for (long at = 0; at < position; ++at) {
        int c = std::fgetc(file);
        if (c == EOF) {
            line = 0;
            break;
        }
        line += c == '\n';
    }
    std::fseek(file, kept, SEEK_SET);
    return line;
}
