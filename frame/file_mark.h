// file_mark.h - what stands at a file's name: which file it is and how it
// was last changed. A rename onto the name gives another file (device and
// inode), an append or a write in place another size and times; so two
// equal marks taken at two moments mean that nobody wrote the name between.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

struct File_Mark {
    int present = 0; // 0 nothing at the name (or its status could not be had)
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified_ns = 0; // nanoseconds of the last change of the contents
    long long changed_ns = 0;  // and of the file's status
    bool operator==(const File_Mark &) const = default;
};

// The mark of a file's status.
File_Mark File_Mark_Of_Status(const struct stat &st);

// What stands at path now, a link not followed; a mark with present 0 for
// nothing there, an empty path or a status that cannot be had.
File_Mark File_Mark_At(const char *path);

// The mark of the file open at fd (present 0 when its status cannot be had).
File_Mark File_Mark_Of_Descriptor(int fd);
