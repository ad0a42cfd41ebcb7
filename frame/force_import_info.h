// force_import_info.h - the texts that tell the user where imported design
// internal forces come from: the tooltip of the import button and the
// lines of the position's export file in the import-information sheet.
#pragma once

// The tooltip of the internal-force import: which programs can export
// internal forces. A static buffer.
const char *Get_Force_Import_Tooltip();

// Adds the import notes of the position's export file to view area `area`
// (a text drawer for Show_Question_Sheet): when the file exists, the
// heading "Schnittgrößenimport: Informationen zum exportierenden Bauteil:"
// at (x, y), 22 pixels lower every line of the file, 18 pixels apart, in
// normal text and black. A line is read in pieces of at most 199
// characters, each shown on its own line with only its line end (LF, and
// a CR before it) taken off. Answers the height below the last line, or y
// unchanged without the file.
int Draw_Export_File_Lines(int area, int x, int y);
