// replacing_write.cpp - the new file beside a file that a complete write
// renames over it (see replacing_write.h).
#include "beton_ec2/querschnitt/replacing_write.h"

#include <string>
#include <sys/stat.h>

#include "itools/file_replace.h"

FILE *Replacing_Write_Open(const char *path, char *temp, size_t size)
{
    if (!temp || size == 0)
        return nullptr;
    temp[0] = '\0';
    if (!path || !*path)
        return nullptr;
    // The name of the new file must fit temp before anything is made.
    int n = std::snprintf(temp, size, "%s.XXXXXX", path);
    temp[0] = '\0';
    if (n < 0 || static_cast<size_t>(n) >= size)
        return nullptr;
    // The permissions of the file it replaces (followed through a link), or
    // those of a newly made file.
    struct stat old_file;
    mode_t mode = stat(path, &old_file) == 0 ? (old_file.st_mode & 07777) : File_Replace_New_File_Mode();
    std::string made;
    FILE *stream = File_Replace_Open_Beside(path, mode, &made);
    if (stream)
        std::snprintf(temp, size, "%s", made.c_str());
    return stream;
}

int Replacing_Write_Close(FILE *stream)
{
    return File_Replace_Close(stream);
}
