// ec2_oliprops.h - the output-control record of the program: which chapters
// the output list carries, its detail level, the detailed combination, the
// drawing scale and the user's remarks ("Vorbemerkungen"). The section model
// holds one as its field `output_control`; the field order is the order of
// the input-file block and must not change.
//
// The record owns its remarks text: every replacement releases the old text
// first, and running out of memory for a copy stops the program
// (Stop_Out_Of_Memory). Here: defaults, copy, comparison, the block in the
// input file, the sheet "Ausdrucksteuerung" with its form and remarks
// editor, and the remarks block at the top of the output list.
#pragma once

#include <cstdio>
#include <string>

struct Output_Control {
    int drawings;             // "Grafik": drawings in the input log, 16 cm first reserve
    int extra_information;    // "zusätzliche Informationen"
    int material_factors;     // "Materialsicherheitsbeiwerte" (no output reads it)
    int input_parameters;     // "Eingabeparameter": the input log
    int annex_parameters;     // "Parameter des nationalen Anhangs"
    int regulations;          // "Vorschriften"
    int unnamed_switch;       // reserved switch without a control; kept in the file
    int intermediate_results; // "Zwischenergebnisse"
    int sketches;             // "Erläuterungsskizzen": sketches, the load sketch
                              // and the closing drawing
    int detail_level;         // 0 minimal, 1 standard, 2 ausführlich, 3 tabellarisch,
                              // 4 maßgebende Lastkombination, 5 one combination in detail
    int detailed_combination; // 1 the governing one, -n combination n, 0 none
    int no_section_numbers;   // "Abschnittsnummerierung unterdrücken"
    int last_switch;          // reserved switch without a control; kept in the file
    double drawing_scale;     // 1 : scale of the section drawings; <= 0.001 fits itself
    char *remarks;            // owned remarks text (code page 850, may hold line
                              // feeds), null when there are none
};

// Longest remarks text (bytes) that the block writer writes and the reader
// accepts; a longer length in a file counts as damage.
#define REMARKS_MAX_LENGTH 65536

// Longest remarks line before the remarks editor breaks it at a blank.
#define REMARKS_LINE_WIDTH 110

// --- record ------------------------------------------------------------------

// Switches 1, 0, 1, 1, 0, 1, 1, 1, 1 in the order of the record, detail
// level 3, detailed combination 1, numbering on (0), reserved switch B 1,
// drawing scale 0; the remarks are released (none). Nothing for null.
void Output_Control_Defaults(Output_Control *control);

// Target := defaults, then every setting of the source, and its own copy of
// the source's remarks when they are present and not empty. Nothing for a
// null argument or when source and target are one record.
void Output_Control_Copy(const Output_Control *source, Output_Control *target);

// 1 when both records hold the same settings and the same remarks (absent
// and empty remarks count as the same), else 0; 0 for a null argument.
int Output_Control_Equal(const Output_Control *a, const Output_Control *b);

// --- block of the input file -------------------------------------------------

// Writes " 0\n" (block version), the settings line
// " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d\n" (graphics, additional
// information, material factors, input parameters, detail level, drawing
// scale, annex parameters, codes, reserved switch A, intermediate results,
// sketches, detailed combination, numbering off, reserved switch B), " %d"
// with the remarks length and, when above 0, " " and the remarks with every
// blank written as '~', then "\n". Carriage returns that stand directly
// before a line feed or at the end of the remarks are left out of the file
// (the reader would take such a pair for one line break); the text in memory
// stays as it is. Result: 0 written; 1 for a null argument, remarks longer
// than REMARKS_MAX_LENGTH or a failed write.
int Write_Output_Control(FILE *stream, Output_Control *control);

// Reads the block: the version ("%d"; 1 to 9998 are refused through
// Check_Import_Version with its message outside refresh mode), nine values
// "%d%d%d%d%d%lf%d%d%d", five "%d", the remarks length. A length of 0 or less
// ends the read and leaves the remarks as they are; a length above
// REMARKS_MAX_LENGTH fails. Otherwise the blank after the length is skipped
// and exactly length characters are read, a CR LF pair counting as the one
// line feed it stands for (files with CR LF line ends); carriage returns
// before a line feed or at the end are dropped as the writer drops them, and
// every '~' becomes a blank; the new text replaces the old one. Whitespace
// between the numbers is free. The numbers are taken by the input file's
// checked reader (beton_ec2/input_token_reader.h): the switches 0 or 1, the
// detail level 0 to 5, a finite drawing scale within 1e6 (the two reserved
// switches and the detailed combination any whole number). Result: 0 read;
// 1 for a null argument, a refused version or value, a missing value or a
// short text, its place kept in INPUT_REFUSAL. Values read before a failure
// stay; the remarks change only on success.
int Read_Output_Control(FILE *stream, Output_Control *control);

// The pieces of the block that the steel programs' output control shares
// (stahl_ec3/steel_output_control.h):
// The remarks as the block stores them: carriage returns before a line feed
// or at the end dropped, blanks written as '~'. 0; 1 when longer than
// REMARKS_MAX_LENGTH (or field is null).
int Encode_Remarks_Field(const char *remarks, std::string *field);
// Writes " %d" with the field's length, " " and the field when it is not
// empty, and "\n". 0 written, 1 failed write.
int Write_Remarks_Field(FILE *stream, const std::string &field);
// Reads the length and the text as Read_Output_Control does after the
// settings: a length of 0 or less keeps *remarks; otherwise the text
// replaces them only once it is read whole. 0 read, 1 failure.
int Read_Remarks_Field(FILE *stream, char **remarks);

// --- remarks -----------------------------------------------------------------

// Replaces *remarks by an owned copy of text (null or empty: none); running
// out of memory stops the program.
void Output_Control_Replace_Remarks(char **remarks, const char *text);

// Breaks long remarks lines in place: every line that ends at a line feed
// and is longer than REMARKS_LINE_WIDTH characters gets a line feed in place
// of the last blank among its first REMARKS_LINE_WIDTH characters, and the
// rest is measured again. A line without such a blank stays as it is; text
// after the last line feed is not broken. Returns the number of line feeds
// (0 for null).
int Wrap_Remarks_Text(char *text);

// What the record keeps of a text returned by the remarks editor: a copy
// when it is longer than 4 bytes, otherwise no remarks; the old remarks are
// released. Nothing for a null record.
void Output_Control_Take_Remarks(Output_Control *control, const char *edited);

// Writes "(%d Zeilen)" with lines into buffer (at most size bytes).
void _Format_Line_Count(char *buffer, int size, int lines);

// The remarks block of the output list: nothing for a missing stream or a
// null or empty text; else the bold line "╬HVorbemerkungen\n", the text line
// by line (Write_Comment_Lines; every line begins with the text layer's
// blank, so a line beginning with '#' is no directive) and 0.3 cm of space
// before the next block.
void Vev_Remarks_Heading(FILE *stream, const char *text);
// The same block under its second name.
void Vev_Remarks_Section(FILE *stream, const char *text);

// --- sheet -------------------------------------------------------------------

// The working state of an output-control sheet for the whole run (the
// concrete record's here, the steel programs' in stahl_ec3/): the
// remembered centre, the remarks request, the line count shown, and field
// 11 in the sheet's form.
struct Output_Sheet_State {
    int centre_x = -1, centre_y = -1; // below 0 until the first opening
    int remarks_request = 0;          // set by the button "Vorbemerkungen"
    int line_count = 0;               // shown on the form
    int choice = 0;                   // detailed combination: 0 none, 1 governing, 2 number
    double number = 1.0;              // combination number of choice 2
};

// One kind of output-control sheet for Run_Output_Sheet.
struct Output_Sheet_Kind {
    Output_Sheet_State *state;
    int half_width;                    // pixels: x0 = cx - half_width, x1 = cx + half_width - 1
    const char *help_topic;
    void *record;
    int *detailed_combination;         // field 11 of the record
    void (*form)(void *record, int area); // fills the view area
    int (*remarks)(void *record);      // the remarks editor: 1 when it ran
};

// The sheet "Ausdrucksteuerung" (584 pixels high) around the state's
// centre: form, remarks editor, OK (8) and cancel (9) both keep the changes;
// the centre follows the user's move. Always 0; nothing for incomplete hooks.
int Run_Output_Sheet(const Output_Sheet_Kind *kind);

// The state's centre (the screen centre before the first opening).
void Output_Sheet_Centre(Output_Sheet_State *state, int *x, int *y);

// Edit_Preliminary_Remarks on the parts of any record: field 11 and the
// remarks, with the state's request, choice and number.
int Output_Sheet_Remarks(Output_Sheet_State *state, int *detailed_combination, char **remarks);

// Field 11 (detailed combination) in the sheet's working form: below 0
// choice 2 with number -field; 0 choice 0; above 0 choice 1. For choices 0
// and 1 a number below 0.1 becomes 1. Null pointers are skipped.
void Detailed_Combination_To_Sheet(int field, int *choice, double *number);
// Back: choice 1 gives 1, choice 2 gives -(integer part of number + 0.1),
// any other choice 0.
int Detailed_Combination_From_Sheet(int choice, double number);

// Runs the sheet "Ausdrucksteuerung" on the record: the form edits the
// record in place and both closing buttons (OK 8, cancel 9) keep the changes.
// The sheet is centred where the user left it last (the screen centre the
// first time). Always 0; nothing for null.
int Output_Control_Sheet(Output_Control *control);

// The remembered centre of the sheet (the screen centre before its first
// opening). Null pointers are skipped.
void Output_Control_Sheet_Centre(int *x, int *y);

// Fills the view area with the form's items (cleared first) for the record
// and the sheet's working state.
void Output_Control_Form(Output_Control *control, int area);

// Runs the user-comment sheet ("Vorbemerkungen") on a copy of *remarks and
// keeps a confirmed answer as Output_Control_Take_Remarks does (longer than
// 4 bytes, else none); a cancelled sheet keeps the old remarks.
void Run_Remarks_Editor(char **remarks);

// When the button "Vorbemerkungen" was pressed: runs the user-comment sheet
// ("Vorbemerkungen") on a copy of the remarks and keeps its answer by
// Output_Control_Take_Remarks; a cancelled sheet keeps the old remarks.
// Always: wraps the remarks (Wrap_Remarks_Text) and counts their lines for
// the form. Result: 1 when the editor ran, else 0.
int Edit_Preliminary_Remarks(Output_Control *control);

// Lines of the remarks as the form shows them (after the last
// Edit_Preliminary_Remarks).
int Output_Control_Remarks_Lines();
