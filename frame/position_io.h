// position_io.h - the position between its files and the one model record
// POSITION_MODEL: the input file read at the start, the output list written
// for viewing, printing and refresh mode, the exchange file for another
// position, and the end of the run with or without restoring the position's
// export file.
//
// Files (stem + suffix, NN the "_%02d" text of the File-Id):
//   _NN.INP            input file, read here at the start
//   _NN.VEV            output list
//   NN.EXP             export file, to which the load-table imports append
//   NN_TMP.EXP         its backup, taken at the start of a window
//                      (export_backup.h); the export file goes back from the
//                      start's kept files (list_backup.h) when the user
//                      leaves without saving
//   NN_TPR/_SED/_MSQ.vev auxiliary lists, removed at every end
//   TEMP/K7-VELTA#export.dat exchange file: the model and the annex block
//
// Outside refresh mode every operation that reads or writes the model
// brackets its work with Form_To_Model and Model_To_Form.
#pragma once

#include <cstdio>

struct Section_Model;

// Reads the input file into POSITION_MODEL:
//   no file        (ENOENT only) the empty model (Model_Clear), annex
//                  unchanged;
//   not opened     a file that is there but cannot be opened (no right to
//                  read, a folder in its place, any error but ENOENT): refresh
//                  mode ends as for a read error; otherwise the box "Fehler
//                  bei der Dateiöffnung" names the file and the reason, the
//                  empty model as for no file, and the file is kept from
//                  being saved over without a copy (unreadable_input.h);
//   read (0)       the model of the file;
//   read error     a damaged or incomplete file, a file of an older design
//                  code (DIN 1045 (7.88), DIN 1045-1, DIN-Fachbericht 102,
//                  ÖNORM B 4700: "design code not supported", the code named
//                  where the value is named), or one with a negative
//                  format version (the reader's result 2): refresh mode: the
//                  reason goes to the
//                  log and to standard error, the position's temporary files
//                  are removed and the process ends at once with exit code 1
//                  (the input file is left as it was); otherwise the box
//                  "Lesefehler" and the default position (Model_Set_Defaults)
//                  with its derived values (Model_Derive_Values); the box
//                  names the copy of the file (unreadable_input.h). A value the
//                  reader refused is named with its line, its number within
//                  the line, the field and what stood there: behind the
//                  reason on standard error and in the log, and as the
//                  second line of the box.
// Then the annex block of the same file chooses the active annex (an
// embedded set of an older file, else the "ACTIV_NADNAME" line). The reason
// a file did not open or read is said in the words of the boxes
// (file_error_text.h). The export file is not touched here: the window
// keeps it with the files of its start (list_backup.h), whatever became of
// the input file.
// Result: REFRESH_MODE in refresh mode, else the result of Model_To_Form.
int Read_Position_Input();

// Reads the annex block that follows the model in an input or exchange
// file and chooses the active annex: an embedded set of an older file, else
// the "ACTIV_NADNAME" line. A fallback is told and recorded for the list
// head (nad_choice.h). In refresh mode a refusal of Nad_Choice_Refusal ends
// the process with exit code 1 before any output, the reason on standard
// error and in the log, the temporary files removed: an annex line without a
// readable name as an unreadable input file (its line named), a chosen set
// whose file does not read whole with the file, its part and line.
void Read_Position_Annex_Block(FILE *file);

// Reads the annex block that follows the model and chooses the active
// annex as Read_Position_Annex_Block does, without ending the process and
// without forgetting what was told: 0 when the set chosen may be designed
// with; otherwise Nad_Choice_Refusal's answer, its English reason in
// reason (size bytes).
int Choose_Position_Annex(FILE *file, char *reason, size_t size);

// 1 when the last Write_Position_Output wrote the list whole, else 0.
int Output_List_Written();

// Why the last Write_Position_Output did not write the list whole: the
// errno value it reported (a full disk: ENOSPC; EIO when none is known);
// 0 when it did.
int Output_List_Error();

// Writes the output list: opens it (reserve 16 cm with the drawing switch
// of the output control, else 6 cm; section numbering as the output control
// says), runs the calculation with the document (messages shown outside
// refresh mode) and closes it. The list is written beside its name and
// replaces the earlier list only when it was written whole (Vev_Open_Document):
// a list that cannot be made or written completely (a full disk, a file size
// limit) leaves the earlier list, or none, and "Die Druckliste konnte nicht
// geschrieben werden: <reason>" goes to the log and to standard error, and
// outside refresh mode into a message box. The other files of the run (the
// plot file, in refresh mode the temperature store) are staged with the list
// and put in place with it at the end, the list last
// (itools/file_replace_group.h); without the list none is put in place.
// When the list cannot even be made, the run is made into a scratch list
// without messages, so that each file of the run is tried. Every file not
// written is named in the same words ("Die Plotdatei", "Die
// Temperaturdatei"). Result as Read_Position_Input.
int Write_Position_Output();

// "Daten exportieren" (exchange_export.cpp): writes the model and the annex
// block into TEMP/K7-VELTA#export.dat through a fresh file beside it that
// replaces it by a rename only when it was written whole and brought to the
// disk; every write and the close are checked. The box says how it went:
// no TEMP folder; a value the importing read would refuse; a name that is
// refused ("Fehler bei der Dateiöffnung" with the file and the reason: a
// link there is neither written through nor replaced, a pipe is not waited
// on); a file that could not be written (a full disk: the reason, and that
// an earlier exchange file stays as it was); or success. The model is not
// changed. Result: that of Model_To_Form.
int Export_Position_Data();

// The exchange file's name in TEMP: "K7-VELTA#export.dat".
extern const char EXCHANGE_FILE_NAME[];

// Leaving without saving: puts the export file, the list, its PDF and the
// plot file of the start back, each only where this run changed it
// (Restore_Start_Files: an export file the run did not change is not
// touched, one it made is removed, one it removed is written again, one
// that could not be read at the start is left as it stands); when all are
// back, removes the export file's backup (when this run made it) and then
// the store of the start's files (Forget_Output_List); then removes the
// three auxiliary lists. A box says which files did not go back; they stay
// kept on disk for the next start (the export file also in its backup). Result: that of the last removal (0
// removed, 1 not); unused by callers.
int Restore_Position_Backup();

// Called between the steps of leaving without saving and of the program's
// end, with the name of the step about to be made: "start files", "backup",
// "store", "auxiliary lists" (Restore_Position_Backup), "temporary files"
// (Remove_Position_Temp_Files) and "lock" (the lock let go). Null in the
// program; a test sets one that ends the process there as a kill does.
extern void (*POSITION_LEAVE_STEP)(const char *step);

// Calls POSITION_LEAVE_STEP with step when one is set.
void Position_Leave_Step(const char *step);

// Close handler of the desktop: asks "Aktuelle Bearbeitung abbrechen?". No:
// 0, nothing changed. Yes: puts back the files of the start
// (Restore_Position_Backup, while the window stands, so that a box can say
// which did not go back), leaves the sheets and the graphics mode, removes
// the temporary files and answers 0x8000 (the program may be closed);
// nothing is saved.
int Handle_Desktop_Close();

// Asked before "Vorschau" and "drucken": 1 to go on, 0 to cancel. With a
// tabular or one-combination detail level (3, 4, 5), or with at most 20
// design combinations, 1. With more, the question sheet is shown the first
// time in a run of the program; every later time the answer is 1.
int Confirm_Many_Load_Cases();

// Adds the five lines of the many-load-cases question to view area `area`
// at x from y on; returns the next height (y + 84).
int Draw_Many_Load_Cases_Text(int area, int x, int y);

// Writes the output list of combination i (1-based) alone, in detail and
// without the general chapters, puts the output control back as it was and
// shows the list in the viewer.
void Show_Single_Case_Output(int i);

// Forgets that the many-load-cases question was shown (used by tests).
void Reset_Many_Load_Cases_Question();
