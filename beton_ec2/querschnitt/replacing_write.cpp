// replacing_write.cpp - the new file beside a file that a complete write
// renames over it (see replacing_write.h).
#include "beton_ec2/querschnitt/replacing_write.h"

#include <string>

#include "itools/file_replace.h"

FILE *Replacing_Write_Open(const char *path, char *temp, size_t size)
{
    if (!temp || size == 0)
        return nullptr;
    temp[0] = '\0';
    if (!path || !*path)
        return nullptr;
    // The name of the new file must fit temp before anything is made.
    if (File_Replace_Fresh_Pattern(path).size() >= size)
        return nullptr;
    // A link in place of the file is refused (errno ELOOP), never written
    // through or replaced; a new file takes the permissions of the file it
    // replaces, or those of a newly made file.
    std::string made;
    FILE *stream = File_Replace_Begin(path, &made);
    if (stream)
        std::snprintf(temp, size, "%s", made.c_str());
    return stream;
}

int Replacing_Write_Close(FILE *stream)
{
    return File_Replace_Close(stream);
}
