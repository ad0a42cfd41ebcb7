// list_backup.cpp - keeping and putting back the output list of the start
// (list_backup.h).
#include "frame/list_backup.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "frame/position_path.h"
#include "frame/position_state.h"
#include "itools/file_replace.h"
#include "itools/file_replace_group.h"
#include "platform/layout/vev_render.h"

namespace {
// One kept file: its path and what it held.
struct Kept_File {
    enum State { NONE_KEPT, ABSENT, PRESENT, UNREADABLE } state = NONE_KEPT;
    std::string path;
    std::string bytes;
};

Kept_File KEPT[3]; // the list, the PDF beside it, the plot file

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

// Stages the file's return into the open group of files: a kept file is
// written whole into a fresh file beside it, a file that did not exist is
// to be removed. 0 staged (or nothing to do), 1 when the fresh file could
// not be made or written.
int _Stage_Put_Back(const Kept_File &k)
{
    switch (k.state) {
    case Kept_File::ABSENT: File_Group_Stage(k.path.c_str(), std::string(), "", 0); return 0;
    case Kept_File::PRESENT: {
        std::string temp;
        FILE *file = File_Replace_Begin(k.path.c_str(), &temp);
        if (!file)
            return 1;
        bool ok = std::fwrite(k.bytes.data(), 1, k.bytes.size(), file) == k.bytes.size();
        ok = File_Replace_Close(file) == 0 && ok;
        if (!ok) {
            File_Replace_Finish(k.path.c_str(), temp, 0);
            return 1;
        }
        File_Group_Stage(k.path.c_str(), temp, "", 0);
        return 0;
    }
    default: return 0;
    }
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
}

int Restore_Output_List()
{
    // The three files go back together as the run's files went: each
    // written whole first, then the plot file, the PDF and the list renamed
    // in this order (the list last) and the folder synced.
    File_Group_Begin();
    int result = 0;
    for (const Kept_File *k : {&KEPT[2], &KEPT[1], &KEPT[0]})
        result |= _Stage_Put_Back(*k);
    if (File_Group_End(1, nullptr) != 0)
        result = 1;
    return result;
}

void Forget_Output_List()
{
    for (Kept_File &k : KEPT)
        k = Kept_File{};
}
