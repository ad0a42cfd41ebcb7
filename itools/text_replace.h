// text_replace.h - replacing a text by another in every line of a file.
#pragma once

// Replaces every occurrence of pattern by replacement in each line of the
// file at path (lines of any length, left to right, the line ends kept; a
// pattern never spans two lines). The new contents are written into a fresh
// file beside it, which replaces the old one by a rename only when
// everything was written (itools/file_replace.h): on any failure the old
// file stays as it was. Returns the number of replacements (0 rewrites the
// file unchanged), or -1 for a null argument, an empty pattern, a file that
// cannot be read, or a failure to write or rename the new file.
int Replace_In_File(const char *path, const char *pattern, const char *replacement);
