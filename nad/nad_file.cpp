// nad_file.cpp - the national-annex file: writing and loading a set, the
// user files in DRAM/NADS, and the section search of the part readers
// (reading a file whole: nad_file_read.cpp).
#include "nad/nad_file.h"

#include "itools/file_replace.h"
#include "itools/line_readers.h"
#include "platform/desktop/environment.h"
#include "orvlib/orvparam_scan.h"

#include <cstring>
#include <string>

bool Nad_Next_Line(FILE *stream, char *line, int size)
{
    int c = std::fgetc(stream);
    if (c == EOF)
        return false;
    std::ungetc(c, stream);
    Read_Text_Line(stream, line, size);
    return true;
}

int Nad_Join_Path(char *buffer, size_t size, const char *folder, const char *sub, const char *leaf)
{
    if (!buffer || size == 0)
        return 0;
    buffer[0] = '\0';
    if (!folder || !*folder || !leaf || !*leaf || std::strpbrk(leaf, "/\\:") ||
        std::strcmp(leaf, ".") == 0 || std::strcmp(leaf, "..") == 0)
        return 0;
    int n = sub ? std::snprintf(buffer, size, "%s/%s/%s", folder, sub, leaf)
                : std::snprintf(buffer, size, "%s/%s", folder, leaf);
    if (n < 0 || (size_t)n >= size) {
        buffer[0] = '\0';
        return 0;
    }
    return 1;
}

void Nad_File_Write(FILE *stream, const Nad_Set *set)
{
    if (!stream || !set)
        return;
    std::fprintf(stream, "NAD/Version 1\n\n");
    std::fprintf(stream, " %d ", set->flag_index);
    Write_Guillemet_Name(stream, set->name);
    std::fprintf(stream, " %d\n", set->base_number);
    std::fprintf(stream, "\n\n#EC0\n");
    Nad_Ec0_Write(stream, &set->ec0);
    std::fprintf(stream, "\n\n#EC2\n");
    Nad_Ec2_Write(stream, &set->ec2);
    std::fprintf(stream, "\n\n#EC3\n");
    Nad_Ec3_Write(stream, &set->ec3);
    std::fprintf(stream, "\n\n#EC5\n");
    Nad_Ec5_Write(stream, &set->ec5);
    std::fprintf(stream, "\n\n#EC6\n");
    Nad_Ec6_Write(stream, &set->ec6);
    std::fprintf(stream, "\n\n#EC9\n");
    Nad_Ec9_Write(stream, &set->ec9);
}

// Path of the user file of number, or of the shipped file of name.
static int Set_File_Path(char *path, size_t size, int number, const char *name)
{
    char leaf[128];
    if (number != 0) {
        if (number < 0)
            return 0;
        std::snprintf(leaf, sizeof leaf, "%d.NAD", number);
        return Nad_Join_Path(path, size, ORVGetEnv("DRAM"), "NADS", leaf);
    }
    if (!name || !*name || std::strpbrk(name, "/\\:") || std::strcmp(name, ".") == 0 ||
        std::strcmp(name, "..") == 0)
        return 0;
    int n = std::snprintf(leaf, sizeof leaf, "%s.NAD", name);
    if (n < 0 || (size_t)n >= sizeof leaf)
        return 0;
    return Nad_Join_Path(path, size, ORVGetEnv("DATA"), "NAD", leaf);
}

int Nad_File_Load(int number, const char *name, Nad_Set *set, Nad_File_Fault *fault)
{
    char path[4096];
    Nad_File_Fault local;
    if (!fault)
        fault = &local;
    *fault = Nad_File_Fault{};
    if (!set)
        return 0;
    if (!Set_File_Path(path, sizeof path, number, name)) {
        fault->state = NAD_FILE_MISSING;
        return 0;
    }
    // A longer path is named by its start.
    if (std::snprintf(fault->path, sizeof fault->path, "%s", path) < 0)
        fault->path[0] = '\0';
    FILE *stream = std::fopen(path, "r");
    if (!stream) {
        fault->state = NAD_FILE_MISSING;
        return 0;
    }
    if (Nad_File_Read(stream, set, fault) == 0) {
        std::fclose(stream);
        return 0;
    }
    set->user_defined = number > 0 ? 1 : 0;
    Nad_Ec1_Load(number, set->name, &set->ec1);
    Nad_Ec1_Set_Base(&set->ec1, set->base_number);
    Nad_Ec2_Set_Base(&set->ec2, set->base_number);
    Nad_Ec3_Set_Base(&set->ec3, set->base_number);
    Nad_Ec5_Set_Base(&set->ec5, set->base_number);
    Nad_Ec6_Set_Base(&set->ec6, set->base_number);
    Nad_Ec9_Set_Base(&set->ec9, set->base_number);
    std::fclose(stream);
    return 1;
}

int Nad_Replace_File(const char *path, int (*write)(FILE *stream, const void *data), const void *data)
{
    std::string temp;
    FILE *stream = path && write ? File_Replace_Begin(path, &temp) : nullptr;
    if (!stream)
        return EOF;
    bool ok = write(stream, data) == 0 && !std::ferror(stream);
    // Flushed, brought to the disk and closed, each step checked.
    if (File_Replace_Close(stream) != 0)
        ok = false;
    return File_Replace_Finish(path, temp, ok ? 1 : 0) == 0 ? 0 : EOF;
}

namespace {

int Write_Set(FILE *stream, const void *set)
{
    Nad_File_Write(stream, static_cast<const Nad_Set *>(set));
    return 0; // the stream's error flag tells of a failed print
}

} // namespace

int Nad_Write_Set_File(const char *path, const Nad_Set *set)
{
    if (!set)
        return EOF;
    return Nad_Replace_File(path, Write_Set, set);
}

int Nad_File_Write_User(int number, const Nad_Set *set)
{
    char path[4096];
    if (number < 1 || !Set_File_Path(path, sizeof path, number, nullptr))
        return EOF;
    if (!set)
        return std::remove(path);
    return Nad_Write_Set_File(path, set);
}

int Nad_Write_Ec2_File(const char *stem)
{
    Nad_Current_Name();
    char path[4096];
    if (!stem)
        return EOF;
    int n = std::snprintf(path, sizeof path, "%s_EC2.NAD", stem);
    if (n < 0 || (size_t)n >= sizeof path)
        return EOF;
    return Nad_Write_Set_File(path, &ACTIVE_NAD);
}

namespace {

// White space as the number lines of an annex block are read with it.
bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Where the label key ends at the start of line, compared the way the
// file's other lines are read: any run of blanks and tabs before and
// between the words counts as one separator, so that a file whose blanks an
// editor turned into tabs still shows its labels (" EC3-1 Parameter" and
// "\tEC3-1\tParameter" alike). The key's last word is compared over its
// length, as a prefix. Null when the line does not begin with the key.
const char *Label_End(const char *line, const char *key)
{
    while (Blank(*key))
        ++key;
    while (Blank(*line))
        ++line;
    while (*key) {
        if (Blank(*key)) {
            if (!Blank(*line))
                return nullptr;
            while (Blank(*key))
                ++key;
            while (Blank(*line))
                ++line;
        } else if (*line++ != *key++) {
            return nullptr;
        }
    }
    return line;
}

} // namespace

int Nad_Find_Section(FILE *stream, const char *key, const char *stop, int *out)
{
    if (!stream || !key)
        return 0;
    long start = std::ftell(stream);
    size_t stop_length = stop ? std::strlen(stop) : 0;
    char line[300];
    while (Nad_Next_Line(stream, line, sizeof line)) {
        if (const char *rest = Label_End(line, key)) {
            if (out)
                std::sscanf(rest, "%d", out);
            return 1;
        }
        if (stop_length && std::strncmp(line, stop, stop_length) == 0) {
            std::fseek(stream, start, SEEK_SET);
            return 2;
        }
        if (NAD_TRACE && std::strlen(line) > 1)
            std::printf("***** Spooling *****: %s\n", line);
    }
    std::fseek(stream, start, SEEK_SET);
    return 0;
}
