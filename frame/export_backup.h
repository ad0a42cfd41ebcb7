// export_backup.h - the backup stem + "_NN_TMP.EXP" of the position's
// export file, taken at the start of a window.
//
// The export file as it was at the start is kept with the output list, its
// PDF and the plot file (list_backup.h): in memory and, with the input file
// it belongs to, in their store on disk, from which it goes back when the
// edit is left without saving, or at the next start after a kill. The
// backup holds the same bytes beside the export file, where a person finds
// them. A run removes only a backup it made itself: one that an earlier run
// left behind (a window killed) holds that run's export file and stays,
// unless it holds just the bytes this run's backup would hold.
#pragma once

#include <string>

// Takes the backup of the export file as the start kept it: present says
// that there was an export file, bytes are its contents. Without one no
// backup is taken, and a regular file at the backup's name is said to be an
// earlier start's, as below. What stands at the backup's name decides:
//   nothing, or a regular file holding the same bytes: the backup is
//     written whole into a fresh file and renamed onto the name (never
//     through it); it is this run's own;
//   a regular file holding other bytes: an earlier run's backup, left as
//     it is; said on standard error, in the log and, outside refresh mode,
//     in a box ("Die Sicherung <name> der Exportdatei stammt von einem
//     früheren Start und bleibt erhalten.", with what it holds and how to
//     take it back, by renaming it to the export file's name with the
//     window closed, or to remove it);
//   a link, a folder, a pipe, or a backup that cannot be read or written:
//     "Die Sicherung der Exportdatei konnte nicht geschrieben werden:
//     <reason>" in the same three places (write_report.h); nothing there
//     is changed.
void Export_Backup_Take(bool present, const std::string &bytes);

// Removes the backup when this run made it and its name still holds the
// file it wrote; any other file there stays. Nothing afterwards is this
// run's.
void Export_Backup_Remove();

// The export file of the start did not go back (a full disk at the end of
// an edit left without saving): the backup this run made holds it and
// stays, removed by no later step of this run. Returns the backup's file
// name part, "" when this run made none.
std::string Export_Backup_Keep();
