// qimport_wvk.cpp - saving and reading the imported cross-sections in the
// conversion file, cleaning up and renaming its numbered copies
// (qimport_wvk.h).
#include "didivaze/qimport_wvk.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "didivaze/qimport_objects.h"
#include "didivaze/qimport_paths.h"
#include "frame/mem_alloc.h"
#include "itools/file_replace.h"
#include "kits/message/msg_print.h"
#include "orvlib/orvparam_scan.h"
#include "platform/desktop/file_search.h"
#include "platform/desktop/path.h"
#include "platform/gui/message.h"
#include "platform/log.h"

char QIMPORT_WVK_EXTENSION[100] = ".WVK";

namespace {

const char WVK_HEADER[] = "WIDUK-VANT-ConversionFile V.1\n";
const char HEAD_DAMAGED[] = "Kopf beschädigt"; // type, length or 24-character name unreadable

int Show_Save_Failure()
{
    Init_Message();
    Fill_Message("Dateieröffnungsfehler:");
    Fill_Message("Die aus K7-VANT importierten");
    Fill_Message("Querschnitte können nicht");
    Fill_Message("gesichert werden!");
    return Draw_Message();
}

// 0 when every object went out without a write error.
int Write_Objects(FILE *f)
{
    int failed = std::fputs(WVK_HEADER, f) < 0;
    int k = 1;
    for (Qimport_Object *o = QIMPORT_OBJECTS.head; o && !failed; o = o->next, ++k) {
        failed |= std::fprintf(f, "\n@SYNC%d@\n", k) < 0;
        failed |= std::fprintf(f, "%d %d \xAE%s\xAF", o->type, o->length, o->name) < 0;
        if (o->block && o->length > 1)
            failed |= std::fwrite(o->block, 1, static_cast<size_t>(o->length - 1), f) !=
                      static_cast<size_t>(o->length - 1);
        failed |= std::fputc('\n', f) == EOF;
    }
    return failed;
}

// Says which object of the file was passed over (its number and, when one
// was read, the start of its name): a warning in the current message list
// and a line of the log.
void Report_Passed_Over(int k, const char *name, const std::string &path, const char *reason)
{
    char named[GUILLEMET_NAME_MAX + 8] = "";
    if (name && *name)
        std::snprintf(named, sizeof named, " \"%s\"", name);
    const char *file = Path_File_Part(path.c_str());
    Msg_Warning(2, "Querschnitt Nr. %d%s der Umwandlungsdatei %s übergangen: %s", k, named, file, reason);
    Platform_Logf("read", "Querschnitt Nr. %d%s der Umwandlungsdatei %s übergangen: %s", k, named, file, reason);
}

long Bytes_Left(FILE *f, long size)
{
    long at = std::ftell(f);
    return at < 0 || at > size ? 0 : size - at;
}

} // namespace

const char *Qimport_Set_Wvk_Extension(const char *text)
{
    if (!text)
        return nullptr;
    std::snprintf(QIMPORT_WVK_EXTENSION, sizeof QIMPORT_WVK_EXTENSION, "%s", text);
    return QIMPORT_WVK_EXTENSION;
}

int Qimport_Write_Wvk(int32_t n)
{
    const std::string path = Qimport_Numbered_Name(n, QIMPORT_WVK_EXTENSION);
    if (!QIMPORT_OBJECTS.head)
        return std::remove(path.c_str()) == 0 ? 0 : -1;

    // The saved imports stay on disk until the new file is complete.
    std::string temp;
    FILE *f = File_Replace_Begin(path.c_str(), &temp);
    if (!f)
        return Show_Save_Failure();
    int failed = Write_Objects(f);
    failed |= File_Replace_Close(f);
    if (File_Replace_Finish(path.c_str(), temp, !failed) != 0)
        return Show_Save_Failure();
    return 0;
}

int Qimport_Read_Wvk(int32_t n)
{
    Qimport_Clear_Objects();
    const std::string path = Qimport_Numbered_Name(n, QIMPORT_WVK_EXTENSION);
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    long size = 0;
    if (std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    std::rewind(f);

    for (int k = 1;; ++k) {
        char marker[32];
        std::snprintf(marker, sizeof marker, "@SYNC%d@", k);
        if (!Find_Keyword_Line(f, marker, 0))
            break;
        // A record whose numbers or name are damaged is passed over: the
        // next marker starts the next one.
        int type = 0, length = 0;
        if (std::fscanf(f, "%d%d", &type, &length) != 2) {
            Report_Passed_Over(k, nullptr, path, HEAD_DAMAGED);
            continue;
        }
        char name[GUILLEMET_NAME_MAX + 1] = "";
        if (Read_Guillemet_Name(f, name) != QIMPORT_NAME_LENGTH) {
            Report_Passed_Over(k, name, path, HEAD_DAMAGED);
            continue;
        }
        // A damaged length: nothing to hold (below 1) is passed over; more
        // bytes than the file has left would allocate what was never
        // written, so the record is refused and the reading ends.
        if (length < 1) {
            Report_Passed_Over(k, name, path, HEAD_DAMAGED);
            continue;
        }
        if (length - 1 > Bytes_Left(f, size)) {
            Report_Passed_Over(k, name, path, "Länge über das Dateiende, Lesen beendet");
            break;
        }
        Qimport_Object *o = Qimport_New_Object();
        o->type = type;
        o->length = length;
        Qimport_Set_Name_Field(o, name);
        o->block = static_cast<char *>(MEM_CALLOC(static_cast<size_t>(length), 1));
        if (!o->block)
            Stop_Out_Of_Memory();
        for (int i = 0; i < length - 1; ++i) {
            int c = std::fgetc(f);
            if (c == EOF)
                break;
            o->block[i] = static_cast<char>(c);
        }
        o->block[length - 1] = '\0';
    }
    return std::fclose(f);
}

void Qimport_Delete_Wvk_Files()
{
    const std::string keep = Qimport_Numbered_Name(-1, QIMPORT_WVK_EXTENSION);
    const std::string pattern = Qimport_Short_Stem() + "*" + QIMPORT_WVK_EXTENSION;
    const std::string folder(keep.c_str(), static_cast<size_t>(Path_File_Part(keep.c_str()) - keep.c_str()));
    DOS_Find_Record record;
    std::memset(&record, 0, sizeof record);
    for (int found = DOSFindFirst(pattern.c_str(), 0, &record); found; found = DOSFindNext(&record)) {
        if (std::strcmp(record.name, Path_File_Part(keep.c_str())) == 0)
            continue;
        ::unlink((folder + record.name).c_str());
    }
    DOSFindClose(&record);
}

int Qimport_Rename_Wvk(int32_t n)
{
    const std::string source = Qimport_Numbered_Name(n, QIMPORT_WVK_EXTENSION);
    const std::string target = Qimport_Numbered_Name(-1, QIMPORT_WVK_EXTENSION);
    if (::access(source.c_str(), F_OK) != 0)
        return -1;
    std::remove(target.c_str());
    return std::rename(source.c_str(), target.c_str());
}
