// nad_list.cpp - the list of selectable annex sets and the one-time
// migration of the legacy list "NADs-EC2.DEF" into numbered user files.
#include "nad/nad_list.h"

#include "frame/mem_alloc.h"
#include "nad/nad_file.h"
#include "nad/nad_set.h"
#include "platform/desktop/environment.h"
#include "itools/line_readers.h"
#include "orvlib/orvparam_scan.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

Nad_List_Entry NAD_LIST[NAD_LIST_CAPACITY];
int NAD_LIST_COUNT = 0;

static int Print_Migration_Error(int code)
{
    return std::printf("Safeguard_Proper_Version: ERROR %d\n", code);
}

void Nad_Migration_Error(int code) { Print_Migration_Error(code); }

static bool Is_Folder(const char *path)
{
    struct stat info;
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

int Safeguard_Proper_Version()
{
    const char *dram = ORVGetEnv("DRAM");
    if (!dram || !*dram)
        return Print_Migration_Error(1);
    char folder[4096];
    int n = std::snprintf(folder, sizeof folder, "%s/NADS", dram);
    if (n < 0 || (size_t)n >= sizeof folder)
        return Print_Migration_Error(2);
    if (Is_Folder(folder))
        return 0; // the migration has run before
    if (::mkdir(folder, 0777) != 0)
        return Print_Migration_Error(2);
    if (!Is_Folder(folder))
        return Print_Migration_Error(3);

    char legacy[4096];
    if (!Nad_Join_Path(legacy, sizeof legacy, dram, nullptr, "NADs-EC2.DEF"))
        return 0;
    FILE *stream = std::fopen(legacy, "r");
    if (!stream)
        return 0;

    // Each entry begins with a "#NAD" line; the blocks that follow are read
    // as tokens, so the line loop resumes behind what the readers took.
    static Nad_Set set; // large record: not on the stack
    int number = 1;
    int failed = 0;
    char line[300];
    while (Nad_Next_Line(stream, line, sizeof line)) {
        if (std::strncmp(line, "#NAD", 4) != 0)
            continue;
        Nad_Reset_Set(&set);
        int id = 0;
        char name[100];
        std::fscanf(stream, " %d", &id);
        Read_Guillemet_Name(stream, name);
        // A short block keeps recommended values for the rest and the file
        // is written all the same.
        Nad_Ec2_Read(stream, &set.ec2);
        Nad_Ec3_Read(stream, &set.ec3, 0);
        Nad_Ec5_Read(stream, &set.ec5, 0);
        Nad_Ec0_Read(stream, &set.ec0, 0);
        set.flag_index = id;
        set.base_number = 0;
        set.user_defined = 0;
        Nad_Set_Name(&set, name);
        // Written through a fresh file: a failed write leaves no
        // half-written set behind and makes the result non-zero.
        char path[4096], leaf[32];
        std::snprintf(leaf, sizeof leaf, "%d.NAD", number);
        if (!Nad_Join_Path(path, sizeof path, dram, "NADS", leaf) || Nad_Write_Set_File(path, &set) != 0)
            failed = EOF;
        number++;
    }
    int closed = std::fclose(stream);
    return failed ? failed : closed;
}

// Frees the names of the entries from first on.
static void Free_Names(int first)
{
    for (int i = first; i < NAD_LIST_CAPACITY; i++) {
        MEM_FREE(NAD_LIST[i].name);
        NAD_LIST[i].name = nullptr;
    }
}

void Nad_List_Clear()
{
    Free_Names(0);
    for (auto &entry : NAD_LIST)
        entry = Nad_List_Entry{nullptr, 0, 0};
    NAD_LIST_COUNT = 0;
}

const char *Nad_Build_List()
{
    Safeguard_Proper_Version();
    if (NAD_LIST_COUNT == 0) {
        Free_Names(0);
        NAD_LIST[0] = Nad_List_Entry{MEM_STRDUP("EC-Standardparameter"), 19, 0};
        NAD_LIST[1] = Nad_List_Entry{MEM_STRDUP("Deutschland"), 18, 0};
    } else {
        Free_Names(2);
    }
    NAD_LIST_COUNT = 2;

    const char *dram = std::getenv("DRAM");
    if (!dram || !*dram)
        return nullptr;
    for (int n = 1; NAD_LIST_COUNT < NAD_LIST_CAPACITY; n++) {
        char path[4096], leaf[32];
        std::snprintf(leaf, sizeof leaf, "%d.NAD", n);
        if (!Nad_Join_Path(path, sizeof path, dram, "NADS", leaf))
            break;
        FILE *stream = std::fopen(path, "r");
        if (!stream)
            break; // a gap ends the list
        Nad_List_Entry &entry = NAD_LIST[NAD_LIST_COUNT];
        char tag[200], name[100];
        Read_Text_Line(stream, tag, sizeof tag);
        std::fscanf(stream, " %d", &entry.flag_index);
        Read_Guillemet_Name(stream, name);
        entry.file_number = n;
        entry.name = MEM_STRDUP(name);
        std::fclose(stream);
        NAD_LIST_COUNT++;
    }
    if (!ACTIVE_NAD_NAME)
        Nad_Replace_Active_Name("Deutschland");
    return ACTIVE_NAD_NAME;
}
