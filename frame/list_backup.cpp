// list_backup.cpp - keeping and putting back the output list of the start
// (list_backup.h).
#include "frame/list_backup.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "frame/export_backup.h"
#include "frame/file_error_text.h"
#include "frame/input_record.h"
#include "frame/list_backup_store.h"
#include "frame/position_files.h"
#include "frame/position_lock.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "frame/saved_input_output.h"
#include "frame/write_report.h"
#include "itools/file_open_regular.h"
#include "itools/file_read_whole.h"
#include "itools/file_replace.h"
#include "itools/file_replace_group.h"
#include "platform/desktop/path.h"
#include "platform/gui/message.h"
#include "platform/layout/vev_render.h"
#include "platform/log.h"

namespace {
// One kept file: its path, what it held and how a message names it, and
// what stood at its name after this run's last write of it.
struct Kept_File {
    enum State { NONE_KEPT, ABSENT, PRESENT, UNREADABLE } state = NONE_KEPT;
    int error = 0; // why it was UNREADABLE (an errno value)
    std::string path;
    std::string bytes;
    const char *subject = "";
    bool written = false;    // this run wrote (or removed) the file
    File_Mark as_written;    // what stood at the name then
    // The export file as it stood before this run last wrote over what it
    // had not written itself (the start's, or another window's), as state
    // and bytes are kept: what this run replaced.
    State replaced_state = NONE_KEPT;
    std::string replaced_bytes;
};

// The list, the PDF beside it, the plot file and the export file.
const int KEPT_FILES = 4;
const int EXPORT = 3; // the export file's place in KEPT
Kept_File KEPT[KEPT_FILES];
std::string STORE_NAME; // the kept files on disk (list_backup_store.h)
// The store on disk is this run's own: written by its start, or that of an
// earlier start taken by it. Only such a store is removed by this run.
bool STORE_OURS = false;
// A store of an earlier start that this run must leave as it is (the
// position held by another run, no lock to be had, the store or the input
// file not to be read): the start writes none of its own over it.
bool STORE_LEFT = false;
// What the start of a window says in one box about the store (German).
std::vector<std::string> STORE_NOTES;
bool LOCK_ASKED = false; // the start asked for the lock (and said when it has none)
bool MEMORY_ONLY = false; // the files of this start are kept in memory only
const char *const SUBJECTS[KEPT_FILES] = {"die Druckliste", "die PDF-Datei der Druckliste", "die Plotdatei",
                                          "die Exportdatei"};

void _Keep(Kept_File *k, const char *path)
{
    k->path = path;
    k->bytes.clear();
    errno = 0;
    // Read through a link, as the user may have made one to a list kept
    // elsewhere; a pipe or a device at the name is not waited on (the start
    // of a window would hang, holding the position) and is not to be read.
    const int error = File_Read_Whole(File_Open_Regular_Through_Links(path), &k->bytes);
    k->state = error == 0 ? Kept_File::PRESENT : error == ENOENT ? Kept_File::ABSENT : Kept_File::UNREADABLE;
    k->error = k->state == Kept_File::UNREADABLE ? error : 0;
    if (error)
        k->bytes.clear();
}

// 1 when k's name holds what this run wrote there last.
bool _Holds_Own_Write(const Kept_File &k)
{
    return k.written && File_Mark_At(k.path.c_str()) == k.as_written;
}

// Says a fact about the store on standard error and in the log (English,
// english) and keeps its German words (lines parted by '\n') for the box of
// a window's start.
void _Note(const std::string &english, const std::string &german)
{
    Platform_Logf("output", "%s", english.c_str());
    std::fprintf(stderr, "k7-velta: %s\n", english.c_str());
    std::fflush(stderr);
    STORE_NOTES.push_back(german);
}

// The box of a window's start, once, with everything noted about the store.
void _Tell_Notes()
{
    if (MEMORY_ONLY)
        STORE_NOTES.push_back("Die Dateien dieses Starts werden nur im Speicher gehalten:\n"
                              "bricht das Programm ab, bleiben die der Bearbeitung.");
    if (!REFRESH_MODE && !STORE_NOTES.empty()) {
        Init_Message();
        for (const std::string &note : STORE_NOTES)
            for (size_t at = 0; at <= note.size();) {
                const size_t end = std::min(note.find('\n', at), note.size());
                Fill_Message(note.substr(at, end - at).c_str());
                at = end + 1;
            }
        Draw_Message();
    }
    STORE_NOTES.clear();
    MEMORY_ONLY = false;
}

// The store's name part, for the messages.
std::string _Store_File_Part()
{
    return Path_File_Part(STORE_NAME.c_str());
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
    std::string temp;
    if (k.state == Kept_File::PRESENT) {
        if (int error = File_Replace_Write_Whole(k.path.c_str(), k.bytes, &temp))
            return error;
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
// outside refresh mode, in a message box. backup names the backup that
// keeps the export file of the start ("" none).
void _Tell_Not_Restored(int error, const std::vector<const Kept_File *> &restored,
                        const std::vector<const Kept_File *> &left, const std::string &backup)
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
    if (!backup.empty())
        text += "\nDie Exportdatei des Starts bleibt in " + backup + " gesichert.";
    if (STORE_OURS)
        text += "\nDie Dateien der gespeicherten Eingabe bleiben in " + _Store_File_Part() +
                " gesichert und werden beim nächsten Start wiederhergestellt.";
    Platform_Logf("output", "%s", text.c_str());
    std::fprintf(stderr, "k7-velta: %s\n", text.c_str());
    std::fflush(stderr);
    if (!REFRESH_MODE)
        PrintMessage("%s", text.c_str());
}
// The list, its PDF, the plot file and the export file named as they are
// kept, and the store's name; false when the list's name cannot be built
// (nothing is kept then).
bool _Name_Kept_Files()
{
    char list[POSITION_NAME_MAX + 1], pdf[POSITION_NAME_MAX + 16], export_file[POSITION_NAME_MAX + 1];
    char export_suffix[48];
    if (!Build_Position_File_Name(list, VEV_FILE_NAME, sizeof list))
        return false;
    for (int i = 0; i < KEPT_FILES; ++i) {
        KEPT[i].subject = SUBJECTS[i];
        KEPT[i].path.clear();
    }
    KEPT[0].path = list;
    if (Vev_Pdf_Path_Beside(list, pdf, sizeof pdf) == 0)
        KEPT[1].path = pdf;
    // The drawing of the section is written with the list (by its own name,
    // relative to the working folder as the drawing writer opens it).
    if (PLOT_FILE_NAME[0])
        KEPT[2].path = PLOT_FILE_NAME;
    std::snprintf(export_suffix, sizeof export_suffix, "%s.EXP", Get_File_Id_Suffix());
    if (Build_Position_File_Name(export_file, export_suffix, sizeof export_file))
        KEPT[EXPORT].path = export_file;
    STORE_NAME = Kept_Store_Name(list);
    return true;
}

// 1 when the input file is as the store kept it: still none, or the same
// bytes. input_error is how reading it went (ENOENT: there is none).
bool _Input_As_Kept(int input_error, const std::string &input, const Kept_Bytes &kept)
{
    if (input_error == ENOENT)
        return kept.state == 1;
    return input_error == 0 && kept.state == 2 && kept.bytes == input;
}

// The input file's state and bytes as a kept file.
Kept_Bytes _Input_Bytes(int input_error, std::string input)
{
    Kept_Bytes b;
    b.state = input_error == ENOENT ? 1 : 2;
    if (b.state == 2)
        b.bytes = std::move(input);
    return b;
}

// The position is this run's to change: the store is left alone otherwise
// (held by another run, or no lock to be had), and the reason noted; a run
// without the lock is told once that another window may be editing the
// position.
bool _Position_Held()
{
    const bool asked = LOCK_ASKED;
    LOCK_ASKED = true;
    const int lock = Position_Lock_Take();
    if (lock == 0)
        return true;
    char name[POSITION_NAME_MAX + 1];
    Position_Lock_Name(name, sizeof name);
    if (lock == POSITION_LOCK_BUSY) {
        Platform_Logf("output", "the store %s is left alone: another run holds the position (%s)",
                      STORE_NAME.c_str(), name);
        return false;
    }
    if (!asked)
        _Note("the store " + STORE_NAME + " is left alone: no lock " + name + " (" + File_Error_Text(lock) +
                  "); another window may edit the position: leaving without saving puts back only files that "
                  "hold what this run wrote",
              std::string("Die Sperrdatei ") + name + " der Position ist nicht nutzbar: " + File_Error_Text(lock) +
                  ".\nDie Position kann zugleich in einem anderen Fenster bearbeitet werden: beim Beenden ohne "
                  "Speichern\nwerden nur Dateien zurückgesetzt, die noch so sind, wie dieses Fenster sie "
                  "geschrieben hat.");
    MEMORY_ONLY = true;
    return false;
}

Kept_Bytes _Bytes_Of(const Kept_File &k)
{
    Kept_Bytes b;
    b.state = k.state == Kept_File::ABSENT ? 1 : k.state == Kept_File::PRESENT ? 2 : 0;
    if (b.state == 2)
        b.bytes = k.bytes;
    return b;
}

void _Take_Bytes(Kept_File *k, const Kept_Bytes &b)
{
    k->state = b.state == 1 ? Kept_File::ABSENT : b.state == 2 ? Kept_File::PRESENT : Kept_File::NONE_KEPT;
    k->bytes = b.state == 2 ? b.bytes : std::string();
    if (k->path.empty())
        k->state = Kept_File::NONE_KEPT;
}

// Forgets the kept files in memory (the store on disk stays).
void _Forget_Kept()
{
    for (Kept_File &k : KEPT)
        k = Kept_File{};
}

// Keeps the files of the start as they are now and, when the input file
// can be read and the position is held, writes them with it into the store.
void _Keep_And_Store()
{
    for (Kept_File &k : KEPT)
        if (!k.path.empty())
            _Keep(&k, k.path.c_str());
    // The store ties the kept files to the input file they belong to; an
    // input file that cannot be read has no store (nothing to tie them to),
    // and a store left by an earlier start is not written over.
    std::string input;
    const int input_error = Read_Position_File(INPUT_FILE_NAME, &input);
    if (STORE_LEFT || (input_error != 0 && input_error != ENOENT) || !_Position_Held())
        return;
    Kept_Bytes files[KEPT_STORE_FILES];
    files[0] = _Input_Bytes(input_error, std::move(input));
    for (int i = 0; i < KEPT_FILES; ++i)
        files[i + 1] = _Bytes_Of(KEPT[i]);
    if (int error = Kept_Store_Write(STORE_NAME, files)) {
        _Note("the files of the start are kept in memory only, not in " + STORE_NAME + ": " + File_Error_Text(error),
              "Die Dateien des Starts konnten nicht in " + _Store_File_Part() + " gesichert werden: " +
                  File_Error_Text(error) + ".");
        MEMORY_ONLY = true;
    } else {
        STORE_OURS = true;
    }
}
} // namespace

void Keep_Output_List()
{
    _Forget_Kept();
    STORE_NOTES.clear();
    MEMORY_ONLY = false;
    // A store of an earlier start that belongs to the input file as it is:
    // that run ended without its end, and its files go back now (they are
    // the files of this start). Otherwise the files are kept as they are.
    if (Recover_Output_List() < 0 && !STORE_NAME.empty())
        _Keep_And_Store();
    // A start that wrote no store (an input file that cannot be read) says
    // as well that it has no lock.
    if (!STORE_NAME.empty() && !LOCK_ASKED)
        _Position_Held();
    // The export file, whatever became of the input file. A store of the
    // first form kept none: it is kept as it is now.
    Kept_File &exported = KEPT[EXPORT];
    if (exported.state == Kept_File::NONE_KEPT && !exported.path.empty())
        _Keep(&exported, exported.path.c_str());
    if (exported.state == Kept_File::UNREADABLE)
        Report_File_Not_Read("Die Exportdatei", exported.error); // left as it is at the end
    Export_Backup_Take(exported.state == Kept_File::PRESENT, exported.bytes);
    _Tell_Notes();
}

int Recover_Output_List()
{
    STORE_NAME.clear();
    STORE_OURS = false;
    STORE_LEFT = false;
    LOCK_ASKED = false;
    if (!_Name_Kept_Files())
        return -1;
    Kept_Bytes files[KEPT_STORE_FILES];
    const int error = Kept_Store_Read(STORE_NAME, files);
    // No store there: nothing, or a link, a folder or the like at its name,
    // which stays (the start's own store cannot be written there and says so).
    if (error == ENOENT || error == ELOOP || error == EISDIR || error == EEXIST)
        return -1;
    // From here on the store is there: it is this run's to judge only while
    // it holds the position.
    if (!_Position_Held()) {
        STORE_LEFT = true;
        return -1;
    }
    if (error == EBADMSG) {
        _Note("the store " + STORE_NAME + " of an earlier start is removed: damaged",
              "Die Sicherung " + _Store_File_Part() + " eines früheren Starts war beschädigt und wurde entfernt.\n"
              "Druckliste, PDF-Datei, Plotdatei und Exportdatei können die einer nicht gespeicherten Bearbeitung sein.");
        Kept_Store_Remove(STORE_NAME);
        return -1;
    }
    if (error != 0) {
        // Not to be read now (no right, a failing drive): it may be later.
        _Note("the store " + STORE_NAME + " of an earlier start cannot be read (" + File_Read_Error_Text(error) +
                  "): it stays",
              "Die Sicherung " + _Store_File_Part() + " eines früheren Starts kann nicht gelesen werden: " +
                  File_Read_Error_Text(error) + ";\nsie bleibt erhalten.");
        MEMORY_ONLY = true;
        STORE_LEFT = true;
        return -1;
    }
    // An input file that cannot be read is not a changed one: the store
    // stays for a run that can read it and tell.
    std::string input;
    const int input_error = Read_Position_File(INPUT_FILE_NAME, &input);
    if (input_error != 0 && input_error != ENOENT) {
        Platform_Logf("output", "the store %s of an earlier start stays: the input file cannot be read (%s)",
                      STORE_NAME.c_str(), File_Read_Error_Text(input_error));
        STORE_LEFT = true;
        return -1;
    }
    if (!_Input_As_Kept(input_error, input, files[0])) {
        // The input file changed since (it was saved, and its end was
        // killed before the store went): the files of the edit are those of
        // the input file on disk.
        Platform_Logf("output", "the store %s of an earlier start is removed: the input file changed since",
                      STORE_NAME.c_str());
        Kept_Store_Remove(STORE_NAME);
        return -1;
    }
    for (int i = 0; i < KEPT_FILES; ++i)
        _Take_Bytes(&KEPT[i], files[i + 1]);
    STORE_OURS = true;
    Platform_Logf("output", "the files kept at an earlier start that did not end go back");
    return Restore_Start_Files();
}

namespace {
// Says that files of the start stay as another window left them: on
// standard error, in the log and, outside refresh mode, in a box.
void _Tell_Changed_Elsewhere(const std::vector<const Kept_File *> &files)
{
    std::string names = _Names(files);
    if (!names.empty() && names[0] == 'd')
        names[0] = 'D';
    const bool one = files.size() == 1;
    const std::string text = names + (one ? " wurde" : " wurden") +
                             " außerhalb dieses Fensters geändert (die Position kann\n"
                             "zugleich in einem anderen Fenster bearbeitet werden) und " +
                             (one ? "bleibt, wie sie ist." : "bleiben, wie sie sind.");
    Platform_Logf("output", "%s", text.c_str());
    std::fprintf(stderr, "k7-velta: %s\n", text.c_str());
    std::fflush(stderr);
    if (!REFRESH_MODE)
        PrintMessage("%s", text.c_str());
}

// Says what became of this run's files beside an input file another window
// saved: on standard error, in the log and, outside refresh mode, in a box
// (German lines).
void _Tell_Beside_Other_Save(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : " | ") + line;
    Platform_Logf("output", "%s", text.c_str());
    std::fprintf(stderr, "k7-velta: %s\n", text.c_str());
    std::fflush(stderr);
    if (REFRESH_MODE)
        return;
    Init_Message();
    Set_Message_Title("Position in einem anderen Fenster gespeichert");
    for (const std::string &line : lines)
        Fill_Message(line.c_str());
    Draw_Message();
}

// "Die Druckliste", "die Druckliste und die Plotdatei" as the start of a
// sentence.
std::string _Names_First(const std::vector<const Kept_File *> &files)
{
    std::string names = _Names(files);
    if (!names.empty() && names[0] == 'd')
        names[0] = 'D';
    return names;
}

// Another window saved the input file since this run read it: the files
// of the start belong to the input file this run started with, not to the
// one on disk, and none of them goes back. This run's list, PDF and plot
// file (those that still hold what it wrote) belong to no saved input:
// leaving, they are written from the input file on disk as refresh mode
// writes them, and what that does not replace is removed; while editing
// goes on (a save that failed) they are removed, as this run's own change,
// so that its end writes them anew. An export file that holds this run's
// notes gets back what stood there before them (leaving only). Files
// another window wrote stay as they are. Result 0 done; 2 when a file
// could not be removed or put back.
int _Restore_Beside_Other_Save(bool leaving)
{
    std::vector<const Kept_File *> stale, elsewhere;
    Kept_File *exported = nullptr;
    for (Kept_File *k : {&KEPT[EXPORT], &KEPT[2], &KEPT[1], &KEPT[0]}) {
        if (k->path.empty() || (!leaving && k == &KEPT[EXPORT]))
            continue;
        if (_Holds_Own_Write(*k)) {
            if (k == &KEPT[EXPORT])
                exported = k;
            else
                stale.push_back(k);
        } else if (!_As_Kept(*k)) {
            elsewhere.push_back(k);
        }
    }
    if (!elsewhere.empty()) {
        std::vector<const Kept_File *> named(elsewhere.rbegin(), elsewhere.rend()); // list first
        _Tell_Changed_Elsewhere(named);
    }
    if (stale.empty() && !exported)
        return 0;
    std::vector<std::string> lines;
    lines.push_back(leaving ? "Die Position wurde inzwischen in einem anderen Fenster gespeichert; die Bearbeitung in "
                              "diesem Fenster wurde nicht gespeichert."
                            : "Die Position wurde inzwischen in einem anderen Fenster gespeichert.");
    int result = 0;
    // The list and plot file of the input file on disk, written as refresh
    // mode writes them (the list's write takes the PDF beside it away).
    std::vector<const Kept_File *> anew, to_remove, removed, left;
    if (leaving && !stale.empty()) {
        std::vector<File_Mark> before;
        for (const Kept_File *k : stale)
            before.push_back(k->as_written);
        char reason[256];
        const int error = Write_Saved_Input_Output(reason, sizeof reason);
        for (size_t i = 0; i < stale.size(); ++i) {
            const File_Mark now = File_Mark_At(stale[i]->path.c_str());
            if (now == before[i]) {
                if (now.present)
                    to_remove.push_back(stale[i]); // the run did not write it
            } else {
                (now.present ? anew : removed).push_back(stale[i]);
            }
        }
        if (error)
            lines.push_back(std::string("Die Druckliste der dort gespeicherten Eingabedatei konnte nicht erstellt "
                                        "werden: ") +
                            reason + ".");
    } else {
        for (const Kept_File *k : stale)
            if (File_Mark_At(k->path.c_str()).present)
                to_remove.push_back(k);
    }
    if (!anew.empty()) {
        std::vector<const Kept_File *> named(anew.rbegin(), anew.rend());
        lines.push_back("Aus der dort gespeicherten Eingabedatei neu erstellt: " + _Names(named) + ".");
    }
    // What belongs to no saved input and was not replaced goes. While
    // editing goes on, the removal is this run's write: its end then
    // writes the files of the input on disk.
    if (!to_remove.empty()) {
        std::vector<Kept_File> gone(to_remove.size());
        std::vector<const Kept_File *> group;
        int files = 0;
        for (size_t i = 0; i < to_remove.size(); ++i) {
            gone[i].path = to_remove[i]->path;
            gone[i].subject = to_remove[i]->subject;
            gone[i].state = Kept_File::ABSENT;
            group.push_back(&gone[i]);
            files |= 1 << (to_remove[i] - KEPT);
        }
        int error = 0;
        {
            Own_Write written(files);
            error = _Put_Back_Together(group);
        }
        for (const Kept_File *k : to_remove)
            (File_Mark_At(k->path.c_str()).present ? left : removed).push_back(k);
        if (!removed.empty()) {
            std::vector<const Kept_File *> named(removed.rbegin(), removed.rend());
            lines.push_back("Entfernt, da nicht zur gespeicherten Eingabedatei gehörend: " + _Names(named) + ".");
        }
        if (!left.empty()) {
            std::vector<const Kept_File *> named(left.rbegin(), left.rend());
            lines.push_back(_Names_First(named) + " dieses Fensters " + (left.size() == 1 ? "konnte" : "konnten") +
                            " nicht entfernt werden: " + File_Error_Text(error ? error : EIO) + ".");
            result = 2;
        }
    } else if (!removed.empty()) {
        std::vector<const Kept_File *> named(removed.rbegin(), removed.rend());
        lines.push_back("Entfernt, da nicht zur gespeicherten Eingabedatei gehörend: " + _Names(named) + ".");
    }
    // The export file: what this run's notes replaced.
    if (exported && (exported->replaced_state == Kept_File::ABSENT || exported->replaced_state == Kept_File::PRESENT)) {
        Kept_File before;
        before.path = exported->path;
        before.subject = exported->subject;
        before.state = exported->replaced_state;
        before.bytes = exported->replaced_bytes;
        const int error = _As_Kept(before) ? 0 : _Put_Back_Together({&before});
        if (_As_Kept(before)) {
            lines.push_back(before.state == Kept_File::ABSENT
                                ? "Die Exportdatei mit den Importen dieses Fensters wurde entfernt; vorher stand "
                                  "dort keine."
                                : "Die Exportdatei ist wieder die, die vor den Importen dieses Fensters dort stand.");
        } else {
            lines.push_back(std::string("Die Exportdatei konnte nicht zurückgesetzt werden: ") +
                            File_Error_Text(error ? error : EIO) + "; sie enthält die Importe dieses Fensters.");
            result = 2;
        }
    }
    if (lines.size() > 1)
        _Tell_Beside_Other_Save(lines);
    return result;
}

// Restore_Output_List, with the export file too when with_export is set.
int _Restore(bool with_export)
{
    // Beside an input file another window saved, nothing of the start goes
    // back (it belongs to the input file this run started with).
    if (Input_On_Disk() == INPUT_REPLACED)
        return _Restore_Beside_Other_Save(with_export);
    // Only the files that differ from what was kept go back: after a run
    // whose list could not be written (a full disk) there is nothing to do,
    // and an export file the run did not change is not touched. The export
    // file, the plot file and the PDF are renamed before the list, as the
    // run's files went in place. Without the lock another window may have
    // written a file since: it goes back only while it holds what this run
    // wrote there, and is left as it stands otherwise.
    const bool shared = !Position_Lock_Held();
    std::vector<const Kept_File *> back, elsewhere;
    for (const Kept_File *k : {&KEPT[EXPORT], &KEPT[2], &KEPT[1], &KEPT[0]}) {
        if ((!with_export && k == &KEPT[EXPORT]) || _As_Kept(*k))
            continue;
        (shared && !_Holds_Own_Write(*k) ? elsewhere : back).push_back(k);
    }
    if (!elsewhere.empty()) {
        std::vector<const Kept_File *> named(elsewhere.rbegin(), elsewhere.rend()); // list first
        _Tell_Changed_Elsewhere(named);
    }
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
    // An export file that did not go back is kept in its backup, which this
    // run then leaves: without a store (a full disk at the start) it is the
    // start's export file's only copy.
    std::string backup;
    if (std::find(left.begin(), left.end(), &KEPT[EXPORT]) != left.end())
        backup = Export_Backup_Keep();
    _Tell_Not_Restored(error, restored, left, backup);
    return restored.empty() ? 1 : 2;
}
} // namespace

int Restore_Output_List()
{
    return _Restore(false);
}

int Restore_Start_Files()
{
    return _Restore(true);
}

void Forget_Output_List()
{
    // The export file's backup first, when it is this run's own: the store
    // is what puts the files back after a kill, and goes last.
    Export_Backup_Remove();
    // Only the store this run wrote or took, and only while it holds the
    // position: a store left for a later run stays.
    if (STORE_OURS && !STORE_NAME.empty() && Position_Lock_Held())
        Kept_Store_Remove(STORE_NAME);
    STORE_OURS = false;
    STORE_LEFT = false;
    _Forget_Kept();
}

Own_Write::Own_Write(int files) : files_(files)
{
    for (int i = 0; i < KEPT_FILES; ++i) {
        if (!(files_ & (1 << i)))
            continue;
        before_[i] = File_Mark_At(KEPT[i].path.c_str());
        // The export file is not written again from the input: what this
        // run writes over is kept, to go back should the input file be
        // saved by another window.
        Kept_File &k = KEPT[i];
        if (i == EXPORT && !k.path.empty() && !_Holds_Own_Write(k)) {
            Kept_File now;
            _Keep(&now, k.path.c_str());
            k.replaced_state = now.state;
            k.replaced_bytes = std::move(now.bytes);
        }
    }
}

Own_Write::~Own_Write()
{
    for (int i = 0; i < KEPT_FILES; ++i) {
        if (!(files_ & (1 << i)) || KEPT[i].path.empty())
            continue;
        const File_Mark now = File_Mark_At(KEPT[i].path.c_str());
        if (now == before_[i])
            continue;
        KEPT[i].written = true;
        KEPT[i].as_written = now;
    }
}
