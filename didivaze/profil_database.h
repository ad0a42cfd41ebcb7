// profil_database.h - the rolled-profile database "ProfilData.bin" of the
// DATA folder: reading and writing one 200-byte record, the search of a
// profile by name, the process-wide cache of profiles read, and the short
// copy of a profile handed to callers.
//
// Record layout (no file header; records sorted by their first name, case
// ignored):
//   0   1   type byte: bits 4-7 shape code (0 "D" .. 9 "O"), bits 0-3 the
//           key of the name scrambling
//   1   1   L1, length of the first name
//   2   1   L2, length of the second name (L1 + L2 <= 39)
//   3   1   series code (1..60)
//   4   1   flag byte: bit 7, bit 6, bits 3-5, bits 0-2
//   5   39  name area, first name then second name, scrambled
//   44  156 values V0..V38, little-endian IEEE floats (lengths in mm;
//           V12 and V13 stored ten times larger)
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>

inline constexpr int PROFIL_RECORD_BYTES = 200;
inline constexpr int PROFIL_NAME_AREA = 39;
inline constexpr int PROFIL_VALUE_COUNT = 39;

// One profile in memory.
struct Profil_Cache_Entry {
    char *first_name;          // owned, or null
    char *second_name;         // owned, or null
    int32_t reserved;          // not used
    int32_t letter;            // shape letter ('D', 'U', ...); 0 for codes 10..15
    int32_t series;            // series code
    int32_t flag7;             // flag byte bit 7
    int32_t flag6;             // flag byte bit 6
    int32_t flag35;            // flag byte bits 3..5
    int32_t flag02;            // flag byte bits 0..2
    float v[PROFIL_VALUE_COUNT]; // V0..V38 (mm)
    Profil_Cache_Entry *next;  // next entry of the cache
};

// Short form of a profile handed to callers.
struct Profil_Record {
    char letter;     // shape letter
    char name[19];   // zero-terminated
    float v[27];     // V0..V8, V10..V27
};

// The profiles read so far; never shortened.
struct Profil_Cache {
    Profil_Cache_Entry *head;
    Profil_Cache_Entry *tail;
};
extern Profil_Cache PROFIL_CACHE;

// A little-endian IEEE single-precision float of the profile files.
inline float Profil_Float_LE(const unsigned char *p)
{
    const uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

inline void Profil_Put_Float_LE(unsigned char *p, float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// Shape letter of a shape code 0..9 ('D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E',
// 'F', 'O'); 0 for any other code.
int Profil_Shape_Letter(int shape_code);

// Reads the next record of an open database stream into entry (its old
// names are not released; the caller owns the new ones).
// Result: 1 a record was read; 0 end of data: the stream does not hold a
// whole record any more (a record cut short is no record: the entry's names
// are null and its values 0); -1 a damaged record (L1 + L2 above 39): the
// stream stands behind it, the entry has no names and zero values.
int Profil_Read_Data_Record(FILE *stream, Profil_Cache_Entry *entry);

// Writes one record of the given names (null: none) and values (39 floats,
// V12 and V13 as held in memory: they are stored ten times larger; for the
// letter 'Z' v[1] is the width of one flange as stored). Result 1, or 0 when
// a name is too long (L1 + L2 > 39), the shape code is above 15 or the write
// fails.
int Profil_Write_Data_Record(FILE *stream, int shape_code, int series, int flags,
                             const char *first_name, const char *second_name, const float *v);

// Searches "ProfilData.bin" of the DATA folder for the name (case ignored):
// first name by bisection, then second name by a pass over the whole file.
// Result: a new entry owned by the caller (release with
// Profil_Free_Entry), or null when not found or the file cannot be read.
Profil_Cache_Entry *Profil_Find_In_Database(const char *name);

// Releases an entry and its names (null: nothing).
void Profil_Free_Entry(Profil_Cache_Entry *entry);

// The cached entry of the name (first or second name, case ignored), read
// from the database on the first request. Null when not found (a name not
// found is searched again on the next request). Entries belong to the cache.
Profil_Cache_Entry *Profil_Get_Cached(const char *name);

// Fills record from the cached profile: letter, V0..V8 and V10..V27, the
// second name (cut to 18 characters) or "neues Profil   " when it has none.
// Result 1, or 0 when the profile is not in the database.
int Profil_Copy_Record(const char *name, Profil_Record *record);

// Empties the cache and releases its entries (tests and the end of the
// program; the program itself never shortens the cache).
void Profil_Clear_Cache();
