// family_export_import.h - the main loop's import of the older family
// programs' export file: open it in the TEMP folder, convert it into the
// position's model, bring that to the state the read of an input file
// brings a model to, and tell the user how it went.
#pragma once

struct Section_Model;

// Imports TEMP/K7-MRAxx#export.dat into model (Form_To_Model first):
//   - no TEMP folder or a file that cannot be opened: "Fehler bei der
//     Dateiöffnung\nDie Datei K7-MRAxx#export.dat kann nicht geöffnet
//     werden: <reason>.\nDie Daten können nicht importiert werden!"; only a
//     regular file is opened (a link followed, a pipe not waited on:
//     itools/file_open_regular.h), also in another letter case;
//   - a converted model takes the steps of the read of an input file: its
//     values rounded as the input file holds them and read back with the
//     reader's ranges (model_fields_read_back.h), the data check and the
//     derived values, the rules of an edit under the annex set the file
//     chose (input_settle.h; no correction is noted for the list, the model
//     is no longer the input file's), then it is judged as a save judges it
//     (saved_input_refusal.h), so that the position saved from it reads
//     back to the same design;
//   - imported: "Die Daten wurden erfolgreich importiert.", with the line
//     "Bemessungsnorm: EN 1992-1-1 (Daten nach %s importiert)" when the
//     older data were of another code, and the lines of what came in as
//     something else (Family_Import_Notes: the factors that made design
//     forces of the working loads of DIN 1045 (7.88), an Austrian material
//     designed as an EN class or a free one); the forms are to be filled
//     anew (FORM_FILLED 0);
//   - not imported (the file does not read or convert, its lines do not
//     have the shape of its record, a value is outside its field's range, a
//     design force outside the reader's, or a value the design uses is out
//     of its range after the rules): the box
//     "Lesefehler" with "Die Daten können nicht gelesen werden!", the file
//     ("Datei: <path>") and what was refused where it can be named: the
//     value with its field ("Betonstahl (frei) unten: f_yk = 0 N/mm² liegt
//     nicht zwischen 0.1 und 10000 N/mm²", "Breite b, Seite 1: -30 cm liegt
//     nicht zwischen 0.1 und 100000 cm": a value is never made positive,
//     rounded or cut to fit), the line whose values do not fit the record
//     (family_import.h). The position stays as it was,
//     byte for byte with its tables and results, its annex set and edition
//     and the notes of its input file (kept_position.h): no reset to the
//     default position.
// Messages are not shown in refresh mode. Result: 0 imported (the caller
// marks the results stale); 1 nothing changed, the results stay valid.
int Import_Family_Export_File(Section_Model *model);
