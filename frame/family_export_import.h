// family_export_import.h - the main loop's import of the older family
// programs' export file: open it in the TEMP folder, convert it into the
// position's model and tell the user how it went.
#pragma once

struct Section_Model;

// Imports TEMP/K7-MRAxx#export.dat into model, bracketed by the form
// transfers (Form_To_Model before; after a success Model_To_Form, the data
// check and the derived values, Form_To_Model):
//   - no TEMP folder or a file that cannot be opened: "Fehler bei der
//     Dateiöffnung\nDie Datei K7-MRAxx#export.dat kann nicht geöffnet
//     werden: <reason>.\nDie Daten können nicht importiert werden!"; only a
//     regular file is opened (a link followed, a pipe not waited on:
//     itools/file_open_regular.h), also in another letter case;
//   - imported: "Die Daten wurden erfolgreich importiert.", with the line
//     "Bemessungsnorm: EN 1992-1-1 (Daten nach %s importiert)" when the
//     older data were of another code;
//   - not imported: the box "Lesefehler" with "Die Daten können nicht
//     gelesen werden!". The importer has left the model unchanged, and it
//     stays so: no reset to the default position.
// Messages are not shown in refresh mode. Result: 0 imported (the caller
// marks the results stale); 1 nothing changed, the results stay valid.
int Import_Family_Export_File(Section_Model *model);
