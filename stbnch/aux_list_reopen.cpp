// aux_list_reopen.cpp - keeping a still empty auxiliary list open instead
// of truncating and reopening it (see aux_list_reopen.h).
#include "stbnch/aux_list_reopen.h"

#include <sys/stat.h>

#include <cstring>

namespace {

// True when the stream is what closing and reopening name with "w" would
// give: the stream opened here under that name, positioned at 0 with
// nothing buffered, its file still linked and empty.
bool Still_Fresh(const Aux_List_Opened &opened, FILE *stream, const char *name)
{
    if (!stream || stream != opened.stream || std::strcmp(opened.name, name) != 0)
        return false;
    if (std::ftell(stream) != 0)
        return false;
    struct stat now;
    if (::fstat(fileno(stream), &now) != 0)
        return false;
    return now.st_nlink > 0 && now.st_size == 0;
}

} // namespace

void Aux_List_Reopen(FILE **stream, Aux_List_Opened *opened, const char *name)
{
    if (Still_Fresh(*opened, *stream, name)) {
        std::clearerr(*stream); // as a fresh stream: no error or end mark
        return;
    }
    if (*stream)
        std::fclose(*stream);
    opened->stream = nullptr;
    *stream = std::fopen(name, "w");
    if (!*stream)
        return;
    // A profile list holds a picture of tens of thousands of records.
    std::setvbuf(*stream, nullptr, _IOFBF, 1 << 18);
    std::rewind(*stream);
    opened->stream = *stream;
    std::snprintf(opened->name, sizeof opened->name, "%s", name);
}
