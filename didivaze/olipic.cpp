// olipic.cpp - picture records of the output list, the picture-information
// file and the picture-information converter (see olipic.h).
#include "didivaze/olipic.h"

#include <cstring>

#include "frame/temp_files.h"
#include "orvlib/orvparam_scan.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/file_remove.h"
#include "platform/desktop/path.h"
#include "platform/desktop/process.h"
#include "platform/gui/stdio_table.h"

namespace {
constexpr int OPEN_NAME = 0xAE;  // CP850 left guillemet
constexpr int CLOSE_NAME = 0xAF; // CP850 right guillemet
const char INFO_KEYWORD[] = "VEV_GRAPHIC_Picture_Info";

#define OLIPIC_PRINT(stream, ...)                                                                  \
    do {                                                                                           \
        if (ORV_STDIO_FCT->fprintf((stream), __VA_ARGS__) < 0)                                    \
            return -1;                                                                             \
    } while (0)

int _Window(FILE *stream, const double w[4])
{
    OLIPIC_PRINT(stream, "%.6g %.6g %.6g %.6g\n", w[0], w[1], w[2], w[3]);
    return 0;
}

// "{", the bytes in lower-case hexadecimal, 64 to a line, "}". 0 or -1.
int _Bytes(FILE *stream, FILE *file)
{
    OLIPIC_PRINT(stream, "{");
    int c;
    long count = 0;
    while ((c = std::fgetc(file)) != EOF) {
        OLIPIC_PRINT(stream, "%.2x", unsigned(c));
        if (++count % 64 == 0)
            OLIPIC_PRINT(stream, "\n");
    }
    OLIPIC_PRINT(stream, "}\n");
    return 0;
}
} // namespace

const Olipic_Graphic_Head OLIPIC_DEFAULT_HEAD = {0, nullptr, nullptr, 1, {0.0, 10.0, 0.0, 5.0}, 50.0,
                                                 {0.0, 0.0, 0.0, 0.0}, 0};
const Olipic_Picture_Options OLIPIC_DEFAULT_OPTIONS = {0, 300, {1.0, 1.0}, {10.0, 10.0}};
const Olipic_Picture_Info OLIPIC_DEFAULT_INFO = {"???", 0, 0, 300, 0.0, 0.0};

int Olipic_Write_Showgrafic(FILE *stream, const Olipic_Graphic_Head *head)
{
    if (!stream)
        return -1;
    if (!head)
        head = &OLIPIC_DEFAULT_HEAD;
    OLIPIC_PRINT(stream, "\n\n#SHOWGRAFIC\n");
    if (head->caption_1) {
        if (head->caption_1(stream, head->user_value) == 0)
            return -1;
    } else {
        OLIPIC_PRINT(stream, "0 0 0\n");
    }
    if (head->caption_2) {
        if (head->caption_2(stream, head->user_value) == 0)
            return -1;
    } else {
        OLIPIC_PRINT(stream, "0 0 0\n");
    }
    if (head->flags != 0)
        OLIPIC_PRINT(stream, "-999 %d ", int(head->flags));
    OLIPIC_PRINT(stream, "%d\n", int(head->mode));
    if ((head->flags & 0x10000) && _Window(stream, head->window_2) < 0)
        return -1;
    if (_Window(stream, head->window) < 0)
        return -1;
    if (head->mode == 3)
        OLIPIC_PRINT(stream, "%.6g\n", head->extra);
    return 0;
}

int Olipic_End_Showgrafic(FILE *stream)
{
    if (!stream)
        return -1;
    OLIPIC_PRINT(stream, "0\n\n");
    return 0;
}

int Olipic_Write_Picture_Data(FILE *stream, double x, double y, const char *path,
                              const Olipic_Picture_Options *options)
{
    if (!stream || !path)
        return -1;
    if (!options)
        options = &OLIPIC_DEFAULT_OPTIONS;
    const int flags = options->flags;
    // The file is opened before anything is written: a record that
    // announces bytes must carry them.
    FILE *file = nullptr;
    const char *name = path;
    if (flags & 0x1000) {
        file = std::fopen(path, "rb");
        if (!file)
            return -1;
        const char *dot = std::strrchr(path, '.');
        name = dot ? dot : "";
    }
    int result = 0;
    do {
        if (ORV_STDIO_FCT->fprintf(stream, "75 %d %.6g %.6g", flags, x, y) < 0 ||
            ((flags & 0x30) && ORV_STDIO_FCT->fprintf(stream, " %d", int(options->integer)) < 0) ||
            ((flags & 0x01) &&
             ORV_STDIO_FCT->fprintf(stream, " %.6g %.6g", options->pair_1[0], options->pair_1[1]) < 0) ||
            ((flags & 0x0E) &&
             ORV_STDIO_FCT->fprintf(stream, " %.6g %.6g", options->pair_2[0], options->pair_2[1]) < 0) ||
            ORV_STDIO_FCT->fprintf(stream, " ") < 0 || Write_Delimited_Token(stream, name, OPEN_NAME, CLOSE_NAME) != 0 ||
            ORV_STDIO_FCT->fprintf(stream, "\n") < 0) {
            result = -1;
            break;
        }
        if (file)
            result = _Bytes(stream, file);
    } while (false);
    if (file)
        std::fclose(file);
    return result;
}

int Olipic_Write_Info(FILE *stream, const Olipic_Picture_Info *info)
{
    if (!stream)
        return 0;
    if (!info)
        info = &OLIPIC_DEFAULT_INFO;
    char label[sizeof info->label + 1];
    std::memcpy(label, info->label, sizeof info->label);
    label[sizeof info->label] = '\0'; // a full label without its terminator stays bounded
    if (std::fprintf(stream, "%s\n", INFO_KEYWORD) < 0 ||
        Write_Delimited_Token(stream, label, OPEN_NAME, CLOSE_NAME) != 0 || std::fprintf(stream, "\n") < 0 ||
        std::fprintf(stream, "%d %d\n", int(info->int_1), int(info->int_2)) < 0 ||
        std::fprintf(stream, "%d\n", int(info->int_3)) < 0 ||
        std::fprintf(stream, "%.4f %.4f\n", info->real_1, info->real_2) < 0)
        return 0;
    return 1;
}

int Olipic_Read_Info(FILE *stream, Olipic_Picture_Info *info)
{
    if (!info)
        return 0;
    *info = OLIPIC_DEFAULT_INFO;
    if (!stream)
        return 0;
    // The first word is read with a width limit; a word longer than the
    // buffer is not the keyword either.
    char word[100];
    if (std::fscanf(stream, " %99s", word) != 1 || std::strcmp(word, INFO_KEYWORD) != 0)
        return 0;
    char label[sizeof info->label];
    if (Read_Delimited_Token(stream, label, int(sizeof label), OPEN_NAME, CLOSE_NAME) <= 0)
        return 0;
    std::memcpy(info->label, label, sizeof label);
    int a = 0, b = 0;
    const int two = std::fscanf(stream, " %d%d", &a, &b);
    if (two >= 1)
        info->int_1 = a;
    if (two >= 2)
        info->int_2 = b;
    if (two != 2)
        return 0;
    if (std::fscanf(stream, " %d", &a) != 1)
        return 0;
    info->int_3 = a;
    double r1 = 0.0, r2 = 0.0;
    const int reals = std::fscanf(stream, " %lf%lf", &r1, &r2);
    if (reals >= 1)
        info->real_1 = r1;
    if (reals >= 2)
        info->real_2 = r2;
    return reals == 2 ? 1 : 0;
}

int Olipic_Run_Converter(const char *path, Olipic_Picture_Info *info)
{
    if (!info)
        return 0;
    *info = OLIPIC_DEFAULT_INFO;
    if (!path)
        return 0;
    char answer[PATH_NAME_MAX + 1];
    if (!Make_Temp_File_Name(answer, sizeof answer))
        return 0;
    const char *ziru = ORVGetEnv("ZIRU");
    char program[PATH_NAME_MAX + 1];
    if (!ziru || !Path_Join(program, sizeof program, ziru, "bildkopf.exe")) {
        ORVRemoveFile(answer, 0);
        return 0;
    }
    const char *const argv[] = {program, path, answer, nullptr};
    ORVSpawnv(0, program, argv);
    int result = 0;
    if (FILE *f = std::fopen(answer, "r")) {
        result = Olipic_Read_Info(f, info);
        std::fclose(f);
    }
    ORVRemoveFile(answer, 0);
    return result == 1 ? 1 : 0;
}
