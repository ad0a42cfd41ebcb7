// list_backup.h - the output list and the export file on disk belong to the
// input file on disk.
//
// "Vorschau", "drucken", the plan editor and the single-combination output
// write the list (stem + "_%02d.VEV", and the viewer the PDF beside it) and
// with it the plot file of the section drawing (PLOT_FILE_NAME) of the edit
// being made, before the input file is saved; the design-force imports
// append their notes to the export file (stem + NN + ".EXP") and "Tabelle
// löschen" removes it. These four files as they were at the start of the
// interactive run are therefore kept. All of them go back when the run ends
// without saving (the end dialog or the desktop's close request), each only
// where the run changed it; the list, its PDF and the plot file also when
// saving the input file fails (editing goes on with the export file as it
// is). (The temperature store is staged with the input file instead:
// beton_ec2/querschnitt/temperature_store.h.)
//
// They are kept in memory and on disk, with the input file they belong to
// (list_backup_store.h), until the edit ends: a window that is killed or
// crashes, also while it leaves, leaves them there, and the next start, or
// the next refresh run, of the position puts them all back while the input
// file is still the one of that start. The store stays until its files are back, or until a run
// read the input file and found it changed: a run that cannot read the
// input file, or cannot write the files back, leaves it for the next. Only
// the run that holds the position (position_lock.h) takes, writes or
// removes a store, and it removes only its own.
//
// A run without the lock (none can be had: a folder at its name, a file
// system without locks) may share the position with another window, which
// may save it meanwhile: such a run puts back only files that still hold
// what it wrote itself (Own_Write below), and the box of its start says
// that another window may be editing the position.
#pragma once

#include "frame/file_mark.h"

// Keeps the list, the PDF beside it, the plot file and the export file as
// they are now: their bytes, or that there is none. A path that cannot be
// read as a file (a folder, a pipe, no right to read) is left alone by the
// put-back; an export file that cannot be read is said so ("Die Exportdatei
// konnte nicht gelesen werden: <reason>", write_report.h). First, a store
// of an earlier start that did not end is taken and its files put back
// (Recover_Output_List); otherwise the files are kept in memory and written
// with the input file into the store. No store is written over one that
// Recover_Output_List left, nor for an input file that cannot be read
// (nothing to tie the files to: the files are kept in memory, the export
// file whatever became of the input file). Then the backup of the export
// file is taken (export_backup.h). What went wrong with the store is said
// once, in one box (outside refresh mode), as well as on standard error and
// in the log: a damaged store removed, an earlier store that cannot be
// read, a store or lock file that cannot be written (the files then kept in
// memory only).
void Keep_Output_List();

// A store of an earlier start on disk, judged only while this run holds
// the position (else left as it is): when it belongs to the input file as
// it is now (the same bytes, or still none), its files become the kept
// files and go back, the export file with them (Restore_Start_Files); the store stays until
// Forget_Output_List, and stays after it when not every file went back. A
// damaged store, or one whose input file was read and changed since (saved
// by a run killed at its very end), is removed. A store that cannot be
// read, or whose input file cannot be read now, stays for a later run.
// Result: -1 no store taken; otherwise that of Restore_Start_Files.
int Recover_Output_List();

// Puts the kept list, PDF and plot file back, all of them or none: each
// file whose name does not hold what was kept is written again whole into
// a new file beside it (a file that did not exist is to be removed); only
// when all are written are they put in place together, the list last
// (itools/file_replace_group.h). A file that cannot be written leaves every
// name as it is; a rename that fails after others were made gives those
// the files of the edit again. A name that is now a link or a folder is
// left alone (itools/file_replace.h). When not every file went back, the
// user is told which went back and which stay those of the edit, and why
// (standard error, the log and, outside refresh mode, a message box).
// Nothing before Keep_Output_List or after Forget_Output_List. Result: 0
// every file is as kept; 1 none of those to put back went back; 2 only
// some did (their earlier state could not be made again either). The
// export file is not touched.
// The files of the start belong to the input file of the start: when
// another window saved the position meanwhile (input_record.h:
// INPUT_REPLACED), none of them goes back; the list, PDF and plot file
// that still hold what this run wrote there are removed instead (they
// belong to no saved input), the user is told which, and leaving without
// saving later writes those of the input file on disk.
int Restore_Output_List();

// The same with the export file among the files, renamed first: leaving
// without saving. An export file as kept (the run did not change it) is
// not touched; one the run made is removed, one it removed is written
// again; one that could not be read at the start is left as it is. An
// export file that does not go back stays in its backup, which this run
// then no longer removes (export_backup.h), and the message names it.
// Both: without the position's lock a file goes back only while it holds
// what this run wrote there (Own_Write); one changed since by another
// window stays as that window left it, and the user is told which (on
// standard error, in the log and, outside refresh mode, in a box). Such a
// file counts as in place for the result.
// When another window saved the input file meanwhile (input_record.h:
// INPUT_REPLACED, with or without the lock), nothing of the start goes
// back beside it: the list, PDF and plot file that still hold what this
// run wrote are replaced by those of the input file on disk, written from
// it as refresh mode writes them (saved_input_output.h; the PDF goes with
// the list), and what that does not replace is removed; an export file
// that still holds this run's notes gets back what stood there before this
// run wrote it. One box says which files were written anew, removed or
// put back, and why. Files another window wrote stay as they are.
int Restore_Start_Files();

// Forgets the kept files, removes the backup of the export file when this
// run made it (export_backup.h) and then their store when it is this run's
// own (after the input file was saved, or after every kept file went back).
void Forget_Output_List();

// The kept files, for Own_Write.
enum Kept_File_Kind { KEPT_LIST = 1, KEPT_PDF = 2, KEPT_PLOT = 4, KEPT_EXPORT = 8 };

// This run writes some of the kept files (`files`, Kept_File_Kind bits):
// made just before the write, it notes at its end each of them whose name
// changed meanwhile as holding what this run wrote. Nothing before
// Keep_Output_List names the kept files. Made around the writes only, not
// around a wait for the user, during which another window may write. The
// export file, before this run writes over what it did not write itself
// (the start's, or another window's), is kept as it stands then: what this
// run replaced.
class Own_Write {
  public:
    explicit Own_Write(int files);
    ~Own_Write();
    Own_Write(const Own_Write &) = delete;
    Own_Write &operator=(const Own_Write &) = delete;

  private:
    int files_;
    File_Mark before_[4];
};
