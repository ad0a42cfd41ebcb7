// text_replace.cpp - text replacement in a file (text_replace.h).
#include "itools/text_replace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "itools/file_replace.h"

int Replace_In_File(const char *path, const char *pattern, const char *replacement)
{
    if (!path || !pattern || !replacement || !pattern[0])
        return -1;
    FILE *in = std::fopen(path, "rb");
    if (!in)
        return -1;
    const size_t pattern_length = std::strlen(pattern);
    std::string out;
    int count = 0;
    char *line = nullptr;
    size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&line, &capacity, in)) > 0) {
        const std::string_view text(line, static_cast<size_t>(length));
        size_t from = 0;
        for (size_t at; (at = text.find(pattern, from, pattern_length)) != std::string_view::npos;) {
            out.append(text.substr(from, at - from));
            out.append(replacement);
            from = at + pattern_length;
            ++count;
        }
        out.append(text.substr(from));
    }
    const bool read_failed = std::ferror(in) != 0;
    std::free(line);
    std::fclose(in);
    if (read_failed)
        return -1;

    std::string temp;
    FILE *fresh = File_Replace_Begin(path, &temp);
    if (!fresh)
        return -1;
    bool ok = std::fwrite(out.data(), 1, out.size(), fresh) == out.size();
    ok = File_Replace_Close(fresh) == 0 && ok;
    if (File_Replace_Finish(path, temp, ok ? 1 : 0) != 0)
        return -1;
    return count;
}
