// position_import.h - the import of this program's exchange file
// TEMP/K7-VELTA#export.dat that page 1 asks for (the older programs' file:
// frame/family_export_import.h).
//
// A file that cannot be read whole, or one refused after the read's rules,
// leaves the current position whole as it was ("Lesefehler", "Die Daten
// können nicht gelesen werden!"): its model to the last digit with its load
// tables and results (RESULTS_VALID as it was), its annex set and edition,
// and the notes of its input file's read (kept_position.h). After an import
// that stands the results are stale (RESULTS_VALID 0). The form shows the
// model (Model_To_Form).
#pragma once

struct Section_Model;

// Imports this program's exchange file: no TEMP folder, "Die Daten können
// nicht importiert werden!"; a file that cannot be opened, "Fehler bei der
// Dateiöffnung" with the line "Die Datei K7-VELTA#export.dat kann nicht
// geöffnet werden: <reason>." and that line. Only a regular file is opened
// (a link followed, a pipe not waited on: itools/file_open_regular.h), also
// in another letter case. A file read whole (it may lack what older
// versions did not write: the position's values stay for that) replaces
// the model, chooses the annex of its annex block, is normalised and shows
// "Die Daten wurden erfolgreich importiert.". Result: 0 imported, 1 not.
int Import_Position_Exchange(Section_Model *model);
