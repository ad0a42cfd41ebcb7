// replacing_write.h - writing a file through a new file beside it, which
// replaces the file by renaming only after it was written completely: a write
// that fails half-way leaves the earlier file as it was.
//
// Use: Replacing_Write_Open, write, Replacing_Write_Close; then
// std::rename(temp, path) when everything succeeded, else std::remove(temp).
#pragma once

#include <cstddef>
#include <cstdio>

// Makes a new empty file beside path (itools/file_replace.h: unique, named
// as no user names a file, in the same folder so that the rename stays
// within one file system) with the permissions of
// the file at path, or those of a newly made file when there is none, and
// opens it for writing; its name goes to temp (size bytes). Result: the
// stream, or null for an empty path, a name that does not fit temp, a path
// that is a link (never followed: errno ELOOP), a folder (EISDIR) or another
// thing than a file (EEXIST), or a file that cannot be made (errno of the
// failed call; nothing is left behind then).
FILE *Replacing_Write_Open(const char *path, char *temp, size_t size);

// Flushes the stream, brings the file to the disk and closes it (also when
// something failed). Result 0 when everything was written, 1 otherwise.
int Replacing_Write_Close(FILE *stream);
