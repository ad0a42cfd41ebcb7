// aux_list_reopen.cpp - keeping a still empty auxiliary list open instead
// of truncating and reopening it (see aux_list_reopen.h).
#include "stbnch/aux_list_reopen.h"

#include "frame/position_state.h"
#include "itools/file_open_regular.h"

#include <sys/stat.h>

#include <cstring>

namespace {

int HOLD_DEPTH = 0;
unsigned long long HOLD_NUMBER = 0; // of the outermost hold in force, 0 outside any
unsigned long long HOLDS_BEGUN = 0;

// The records of every list opened here, to know which other streams are
// open under a list's name. Beyond the limit nothing is known empty.
constexpr int RECORD_LIMIT = 16;
Aux_List_Opened *RECORDS[RECORD_LIMIT];
int RECORD_COUNT = 0;
bool RECORDS_COMPLETE = true;

void Register(Aux_List_Opened *opened, FILE **kept)
{
    opened->kept = kept;
    for (int i = 0; i < RECORD_COUNT; ++i)
        if (RECORDS[i] == opened)
            return;
    if (RECORD_COUNT < RECORD_LIMIT)
        RECORDS[RECORD_COUNT++] = opened;
    else
        RECORDS_COMPLETE = false;
}

// True when a stream opened here for another list is still kept open
// under name: what is written through it lands in the same file.
bool Other_Stream_Under(const Aux_List_Opened *opened, const char *name)
{
    if (!RECORDS_COMPLETE)
        return true;
    for (int i = 0; i < RECORD_COUNT; ++i) {
        const Aux_List_Opened *r = RECORDS[i];
        if (r != opened && r->stream && r->kept && *r->kept == r->stream && std::strcmp(r->name, name) == 0)
            return true;
    }
    return false;
}

// Another list is made empty and open under name: the file of every other
// list under that name is no longer known to stay empty.
void Forget_Others(const Aux_List_Opened *opened, const char *name)
{
    for (int i = 0; i < RECORD_COUNT; ++i)
        if (RECORDS[i] != opened && std::strcmp(RECORDS[i]->name, name) == 0)
            RECORDS[i]->known_empty = 0;
}

// True when the stream is what closing and reopening name with "w" would
// give: the stream opened here under that name, positioned at 0 with
// nothing buffered, its file still linked and empty.
bool Still_Fresh(Aux_List_Opened *opened, FILE *stream, const char *name)
{
    if (!stream || stream != opened->stream || std::strcmp(opened->name, name) != 0)
        return false;
    if (std::ftell(stream) != 0)
        return false;
    if (HOLD_NUMBER != 0 && opened->known_empty == HOLD_NUMBER)
        return true; // nothing written to it since it was found empty (see the header)
    struct stat now;
    if (::fstat(fileno(stream), &now) != 0)
        return false;
    if (now.st_nlink == 0 || now.st_size != 0)
        return false;
    opened->known_empty = Other_Stream_Under(opened, name) ? 0 : HOLD_NUMBER;
    return true;
}

} // namespace

void Aux_List_Reopen(FILE **stream, Aux_List_Opened *opened, const char *name)
{
    Register(opened, stream);
    if (REFRESH_MODE) {
        // Refresh mode removes the lists at its end unread: none is made.
        if (*stream)
            std::fclose(*stream);
        *stream = nullptr;
        opened->stream = nullptr;
        opened->known_empty = 0;
        return;
    }
    Forget_Others(opened, name);
    if (Still_Fresh(opened, *stream, name)) {
        // As a fresh stream: no error or end mark. The marks are looked at
        // without taking the stream's lock (the lists are written only by
        // the calculation that opens them here); a mark set is cleared.
        if (ferror_unlocked(*stream) || feof_unlocked(*stream))
            std::clearerr(*stream);
        return;
    }
    opened->known_empty = 0;
    if (*stream)
        std::fclose(*stream);
    opened->stream = nullptr;
    // A regular file only: a pipe at the name would hold the calculation
    // (at a window's start with the automatic calculation, the start) until
    // somebody read it. Such a list stays unmade, as one that cannot be made.
    *stream = File_Open_Regular_For_Writing(name);
    if (!*stream)
        return;
    // A profile list holds a picture of tens of thousands of records.
    std::setvbuf(*stream, nullptr, _IOFBF, 1 << 18);
    std::rewind(*stream);
    opened->stream = *stream;
    std::snprintf(opened->name, sizeof opened->name, "%s", name);
    // Just truncated by this opening: empty, as the check above would find.
    opened->known_empty = Other_Stream_Under(opened, name) ? 0 : HOLD_NUMBER;
}

Aux_List_Hold::Aux_List_Hold()
{
    if (HOLD_DEPTH++ == 0)
        HOLD_NUMBER = ++HOLDS_BEGUN; // 64 bits: never wraps back to an earlier hold
}

Aux_List_Hold::~Aux_List_Hold()
{
    if (--HOLD_DEPTH == 0)
        HOLD_NUMBER = 0;
}
