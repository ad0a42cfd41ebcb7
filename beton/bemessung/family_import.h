// family_import.h - import of the export file that the family's two older
// concrete programs leave in the exchange folder ("K7-MRAxx#export.dat"):
// the writer is recognised from the format version, its reader fills its
// record (MODEL15_IMPORT or MODEL21_IMPORT) and the record is converted into
// the position's section model.
//
// The file begins with the record's section type and the writer's format
// version (a five-digit number); the rest is that program's own file
// (model_15_file.h, model_21_file.h). Versions 97682 to 97900 are the
// standard-section program (member 15), versions above 97972 the
// general-section program (member 21).
//
// Units: member-15 lengths in cm as in the model; member-21 polygon
// coordinates in m (x 100 to cm) and point-opening areas in m2 (x -10000 to
// cm2, the sign marks an opening); forces kN and moments kNm of the older
// records become N and N*mm (x 1000 and x 1 000 000).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Section_Model;

// File name of the older programs' export file in the TEMP folder.
inline constexpr const char *FAMILY_EXPORT_FILE_NAME = "K7-MRAxx#export.dat";

// Reads the export file from its start and converts it into model. Result:
//   0  imported;
//   1  no file, the two leading numbers unreadable, a version outside the
//      ranges above, an unreadable section type, a member reader's failure,
//      a section that the read of an input file would refuse, a file whose
//      lines do not have the shape of its record, or a record that the
//      conversion refuses (a concrete area of 0 or less, counts above the
//      model's lists, a polygon group that the general-section object
//      lacks); Family_Import_Refusal says why where it can.
// The standard section is judged as the file holds it, before the older
// readers' normalisation (which takes a negative value's amount): its
// dimensions and axis distances, converted into a copy of the model, within
// the ranges the read of an input file holds them to, the flanges within
// the height (section_value_refusal.h), the field named by `label` (its
// page's label; null: the row's name) with its value. The file's lines must
// hold the values the record puts there (old_file_shape.h): a doubled or
// lost line, which shifts every later value into another field, refuses the
// file at its line. No value is made positive, rounded or cut to fit here.
// The import is all or nothing: the record is converted into a copy of the
// model, which replaces the model only at the end; on any result other than
// 0 the model is unchanged. On success the result store is reset for the
// new load tables (the results are stale). Fields the import does not name
// keep their values. Whether the reader takes the values, and the design
// the values it uses, is judged by the caller once the model stands as it
// is designed, after the rules the read of an input file applies
// (frame/family_export_import.h): those rules may turn a check off whose
// value is out of range (the check of the lever arm without an annex) or
// hold a value that is not. The material-code availability settings, which
// the import opens to every code while it reads, are put back on every way
// out.
int Model_Import_Family_Export(FILE *file, Section_Model *model, const char *(*label)(const char *row) = nullptr);

// Why the last import was refused, in words for its box ("Breite b, Seite
// 1: -30 cm liegt nicht zwischen 0.1 und 100000 cm", "Zeile 14: 6 Werte,
// an dieser Stelle stehen im Datensatz 3 (...)", a refusal of the
// conversion); "" after an import that stands and where nothing was named
// (a short or unreadable file, whose reader names the item in the log).
const char *Family_Import_Refusal();

// The older design code of the record that the last successful import took
// over, when it was none of the Eurocodes: "DIN 1045 (7.88)", "ÖNORM B 4700",
// "DIN-Fachbericht 102" or "DIN 1045-1". The model holds the Eurocode codes
// only (4 and 21), so such a position is designed after EN 1992-1-1 from
// then on, and the user is told so. Null after an import of Eurocode data,
// before any import and after a failed one.
const char *Family_Import_Older_Code();

// The lines for the box of the last successful import on what came in as
// something else (empty after an import that took everything as it was,
// before any import and after a failed one):
//  - the rows of DIN 1045 (7.88) hold working loads: which factors made
//    design forces of them, and which rows were designed in more than one
//    reading of their parts (family_import_rows.h);
//  - the situation "benutzerdefiniert" of DIN 1045 (7.88) designed as
//    "Grundkombination";
//  - an Austrian concrete designed as its EN class or a free concrete, an
//    Austrian steel as a free steel (family_settings.h), an Austrian link
//    steel as the bending steel or as the steel of the list of its f_yk
//    (family_import_link_steel.h).
const std::vector<std::string> &Family_Import_Notes();
