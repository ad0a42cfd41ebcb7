// input_record.cpp - the input file as this window read it or last wrote
// it (input_record.h).
#include "frame/input_record.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "frame/file_mark.h"
#include "frame/position_files.h"
#include "frame/position_path.h"
#include "frame/position_state.h"

namespace {
struct Input_Record {
    enum State { NONE, ABSENT, PRESENT, UNREADABLE } state = NONE;
    std::string path;  // the input file's full name when it was taken
    File_Mark mark;    // PRESENT, and UNREADABLE when its status could be had
    std::string bytes; // PRESENT
};
Input_Record RECORD;
Input_Record CHOSEN; // what stood there when the user chose to write over it

// The input file's full name now ("" when it cannot be built).
std::string _Input_Path()
{
    char name[POSITION_NAME_MAX + 1];
    return Build_Position_File_Name(name, INPUT_FILE_NAME, sizeof name) ? std::string(name) : std::string();
}

// The whole file open at fd, read from its start without moving the
// stream's place. false when a read failed.
bool _Read_From_Start(int fd, std::string *bytes)
{
    bytes->clear();
    char block[65536];
    off_t at = 0;
    for (;;) {
        const ssize_t got = pread(fd, block, sizeof block, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes->append(block, static_cast<size_t>(got));
        at += got;
    }
}

// The status at path, a link followed (as the input file is opened).
File_Mark _Mark_Following(const std::string &path)
{
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0)
        return File_Mark{};
    return File_Mark_Of_Status(st);
}

// Takes the open input file (or why none could be opened) into record.
void _Take(Input_Record *record, FILE *file, int open_error)
{
    *record = Input_Record{};
    record->path = _Input_Path();
    if (record->path.empty())
        return; // no name: nothing to compare later
    if (file) {
        record->mark = File_Mark_Of_Descriptor(fileno(file));
        record->state = _Read_From_Start(fileno(file), &record->bytes) ? Input_Record::PRESENT
                                                                        : Input_Record::UNREADABLE;
        if (record->state != Input_Record::PRESENT)
            record->bytes.clear();
    } else if (open_error == ENOENT) {
        record->state = Input_Record::ABSENT;
    } else {
        record->state = Input_Record::UNREADABLE;
        record->mark = _Mark_Following(record->path);
    }
}
} // namespace

void Input_Record_Read(FILE *file, int open_error)
{
    _Take(&RECORD, file, open_error);
    CHOSEN = Input_Record{};
}

namespace {
// The input file as it stands now, taken into record.
void _Take_On_Disk(Input_Record *record)
{
    errno = 0;
    FILE *file = Open_Position_File_Regular(INPUT_FILE_NAME);
    const int error = file ? 0 : (errno ? errno : EIO);
    _Take(record, file, error);
    if (file)
        std::fclose(file);
}
} // namespace

void Input_Record_Written()
{
    _Take_On_Disk(&RECORD);
    CHOSEN = Input_Record{};
}

void Input_Record_Forget()
{
    RECORD = Input_Record{};
    CHOSEN = Input_Record{};
}

namespace {
// How the input file on disk stands against record.
int _Compare(const Input_Record &record)
{
    if (record.state == Input_Record::NONE || record.path != _Input_Path())
        return INPUT_AS_RECORDED;
    Input_Record now;
    errno = 0;
    FILE *file = Open_Position_File_Regular(INPUT_FILE_NAME);
    const int open_error = file ? 0 : (errno ? errno : EIO);
    // The same file, not written since: nothing to read.
    if (file && record.state != Input_Record::ABSENT && record.mark.present &&
        File_Mark_Of_Descriptor(fileno(file)) == record.mark) {
        std::fclose(file);
        return INPUT_AS_RECORDED;
    }
    _Take(&now, file, open_error);
    if (file)
        std::fclose(file);
    if (now.state == Input_Record::ABSENT)
        return record.state == Input_Record::ABSENT ? INPUT_AS_RECORDED : INPUT_GONE;
    if (now.state == Input_Record::UNREADABLE)
        return INPUT_UNKNOWN;
    switch (record.state) {
    case Input_Record::PRESENT:
        return now.bytes == record.bytes ? INPUT_AS_RECORDED : INPUT_REPLACED;
    case Input_Record::UNREADABLE: {
        // Only the mark tells, when it could be had; a change of the
        // status alone (the right to read given back) is no other file.
        if (!record.mark.present)
            return INPUT_AS_RECORDED;
        File_Mark was = record.mark, is = now.mark;
        was.changed_ns = is.changed_ns = 0;
        return was == is ? INPUT_AS_RECORDED : INPUT_REPLACED;
    }
    default: // ABSENT: a file where there was none
        return INPUT_REPLACED;
    }
}
} // namespace

int Input_On_Disk()
{
    return _Compare(RECORD);
}

int Input_On_Disk_For_Save()
{
    return _Compare(CHOSEN.state != Input_Record::NONE ? CHOSEN : RECORD);
}

void Input_Record_Overwrite_Chosen()
{
    _Take_On_Disk(&CHOSEN);
}
