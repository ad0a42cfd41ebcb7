// file_error_text.h - the reason why a file could not be read or written,
// in the words of the program's messages.
//
// The system's texts for errno are English ("Operation not permitted");
// the program's messages are German. The errors the position's files meet
// (no permission, a read-only drive, a full disk, an exhausted quota, a
// missing folder, a name too long, a file size limit, a folder or link in
// the file's place, a failing drive, a file of a run given up because the
// run's list was not written: ECANCELED) have German texts of their own,
// kept in one table; any other error keeps the system's text. The same
// words stand in the boxes, on standard error and in the log: this table is
// their one home.
#pragma once

// The text for error (an errno value) of a file being written or made: the
// German text of the table, the system's text for an error without one,
// "unbekannter Fehler" for 0. Static storage; never null.
const char *File_Error_Text(int error);

// The same for a file being opened or read, where ENOENT means that the
// file itself is not there: "die Datei ist nicht vorhanden"; every other
// error as File_Error_Text.
const char *File_Read_Error_Text(int error);
