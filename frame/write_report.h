// write_report.h - a file of the position that could not be written or
// read, said where a person looks: the log, standard error and, outside
// refresh mode, a message box.
#pragma once

// Reports "<subject> konnte nicht geschrieben werden: <reason>" with the
// text of File_Error_Text for error (0: "unbekannter Fehler"); subject names
// the file, e.g. "Die Druckliste".
void Report_File_Not_Written(const char *subject, int error);

// Reports "<subject> konnte nicht gelesen werden: <reason>" in the same
// three places, for a file that is there but may not be read as the file it
// should be (a pipe, a folder, no right to read).
void Report_File_Not_Read(const char *subject, int error);
