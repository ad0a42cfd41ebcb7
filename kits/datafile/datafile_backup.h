// datafile_backup.h - backups of an editing program's data file: a reader
// and a writer of the data are registered with a set of file names; the
// kit writes backups, tells whether the data in memory differ from a file
// (it writes them into a comparison file and compares the bytes) and, at
// start, offers to load a backup left behind by an irregular end.
//
// No write ever goes through a file's own name: every save and copy writes
// a fresh file beside the target and renames it onto the name only when the
// writer, every write and the close succeeded. Any failure answers 1 and
// leaves the old file, and every other backup, as it was.
//
// Names (at most 287 characters each): folder + name + ".bak" (temporary
// backup), ".clcbak" (backup of the last calculation), ".cmp" (comparison
// file), the main data file, and a marker file whose absence makes the data
// count as changed against ".clcbak" (empty: no marker).
#pragma once

#include <cstdio>

inline constexpr int DATAFILE_NAME_SIZE = 288; // bytes, terminator included

typedef int (*Datafile_Reader)(FILE *stream); // 0 read successfully
typedef int (*Datafile_Writer)(FILE *stream); // 0 written successfully
typedef int (*Datafile_Loader)(FILE *stream);
typedef int (*Datafile_Named_Loader)(FILE *stream, const char *file);

extern Datafile_Reader DATAFILE_READER;
extern Datafile_Writer DATAFILE_WRITER;
extern char DATAFILE_BAK_NAME[DATAFILE_NAME_SIZE];
extern char DATAFILE_CLCBAK_NAME[DATAFILE_NAME_SIZE];
extern char DATAFILE_CMP_NAME[DATAFILE_NAME_SIZE];
extern char DATAFILE_MAIN_NAME[DATAFILE_NAME_SIZE];
extern char DATAFILE_MARKER_NAME[DATAFILE_NAME_SIZE];
extern int DATAFILE_BACKUPS_ON; // 1 at start; 0: no writing, comparing, loading backups or removing

// ---- Set-up -----------------------------------------------------------------------------

// Stores the callbacks and the names ("%s%s.bak", "%s%s.clcbak",
// "%s%s.cmp" of folder and name; main_file and marker_file only when not
// null). A name that does not fit is refused, not cut: the backups are then
// off for this set (every operation answers as with backups off), and the
// platform log says why.
void Datafile_Set_Backup_Names(Datafile_Reader reader, Datafile_Writer writer, const char *folder,
                               const char *name, const char *main_file, const char *marker_file);
// The same with the main and marker names folder + suffix.
void Datafile_Set_Backup_Names_In(Datafile_Reader reader, Datafile_Writer writer, const char *folder,
                                  const char *name, const char *main_suffix, const char *marker_suffix);
void Datafile_Disable_Backups();
void Datafile_Stop_Backups();
// Program start (tests): no callbacks, empty names, backups on.
void Datafile_Reset_Backups();

// ---- Saving (0 written; 1 backups off, no writer, or any failure) -------------------

int Datafile_Save_To(const char *file);
int Datafile_Save_Backup();
int Datafile_Save_Calc_Backup();

// ---- Loading ----------------------------------------------------------------------------

// ".bak" opened for reading; null when backups are off or it is missing.
FILE *Datafile_Open_Backup();
// load(open file, file) when the file opens, else 1. The loader owns the
// stream and closes it.
int Datafile_Load_From(Datafile_Named_Loader load, const char *file);
int Datafile_Load_Backup(Datafile_Loader load);
int Datafile_Load_Calc_Backup(Datafile_Loader load);

// ---- Comparing (0 equal; 1 different or cannot tell) -------------------------------

int Datafile_Compare_Files(const char *a, const char *b);
// The data written into the comparison file and compared with file.
int Datafile_Differs_From(const char *file);
int Datafile_Differs_From_Backup();
int Datafile_Differs_From_Main();
// 1 at once when a marker is named and missing.
int Datafile_Differs_From_Calc_Backup();

// ---- Files ------------------------------------------------------------------------------

int Datafile_Backup_Exists();
int Datafile_File_Exists(const char *file);
// Remove while backups are on; answer 0.
int Datafile_Remove_Backup();
int Datafile_Remove_Calc_Backup();
int Datafile_Remove_Backups(); // ".bak", ".clcbak" and ".cmp"
// Copies source onto target: 0 done; 1 when a file cannot be opened or any
// read, write or the close fails (the target then untouched).
int Datafile_Copy_File(const char *target, const char *source);
// The same with both names built from the position's file stem and the
// suffixes (kept until the next call).
int Datafile_Copy_Position_File(const char *target_suffix, const char *source_suffix);

// ---- Recovery ---------------------------------------------------------------------------

// At start: when a ".bak" is left that differs from the data, asks whether
// to load it. 0 nothing to recover, declined, or loaded; 1 the user chose
// the backup and it could not be read ("Datensatz der temporären Sicherung
// nicht lesbar!"), in which case ".bak" and ".clcbak" are kept.
int Datafile_Recover_Prompt();
