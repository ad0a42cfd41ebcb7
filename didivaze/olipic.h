// olipic.h - picture files in the output list: the head and the end of a
// "#SHOWGRAFIC" block, the picture record (code 75) that names a picture
// file or carries its bytes, the small picture-information file
// "VEV_GRAPHIC_Picture_Info", and the run of the desktop's picture-information
// converter (bildkopf in ZIRU) that answers with such a file.
//
// The output-list writers print through the formatted-print entry of
// ORV_STDIO_FCT; the information file goes through the C library's own
// fprintf / fscanf. Names in both formats stand between the CP850 bytes 0xAE
// and 0xAF.
#pragma once

#include <cstdint>
#include <cstdio>

// Writes one caption line of a graphic block itself; 0 means failure.
typedef int32_t (*Olipic_Caption_Writer)(FILE *stream, int32_t user_value);

struct Olipic_Graphic_Head {
    int32_t flags;                  // written before the mode when not 0; 0x10000: second window line
    Olipic_Caption_Writer caption_1; // null: "0 0 0"
    Olipic_Caption_Writer caption_2; // null: "0 0 0"
    int32_t mode;                   // 3 adds the extra-value line
    double window[4];
    double extra;                   // written only for mode 3
    double window_2[4];             // written before the window with flags 0x10000
    int32_t user_value;             // handed to both caption writers
};

struct Olipic_Picture_Options {
    int32_t flags;     // 0x1000 bytes follow; 0x10|0x20 integer; 0x01 first pair; 0x02|0x04|0x08 second pair
    int32_t integer;
    double pair_1[2];
    double pair_2[2];
};

struct Olipic_Picture_Info {
    char label[20];    // at most 19 characters
    int32_t int_1, int_2;
    int32_t int_3;
    double real_1, real_2;
};

extern const Olipic_Graphic_Head OLIPIC_DEFAULT_HEAD;
extern const Olipic_Picture_Options OLIPIC_DEFAULT_OPTIONS;
extern const Olipic_Picture_Info OLIPIC_DEFAULT_INFO;

// Head of a graphic block (null head: OLIPIC_DEFAULT_HEAD). 0 written; -1
// for a null stream, a failed print or a caption writer that returns 0.
int Olipic_Write_Showgrafic(FILE *stream, const Olipic_Graphic_Head *head);

// End of a graphic block, "0\n\n". 0 written; -1 for a null stream or a
// failed print.
int Olipic_End_Showgrafic(FILE *stream);

// Picture record at (x, y) for the file `path` (null options:
// OLIPIC_DEFAULT_OPTIONS). With flags 0x1000 the file is opened first and
// its bytes follow the record line in hexadecimal; a file that cannot be
// opened writes nothing. 0 written; -1 for a null stream or path, a file
// that cannot be opened or a failed print.
int Olipic_Write_Picture_Data(FILE *stream, double x, double y, const char *path,
                              const Olipic_Picture_Options *options);

// The five lines of the information file (null info: OLIPIC_DEFAULT_INFO).
// 1 all written, 0 otherwise.
int Olipic_Write_Info(FILE *stream, const Olipic_Picture_Info *info);

// Reads an information file into *info (first set to OLIPIC_DEFAULT_INFO).
// 1 read whole; 0 for a null info or stream, a wrong keyword, a missing or
// empty label or a shortfall of numbers (items read before stay).
int Olipic_Read_Info(FILE *stream, Olipic_Picture_Info *info);

// Runs "<ZIRU>\bildkopf.exe picture answer" and reads its answer file into
// *info (first set to OLIPIC_DEFAULT_INFO); the answer file never stays
// behind. 1 when the converter answered with a readable file, 0 otherwise.
int Olipic_Run_Converter(const char *path, Olipic_Picture_Info *info);
