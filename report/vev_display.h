// vev_display.h - showing a file or a text in the table sheet of the
// output-layout library, and turning output text into plain text.
//
// A file or text is copied into a temporary file of the program's private
// temporary folder as one table block ("#SHOWTABLE", each line behind a
// blank, "#END_OF_TEXT"), shown with Vev_Show_Table_File and removed again.
// Failures are shown in a message box (PrintMessage).
#pragma once

// Reads a table block from the file and shows it in the table sheet titled
// title. A file that cannot be opened or holds no table: "Fehler beim
// Anzeigen der Tabelle "title"". Result 0 when shown, -1 after the message.
int Vev_Show_Table_File(const char *path, const char *title);

// Shows the lines of a text file, each whole. No temporary file or an
// unreadable file: "Fehler beim Anzeigen der Datei path". 0 / -1.
int Vev_Show_File(const char *path, const char *title);

// Shows a text in memory, line by line (a final line end added when
// missing). On failure: "Fehler beim Anzeigen des Textes "title"". 0 / -1.
int Vev_Show_Text(const char *text, const char *title);

// In place. With strip, every markup escape goes: "╬{" up to and including
// its "}" (a line break inside ends the markup and stays, so does the end
// of the text), else "╬" with the character after it. With convert, every
// byte is then translated from code page 850 to the Windows code page
// 1252: letters and signs to their own code there, the box-drawing
// characters to "_", the broken bar 0xA6, "+" or "-", 0xD5 (dotless i) to
// "i", 0xDF to the middle dot 0xB7, 0xFF (no-break blank) to a blank, and
// the control codes 0x0F, 0x14, 0x15 to 0xA4 (¤), 0xB6 (¶), 0xA7 (§).
// Nothing for a null text.
void Vev_Strip_Markup(char *text, int strip, int convert);
