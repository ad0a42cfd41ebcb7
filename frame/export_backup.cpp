// export_backup.cpp - the backup of the export file (export_backup.h).
#include "frame/export_backup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "frame/position_path.h"
#include "frame/position_state.h"
#include "frame/write_report.h"
#include "itools/file_open_regular.h"
#include "itools/file_read_whole.h"
#include "itools/file_replace.h"
#include "platform/desktop/path.h"
#include "platform/gui/message.h"
#include "platform/log.h"

namespace {
const char BACKUP_SUBJECT[] = "Die Sicherung der Exportdatei";

// The backup this run made: its name and the file it wrote there (device
// and inode); an empty name while it made none.
struct Own_Backup {
    std::string name;
    dev_t device = 0;
    ino_t inode = 0;
};
Own_Backup OWN;

// The backup's full name; false when it is too long.
bool _Backup_Name(std::string *name)
{
    char suffix[48], path[POSITION_NAME_MAX + 1];
    std::snprintf(suffix, sizeof suffix, "%s_TMP.EXP", Get_File_Id_Suffix());
    if (!Build_Position_File_Name(path, suffix, sizeof path))
        return false;
    *name = path;
    return true;
}

// Writes bytes into a fresh file beside name and renames it onto name; the
// file written is recorded as this run's. 0 done, else the errno value.
int _Write(const std::string &name, const std::string &bytes)
{
    std::string temp;
    if (int error = File_Replace_Write_Whole(name.c_str(), bytes, &temp))
        return error;
    struct stat st;
    const bool known = lstat(temp.c_str(), &st) == 0;
    if (std::rename(temp.c_str(), name.c_str()) != 0) {
        const int error = errno ? errno : EIO;
        unlink(temp.c_str());
        return error;
    }
    if (known) {
        OWN.name = name;
        OWN.device = st.st_dev;
        OWN.inode = st.st_ino;
    }
    return 0;
}

// Says that the backup at name is an earlier start's and stays, what it
// holds and what the user may do with it: on standard error, in the log
// and, outside refresh mode, in a box.
void _Tell_Earlier(const std::string &name)
{
    const char *file = Path_File_Part(name.c_str());
    char suffix[48], export_name[POSITION_NAME_MAX + 1];
    std::snprintf(suffix, sizeof suffix, "%s.EXP", Get_File_Id_Suffix());
    const char *exported = Build_Position_File_Name(export_name, suffix, sizeof export_name)
                               ? Path_File_Part(export_name)
                               : "die Exportdatei";
    Platform_Logf("input",
                  "the backup %s of the export file of an earlier start stays: it holds the export file %s "
                  "as a window that did not end found it; rename it to %s with the window closed to take it "
                  "back, or remove it",
                  file, exported, exported);
    std::fprintf(stderr,
                 "k7-velta: the backup %s of the export file of an earlier start stays: it holds the export "
                 "file %s as a window that did not end found it; rename it to %s with the window closed to "
                 "take it back, or remove it\n",
                 file, exported, exported);
    std::fflush(stderr);
    if (!REFRESH_MODE)
        PrintMessage("Die Sicherung %s der Exportdatei stammt von einem früheren Start und bleibt erhalten.\n"
                     "Sie enthält die Exportdatei %s (die Vermerke der Schnittgrößenimporte), wie sie beim\n"
                     "Start einer Bearbeitung war, die nicht zu Ende geführt wurde. Wird sie gebraucht,\n"
                     "benennen Sie sie nach dem Schließen des Fensters in %s um; sonst löschen Sie sie.",
                     file, exported, exported);
}
} // namespace

void Export_Backup_Take(bool present, const std::string &bytes)
{
    OWN = Own_Backup{};
    std::string name;
    if (!_Backup_Name(&name))
        return;
    // What stands at the name is read as the file it is (a link is not
    // followed, a pipe not waited on).
    std::string there;
    errno = 0;
    const int error = File_Read_Whole(File_Open_Regular(name.c_str()), &there);
    if (!present) {
        // No export file to back up; a backup there holds that of an
        // earlier start that did not end, and stays.
        if (error == 0)
            _Tell_Earlier(name);
        return;
    }
    if (error != 0 && error != ENOENT) {
        Report_File_Not_Written(BACKUP_SUBJECT, error);
        return;
    }
    if (error == 0 && there != bytes) {
        _Tell_Earlier(name); // nothing of it is written over
        return;
    }
    if (int failed = _Write(name, bytes))
        Report_File_Not_Written(BACKUP_SUBJECT, failed);
}

void Export_Backup_Remove()
{
    if (OWN.name.empty())
        return;
    struct stat st;
    if (lstat(OWN.name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == OWN.device &&
        st.st_ino == OWN.inode)
        unlink(OWN.name.c_str());
    OWN = Own_Backup{};
}

std::string Export_Backup_Keep()
{
    struct stat st;
    const bool own = !OWN.name.empty() && lstat(OWN.name.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                     st.st_dev == OWN.device && st.st_ino == OWN.inode;
    const std::string name = own ? Path_File_Part(OWN.name.c_str()) : "";
    OWN = Own_Backup{};
    return name;
}
