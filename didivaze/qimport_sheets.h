// qimport_sheets.h - output-list sheets of imported cross-sections: the
// geometry sheet of a thin-walled section (drawing of its walls with node
// and line numbers and centroid axes, then tables of points and lines), the
// values sheet of a thin-walled section (dimensions, centroid, principal
// angle, shear centre, outline drawing, section values) and the values
// sheet of a thick-walled section, written as output-list text into the
// caller's stream; and the three-dimensional picture of an imported section
// for the picture stream.
//
// Block values are in cm; the sheets print lengths in mm as cm x 10.
#pragma once

#include <cstdint>
#include <cstdio>

struct Qimport_Object;
struct Profil_Picture_Frame;

// Sheet flags.
inline constexpr int32_t QIMPORT_SHEET_VALUES = 1;     // thin-walled: the values sheet
inline constexpr int32_t QIMPORT_SHEET_SHEAR = 2;      // values sheet: shear centre and warping values
inline constexpr int32_t QIMPORT_SHEET_NO_CAPTION = 4; // no caption lines ("0 0 0")
inline constexpr int32_t QIMPORT_SHEET_MM = 8;         // values sheet: dimensions in mm

// Scales the size value of the geometry sheet's graphic; 1710 at start.
extern int32_t QIMPORT_PICTURE_FACTOR;
int32_t Qimport_Set_Picture_Factor(int32_t factor);

// The geometry sheet; nothing at all for a block without "NODES" or
// "LINES", with a count that is negative or larger than the lines that
// follow, or with a line whose nodes are missing.
void Qimport_Write_Thin_Sheet(FILE *stream, const Qimport_Object *object, int32_t flags);

// The values sheet of a thin-walled object; the geometry sheet with the
// same flags when the object yields no wall model.
void Qimport_Write_Values_Sheet(FILE *stream, const Qimport_Object *object, int32_t flags);

// The values sheet of a thick-walled object (".ALF" printed as stored).
void Qimport_Write_Thick_Sheet(FILE *stream, const Qimport_Object *object);

// The geometry sheet with flags 0.
void Qimport_Write_Sheet(FILE *stream, const Qimport_Object *object);

// The values sheet with flag QIMPORT_SHEET_VALUES, else the geometry sheet.
void Qimport_Write_Sheet_Flags(FILE *stream, const Qimport_Object *object, int32_t flags);

// Every marked object in list order: thin-walled ones as
// Qimport_Write_Sheet_Flags, all others the thick-walled sheet.
void Qimport_Write_Marked_Sheets(FILE *stream, int32_t flags);

// Every marked object: thin-walled ones the geometry sheet with flags 0,
// all others the thick-walled sheet.
void Qimport_Write_Marked_Default(FILE *stream);

// One axis arrow of the geometry sheet from (sy, sz) towards (ty, tz) with
// its label: the shaft reaches half the distance from the start to the
// nearest window edge; k scales cm to drawing units, T is the text unit in
// drawing units.
void Qimport_Write_Axis_Arrow(FILE *stream, double sy, double sz, double ty, double tz, const char *label,
                              double left, double right, double bottom, double top, double k, double T);

// The object's three-dimensional picture through the profile picture
// stream (a thin-walled object by its wall model, a thick-walled one by
// the rings of its "NEWPOLYS" part). 1 when written; 0 for a null object, a
// thin-walled object without wall model, or a "NEWPOLYS" point with a
// number out of its range (qimport_record.h).
int Qimport_Write_Picture(FILE *stream, const Qimport_Object *object, int32_t colour, int32_t outline_mode,
                          const double A[3], const double B[3], const Profil_Picture_Frame *frame);
