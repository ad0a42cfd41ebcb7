// vev_document.h - opening and closing the position's output list, and the
// program folder and codes derived from the desktop's application number.
#pragma once

#include <cstdio>

// Opens the output list (position stem + VEV_FILE_NAME) and writes its
// start: heading numbering (keep-margins always on; no numbers when
// numbering_off), "#NEWPAGE" unless no_new_page, the default text format,
// reserve_cm of space, the contents entry "#CONTENTS" and, when the
// program folder holds a VERSION file, the version line at 12 cm. The list
// is written into a new file beside its name (itools/file_replace.h), which
// replaces the list only when Vev_Close_Document finds everything written:
// until then an earlier list stays as it was. Returns the stream, or null
// with errno set when the new file cannot be made (a name too long, a
// folder that takes no file, a name that is a folder or a link).
FILE *Vev_Open_Document(const char *number, const char *title, int no_new_page, double reserve_cm,
                        int numbering_off);

// The same start of a list written into an anonymous scratch file that
// nobody sees (std::tmpfile): for a run that is made although its list
// cannot be written, so that each other file of the run is tried. Close it
// with Vev_Close_Document. Null when no scratch file can be had.
FILE *Vev_Open_Scratch_Document(const char *number, const char *title, int no_new_page, double reserve_cm,
                                int numbering_off);

// Ends the open text and closes the stream. For the list of
// Vev_Open_Document: when every write, the flush to the disk and the close
// succeeded, the new file replaces the list, the PDF beside the list (see
// Vev_Pdf_Path_Beside), which showed the list replaced, is removed, and the
// result is 0; otherwise the new file is removed, the earlier list (or
// none) and its PDF stay and the result is 1 with errno holding the reason.
// While a group of files is open (itools/file_replace_group.h) the written
// list is not renamed here but staged as the group's last file, after the
// PDF's removal, under the subject VEV_LIST_SUBJECT (result 0): the end of
// the group puts it in place. Another stream is just closed (0, or 1 when
// fclose failed); null is ignored (0).
int Vev_Close_Document(FILE *stream);

// The list's name in a report of a file not written: "Die Druckliste".
extern const char VEV_LIST_SUBJECT[];

// Drive and folder of a full path (up to and including the last '/' or
// '\\'; a bare drive "X:" when there is no separator) in a static buffer;
// empty for a null path. The path counts with at most 260 characters.
const char *Path_Drive_And_Folder(const char *path);

// Two characters each, no terminator:
// "0" and the digit (number - 125 + 1) for application numbers 125 to 128,
// else "??".
void Get_Program_Folder_Digits(char *buffer);
// For the family's programs 150 to 181: the code "M" and a letter of
// "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345" by (number - 150); the digits are the
// two last digits of the number. "??" for every other number.
void Get_Family_Program_Code(char *buffer);
void Get_Family_Program_Digits(char *buffer);
