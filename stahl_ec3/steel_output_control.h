// steel_output_control.h - the output control of the maker's steel design
// programs, sibling of the concrete program's (beton_ec2/ec2_oliprops.h):
// the same thirteen switches and drawing scale, a tolerance for the final
// result, the remarks; its own input-file block version (7); a sheet
// "Ausdrucksteuerung" whose items depend on the application number that the
// desktop reports for the current object; and the EC 3-1-8 note switch of
// the steel programs' output.
//
// Nothing in this program calls the record or the sheet; they belong to
// the library's interface. The record owns its remarks text as the concrete
// record does.
#pragma once

#include <cstdio>

// Nonzero: the next Vev_Ec3_Note_Line writes the EC 3-1-8 note (and clears it).
extern int STEEL_EC3_NOTE_SWITCH;

struct Steel_Output_Control {
    // The fields of Output_Control, same meanings and order.
    int drawings;             // "Grafik"
    int extra_information;    // "zusätzliche Informationen"
    int material_factors;     // "Materialsicherheitsbeiwerte" (no control for application 152)
    int input_parameters;     // "Eingabeparameter"
    int annex_parameters;     // "Parameter des nationalen Anhangs"
    int regulations;          // "Vorschriften"
    int design_values;        // "Bemessungskräfte" (152), "Bemessungsgrößen" or
                              // "optimierte Tabelle (FEM-Ergebnisse)" by application
    int intermediate_results; // "Zwischenergebnisse"
    int sketches;             // "Erläuterungsskizzen"
    int detail_level;         // 0 minimal, 1 standard, 2 ausführlich, 3 tabellarisch,
                              // 4 maßgebende Lastkombination / maßgebender Kerbpunkt
    int detailed_combination; // 1 the governing one, -n combination n, 0 none
    int no_section_numbers;   // "Abschnittsnummerierung unterdrücken"
    int last_switch;          // reserved switch B; 1 for applications 157 and 170
    double drawing_scale;     // 1 : scale of the drawings
    double tolerance;         // percent, 0 .. 10: "Toleranz im Endergebnis"
    char *remarks;            // owned remarks text, null when there are none
};

// Block version that the steel programs write and read.
inline constexpr int STEEL_OUTPUT_BLOCK_VERSION = 7;

// The concrete defaults but detail level 1 and field 13 = 0, tolerance 0,
// no remarks; then, unless the application number is 150, 152 or 162,
// detail level 3 and detailed combination 1, and for 157 and 170 field 13
// = 1. Nothing for null.
void Steel_Output_Control_Defaults(Steel_Output_Control *control);

// Target := defaults, then every field and the tolerance of the source and
// its own copy of the source's remarks when present and not empty. Nothing
// for a null argument or one record.
void Steel_Output_Control_Copy(const Steel_Output_Control *source, Steel_Output_Control *target);

// Writes " 7\n", the fields in the order of the concrete block followed by
// the tolerance (" %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n"), then
// the remarks as the concrete block writes them. 0 written; 1 for a null
// argument, remarks that are too long or a failed write.
int Write_Steel_Output_Control(FILE *stream, Steel_Output_Control *control);

// Reads a block of versions up to 7 (8 .. 9998 are refused through
// Check_Import_Version): the nine values, then by version intermediate
// results (1), sketches (2), detailed combination (3), numbering off (4),
// reserved switch B (6), the tolerance (7); blocks below version 5 end
// there with success (they carry no text), later ones carry the remarks as
// the concrete block does. A tolerance outside 0 .. 10 is a damaged block.
// 0 read; 1 for a null argument, a refused version, a missing value or a
// damaged block (values read before stay; the remarks change only on a
// complete read).
int Read_Steel_Output_Control(FILE *stream, Steel_Output_Control *control);

// --- sheet -------------------------------------------------------------------

// As Edit_Preliminary_Remarks of the concrete record, with the steel
// sheet's own state.
int Steel_Edit_Preliminary_Remarks(Steel_Output_Control *control);
int Steel_Output_Control_Remarks_Lines();

// Fills the view area with the form's items for the record, by the
// application number of the current object.
void Steel_Output_Control_Form(Steel_Output_Control *control, int area);

// Runs the sheet "Ausdrucksteuerung" (369 x 584 pixels) on the record; both
// closing buttons keep the changes. Always 0; nothing for null.
int Steel_Output_Control_Sheet(Steel_Output_Control *control);

// The remembered centre of the sheet (the screen centre before its first
// opening). Null pointers are skipped.
void Steel_Output_Control_Sheet_Centre(int *x, int *y);
