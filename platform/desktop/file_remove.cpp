// file_remove.cpp - the desktop's file removal over POSIX unlink (see
// file_remove.h).
#include "platform/desktop/file_remove.h"

#include <unistd.h>

int ORVRemoveFile(const char *name, int mode)
{
    (void)mode;
    if (!name || !*name)
        return 0;
    return ::unlink(name) == 0 ? 1 : 0;
}
