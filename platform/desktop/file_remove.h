// file_remove.h - the desktop's file removal.
#pragma once

// Removes the file `name`. The desktop's mode argument (0: remove at once)
// is accepted for its form; every mode removes the file at once here.
// Returns 1 when the file was removed, 0 for a null or empty name or when it
// could not be removed (missing, a folder, no right).
int ORVRemoveFile(const char *name, int mode);
