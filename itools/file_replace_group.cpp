// file_replace_group.cpp - the files of one run staged and put in place
// together (see file_replace_group.h).
#include "itools/file_replace_group.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include <vector>

#include "itools/file_replace.h"
#include "platform/desktop/path.h"

int (*FILE_GROUP_RENAME)(const char *from, const char *to) = std::rename;

namespace {

// One staged file: the name it replaces, its fresh file (empty: the name is
// to be removed), its subject for a report and whether it goes last.
struct Staged_File {
    std::string name;
    std::string temp;
    const char *subject;
    int last;
    int in_place; // set by the end: renamed (or removed) onto its name
};

struct Open_Group {
    int active = 0;
    std::vector<Staged_File> files;
};
Open_Group GROUP;

// Puts one staged file in place: 0 done, else errno set (the fresh file
// is removed then).
int Put_In_Place(const Staged_File &f)
{
    if (f.temp.empty())
        return std::remove(f.name.c_str()) == 0 || errno == ENOENT ? 0 : -1;
    if (FILE_GROUP_RENAME(f.temp.c_str(), f.name.c_str()) == 0)
        return 0;
    int error = errno;
    unlink(f.temp.c_str());
    errno = error;
    return -1;
}

} // namespace

void File_Group_Begin()
{
    if (GROUP.active)
        File_Group_End(0, nullptr);
    GROUP.active = 1;
    GROUP.files.clear();
}

int File_Group_Active()
{
    return GROUP.active;
}

int File_Group_Stage(const char *name, const std::string &temp, const char *subject, int last)
{
    if (!GROUP.active || !name || !*name)
        return 0;
    File_Group_Drop(name);
    GROUP.files.push_back({name, temp, subject ? subject : "", last ? 1 : 0, 0});
    return 1;
}

void File_Group_Drop(const char *name)
{
    if (!GROUP.active || !name)
        return;
    std::vector<Staged_File> kept;
    for (Staged_File &f : GROUP.files) {
        if (f.name == name) {
            if (!f.temp.empty())
                unlink(f.temp.c_str());
        } else {
            kept.push_back(f);
        }
    }
    GROUP.files.swap(kept);
}

int File_Group_End(int ok, File_Group_Report report)
{
    if (!GROUP.active)
        return ok ? 0 : 1;
    std::vector<Staged_File> files;
    files.swap(GROUP.files);
    GROUP.active = 0;

    if (!ok) {
        for (const Staged_File &f : files) {
            if (f.temp.empty())
                continue; // a removal that is not made: nothing was written
            unlink(f.temp.c_str());
            if (report)
                report(f.subject, ECANCELED);
        }
        return 1;
    }

    // The renames, the others first and the last ones after them, each in
    // the order staged.
    for (int pass_last = 0; pass_last <= 1; ++pass_last) {
        for (Staged_File &f : files) {
            if (f.last != pass_last)
                continue;
            // A removal that fails is let pass, as a removal of the single
            // write was: nothing new is lost by it.
            if (Put_In_Place(f) == 0 || f.temp.empty()) {
                f.in_place = 1;
            } else if (report) {
                report(f.subject, errno);
            }
        }
    }

    // Each folder once: a rename is on the disk only with its folder. A
    // failed sync leaves the files of that folder as not known to be there.
    std::vector<std::string> synced;
    for (const Staged_File &f : files) {
        if (!f.in_place)
            continue;
        const std::string folder = Path_Folder_Part(f.name);
        bool done = false;
        for (const std::string &s : synced)
            done = done || s == folder;
        if (done)
            continue;
        synced.push_back(folder);
        errno = 0;
        if (File_Replace_Sync_Folder(folder.c_str()) == 0)
            continue;
        int error = errno ? errno : EIO;
        for (Staged_File &g : files) {
            if (g.in_place && !g.temp.empty() && Path_Folder_Part(g.name) == folder) {
                g.in_place = 0;
                if (report)
                    report(g.subject, error);
            }
        }
    }

    int result = 0;
    for (const Staged_File &f : files) {
        if (!f.in_place && f.last)
            return 1;
        if (!f.in_place)
            result = 2;
    }
    return result;
}
