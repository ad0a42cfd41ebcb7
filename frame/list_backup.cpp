// list_backup.cpp - keeping and putting back the output list of the start
// (list_backup.h).
#include "frame/list_backup.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/file_error_text.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "itools/file_replace.h"
#include "itools/file_replace_group.h"
#include "platform/gui/message.h"
#include "platform/layout/vev_render.h"
#include "platform/log.h"

namespace {
// One kept file: its path, what it held and how a message names it.
struct Kept_File {
    enum State { NONE_KEPT, ABSENT, PRESENT, UNREADABLE } state = NONE_KEPT;
    std::string path;
    std::string bytes;
    const char *subject = "";
};

Kept_File KEPT[3]; // the list, the PDF beside it, the plot file
const char *const SUBJECTS[3] = {"die Druckliste", "die PDF-Datei der Druckliste", "die Plotdatei"};

void _Keep(Kept_File *k, const char *path)
{
    k->path = path;
    k->bytes.clear();
    errno = 0;
    FILE *file = std::fopen(path, "rb");
    if (!file) {
        k->state = errno == ENOENT ? Kept_File::ABSENT : Kept_File::UNREADABLE;
        return;
    }
    char block[65536];
    size_t n;
    bool ok;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
        k->bytes.append(block, n);
    ok = !std::ferror(file);
    std::fclose(file);
    k->state = ok ? Kept_File::PRESENT : Kept_File::UNREADABLE;
}

// 1 when nothing is to be done for k: its name holds what was kept, or k
// is not to be put back (nothing kept, not readable then, or its name is
// now a link, a folder or another thing than a file: left alone); 0 when
// the kept file is to be written again or the name removed.
int _As_Kept(const Kept_File &k)
{
    if (k.state != Kept_File::ABSENT && k.state != Kept_File::PRESENT)
        return 1;
    struct stat st;
    if (lstat(k.path.c_str(), &st) != 0)
        return errno == ENOENT && k.state == Kept_File::ABSENT;
    if (!S_ISREG(st.st_mode))
        return 1;
    if (k.state == Kept_File::ABSENT)
        return 0;
    return File_Replace_Holds(k.path.c_str(), k.bytes.data(), k.bytes.size()) == 0;
}

// Stages the file's return into the open group of files: a kept file is
// written whole into a fresh file beside it, a file that did not exist is
// to be removed. 0 staged; otherwise the errno value of the fresh file
// that could not be made or written.
int _Stage_Put_Back(const Kept_File &k)
{
    if (k.state == Kept_File::ABSENT) {
        File_Group_Stage(k.path.c_str(), std::string(), k.subject, 0);
        return 0;
    }
    std::string temp;
    errno = 0;
    FILE *file = File_Replace_Begin(k.path.c_str(), &temp);
    if (!file)
        return errno ? errno : EIO;
    errno = 0;
    bool ok = std::fwrite(k.bytes.data(), 1, k.bytes.size(), file) == k.bytes.size();
    int error = ok ? 0 : errno; // the write's own reason, when it failed
    if (File_Replace_Close(file) != 0) {
        error = ok ? errno : error;
        ok = false;
    }
    if (!ok) {
        File_Replace_Finish(k.path.c_str(), temp, 0);
        return error ? error : EIO;
    }
    File_Group_Stage(k.path.c_str(), temp, k.subject, 0);
    return 0;
}

int GROUP_ERROR = 0; // the first error the end of the group reported
void _Record_Group_Error(const char *, int error)
{
    if (GROUP_ERROR == 0)
        GROUP_ERROR = error ? error : EIO;
}

// Puts the files back as one group: each written whole first; only when
// all are written are they renamed, in the order given. 0 when the group
// reported nothing, else the first error.
int _Put_Back_Together(const std::vector<const Kept_File *> &files)
{
    File_Group_Begin();
    for (const Kept_File *k : files) {
        if (int error = _Stage_Put_Back(*k)) {
            File_Group_End(0, nullptr); // the fresh files already written go
            return error;
        }
    }
    GROUP_ERROR = 0;
    File_Group_End(1, _Record_Group_Error);
    return GROUP_ERROR;
}

// "die Plotdatei", "die Plotdatei und die Druckliste", "a, b und c".
std::string _Names(const std::vector<const Kept_File *> &files)
{
    std::string text;
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            text += i + 1 == files.size() ? " und " : ", ";
        text += files[i]->subject;
    }
    return text;
}

// Says that not every file went back: on standard error, in the log and,
// outside refresh mode, in a message box.
void _Tell_Not_Restored(int error, const std::vector<const Kept_File *> &restored,
                        const std::vector<const Kept_File *> &left)
{
    std::string text = "Die Dateien der gespeicherten Eingabe ";
    text += restored.empty() ? "konnten nicht" : "konnten nur zum Teil";
    text += " wiederhergestellt werden: ";
    text += File_Error_Text(error);
    if (!restored.empty())
        text += "\nWiederhergestellt: " + _Names(restored) + ".";
    std::string stays = _Names(left);
    if (!stays.empty() && stays[0] == 'd')
        stays[0] = 'D';
    text += "\n" + stays + (left.size() == 1 ? " bleibt" : " bleiben") + " die der nicht gespeicherten Bearbeitung.";
    Platform_Logf("output", "%s", text.c_str());
    std::fprintf(stderr, "k7-velta: %s\n", text.c_str());
    std::fflush(stderr);
    if (!REFRESH_MODE)
        PrintMessage("%s", text.c_str());
}
} // namespace

void Keep_Output_List()
{
    Forget_Output_List();
    char list[POSITION_NAME_MAX + 1], pdf[POSITION_NAME_MAX + 16];
    if (!Build_Position_File_Name(list, VEV_FILE_NAME, sizeof list))
        return;
    _Keep(&KEPT[0], list);
    if (Vev_Pdf_Path_Beside(list, pdf, sizeof pdf) == 0)
        _Keep(&KEPT[1], pdf);
    // The drawing of the section is written with the list (by its own name,
    // relative to the working folder as the drawing writer opens it).
    if (PLOT_FILE_NAME[0])
        _Keep(&KEPT[2], PLOT_FILE_NAME);
    for (int i = 0; i < 3; ++i)
        KEPT[i].subject = SUBJECTS[i];
}

int Restore_Output_List()
{
    // Only the files that differ from what was kept go back: after a run
    // whose list could not be written (a full disk) there is nothing to do.
    // The plot file and the PDF are renamed before the list, as the run's
    // files went in place.
    std::vector<const Kept_File *> back;
    for (const Kept_File *k : {&KEPT[2], &KEPT[1], &KEPT[0]})
        if (!_As_Kept(*k))
            back.push_back(k);
    if (back.empty())
        return 0;
    // The files as they are now, for undoing a return that stopped after
    // some of its renames.
    std::vector<Kept_File> now(back.size());
    for (size_t i = 0; i < back.size(); ++i) {
        _Keep(&now[i], back[i]->path.c_str());
        now[i].subject = back[i]->subject;
    }
    const int error = _Put_Back_Together(back);
    // Judged by what the names hold (a folder whose sync failed after its
    // renames shows the kept files, and nothing better can be done there):
    // when only some went back, those are given the files of the edit again.
    std::vector<const Kept_File *> undo;
    size_t restored_count = 0;
    for (size_t i = 0; i < back.size(); ++i) {
        if (!_As_Kept(*back[i]))
            continue;
        ++restored_count;
        if (now[i].state == Kept_File::ABSENT || now[i].state == Kept_File::PRESENT)
            undo.push_back(&now[i]);
    }
    if (restored_count == back.size())
        return 0;
    if (!undo.empty())
        _Put_Back_Together(undo);
    std::vector<const Kept_File *> restored, left; // named list, PDF, plot file
    for (auto k = back.rbegin(); k != back.rend(); ++k)
        (_As_Kept(**k) ? restored : left).push_back(*k);
    _Tell_Not_Restored(error, restored, left);
    return restored.empty() ? 1 : 2;
}

void Forget_Output_List()
{
    for (Kept_File &k : KEPT)
        k = Kept_File{};
}
