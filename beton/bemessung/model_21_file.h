// model_21_file.h - the input file of the family's older general-section
// program (member 21): the import entry that reads it into a member-21
// record for format versions up to 97973, the readers of its parts, the
// writer (version 97973), the desktop key-file store of the record's section
// block and the module's hooks of the position's temperature-profile store.
//
// The file is plain text (code page 850) of numbers in a fixed order, any
// white space separating them, led by the section type (read by the
// importer into section_kind, not by Model21_Import) and a five-digit
// format version V. Then:
//   - the section part: for polygons (type 4) the polygon part
//     (model_21_polygon.h), for the other types the standard part: V;
//     dimensions 1 to 6, face axis distances 1 and 2, side axis distance 1;
//     (97902) side axis distance 2 (absent: side 1); (97908) section mode
//     (absent 0); (97965) the bar count and per single-bar row y, z, weight
//     (reals) and group, number (integers);
//   - the material block (material_old_block.h);
//   - the bending list: count, per row positions 0 to 7, (97901) 8 to 11
//     (absent 0), (97966) the list flag behind every row;
//   - the parameter part: bending, groups, fire, crack, fatigue, stress,
//     shear, strain settings, bar choices, texts and remarks; each item has
//     the version from which it is present, and the reader sets the older
//     program's defaults for what an older file lacks (model_21_read.cpp).
// Record fields: the mapping of the older program's names in model_21.h.
// Lists are a count and rows of four numbers or more. Reals are written in
// their shortest form that reads back unchanged ("%lf" of the older program
// reads it), independent of the locale.
//
// Counts are checked before anything is allocated or indexed: groups and
// single-bar rows at most 64, list counts not negative and not above what
// the rest of the file can hold (8 bytes a row), text lines above 15 read
// and passed over (15 kept), remarks above 15 cut to 15. Numbers that are
// not finite or outside the int range are refused (old_file_numbers.h).
#pragma once

#include <cstdio>

#include "beton/bemessung/model_21.h"
#include "beton_ec2/querschnitt/temperature_store.h"

// Newest format version: the one written, and the newest one read.
inline constexpr int MODEL21_NEWEST_VERSION = 97973;

// 2 while (and after) an older program's file is imported; the biaxial
// stress checks test it.
extern int MODEL21_IMPORT_MARK;

// A judge of a standard section as the file holds it, run by
// Model21_Read_Section_Part before the dimensions' normalisation, which
// takes the amounts of negative values and refuses in the older program's
// words without the value. A non-zero answer refuses the file there,
// without the normalisation's message: the judge says why. Null (the
// default): the file is read as the older program reads it. The import of
// the export file sets it while it reads (family_import.h).
struct Model21_Section_Judge {
    int (*judge)(const Model21_Section *record, void *user);
    void *user;
};
extern Model21_Section_Judge MODEL21_SECTION_JUDGE;

// Reads the file behind its section type into record (section_kind set by
// the caller): the section or polygon part, the material block, the bending
// list, the parameter part, then Model21_Check_Lists. Sets
// MODEL21_IMPORT_MARK to 2. The file is read into a record of its own that
// replaces the caller's only when everything succeeded: on failure the
// caller's record is as it was (its lists, engine section and materials
// too). Result 0 read; 1 failed (a version above 97973 with "!! ACHTUNG !!\n
// Eingabedatei aktueller als Programmversion" outside refresh mode, a short
// or refused read, a failed check).
int Model21_Import(FILE *stream, Model21_Section *record);

// Reads the standard section part (version first, into
// MODEL21_FILE_VERSION), then Model21_Normalise_Dimensions without an
// output list. Result 0 or 1 (the version warning as above); the record
// keeps what was read so far.
int Model21_Read_Section_Part(FILE *stream, Model21_Section *record);

// Reads the bending list for the version in MODEL21_FILE_VERSION; each row
// normalised with Model21_Normalise_Force_Record. The rows replace the
// list's only when the whole list was read. Result 0 or 1.
int Model21_Read_Force_List(FILE *stream, Calc21_Combination_List *list);

// Reads the parameter part for the version in MODEL21_FILE_VERSION (from
// 97960 with the position's temperature-profile store before the crack
// part), then Model21_Check_Parameters without an output list. The record
// changes only when everything was read and the check passed (its four
// check lists are then replaced). Result 0 or 1.
int Model21_Read(FILE *stream, Model21_Section *record);

// Writes the record as format version 97973, without the section type. The
// record is not changed (the link steel code 5, the glass-fibre bar, is
// written as 105). Result 0 written; 1 for a null argument, a value the
// file cannot carry (a count outside its limits, a number that is not
// finite) or a failed write. The writer stops at the first failure.
int Model21_Write(FILE *stream, const Model21_Section *record);

// The bending list as the file holds it: count, rows, list flag behind
// each row. Result 0 or 1.
int Model21_Write_Force_List(FILE *stream, const Calc21_Combination_List *list);

// The parameter part. Result 0 or 1.
int Model21_Write_Parameters(FILE *stream, const Model21_Section *record);

// Loads the record's section block (section_kind to the single-bar rows)
// from the desktop's key file (key_1, key_2, name); for a polygon the
// engine section stored behind the block replaces the record's (the old one
// is freed), for the other types the record's engine section is freed and
// set null. 0 done; -1 for a null record or name, and after "Lesefehler
// !!!" when the key cannot be found or read or holds no readable section
// (the record is then unchanged).
int Model21_Read_Key_Section(Model21_Section *record, int key_1, int key_2, const char *name);

// Stores the record's section block, and for a polygon its engine section
// in text form behind it, in the key file. The text is made in memory: no
// file other than the key is written. An existing key is first moved to the
// backup name "\n\r\t"; after a failed write the new key is removed and the
// backup moved back ("Schreibfehler !!!"). 0 done; -1 failed.
int Model21_Write_Key_Section(const Model21_Section *record, int key_1, int key_2, const char *name);

// The position's temperature-profile store, under the names of the member-21
// module: the hooks of beton_ec2/querschnitt/temperature_store.h.
inline int Model21_Read_Temperature_Store()
{
    return Read_Temperature_Store();
}
inline int Model21_Write_Temperature_Store()
{
    return Write_Temperature_Store();
}
inline int Model21_Remove_Temperature_Store()
{
    return Remove_Temperature_Store();
}
