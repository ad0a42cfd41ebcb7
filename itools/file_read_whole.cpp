// file_read_whole.cpp - whole files into memory (file_read_whole.h).
#include "itools/file_read_whole.h"

#include <cerrno>

int File_Read_Whole(FILE *stream, std::string *bytes)
{
    if (!stream)
        return errno ? errno : EIO;
    char block[65536];
    size_t n;
    errno = 0;
    while ((n = std::fread(block, 1, sizeof block, stream)) > 0)
        bytes->append(block, n);
    const int error = std::ferror(stream) ? (errno ? errno : EIO) : 0;
    std::fclose(stream);
    return error;
}
