// profil_database.cpp - the rolled-profile database "ProfilData.bin": record
// reader and writer, name scrambling, search and cache (see
// profil_database.h).
#include "didivaze/profil_database.h"

#include <strings.h>

#include <cstring>

#include "frame/mem_alloc.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"

Profil_Cache PROFIL_CACHE = {nullptr, nullptr};

namespace {
const char *const SHAPE_LETTERS = "DUTLRKZEFO";

// The name scrambling: every name byte is xor-ed with a byte that depends on
// its position and on the key in the low four bits of the type byte. The
// writer takes the key from the two name lengths, so neighbouring records
// differ.
unsigned char _Scramble_Byte(int position, int key)
{
    return static_cast<unsigned char>((0xA5 + 31 * position + 17 * key) & 0xFF);
}

int _Scramble_Key(int l1, int l2)
{
    return (l1 + 3 * l2) & 0x0F;
}


char *_Copy_Name(const char *bytes, int length)
{
    char *name = static_cast<char *>(Mem_Malloc("didivaze/profil", __LINE__, "null", size_t(length) + 1));
    if (!name)
        Stop_Out_Of_Memory();
    std::memcpy(name, bytes, size_t(length));
    name[length] = 0;
    return name;
}

void _Release_Names(Profil_Cache_Entry *entry)
{
    Mem_Free("didivaze/profil", __LINE__, "null", entry->first_name);
    Mem_Free("didivaze/profil", __LINE__, "null", entry->second_name);
    entry->first_name = nullptr;
    entry->second_name = nullptr;
}

// Clears the record fields of the entry (names not released).
void _Clear_Record(Profil_Cache_Entry *entry)
{
    entry->first_name = nullptr;
    entry->second_name = nullptr;
    entry->letter = 0;
    entry->series = 0;
    entry->flag7 = entry->flag6 = entry->flag35 = entry->flag02 = 0;
    for (float &v : entry->v)
        v = 0.0f;
}

bool _Same_Name(const char *a, const char *b)
{
    return a && b && strcasecmp(a, b) == 0;
}

// Reads record `index` (0-based) into entry, releasing its old names.
int _Read_At(FILE *stream, long index, Profil_Cache_Entry *entry)
{
    _Release_Names(entry);
    if (std::fseek(stream, index * PROFIL_RECORD_BYTES, SEEK_SET) != 0)
        return 0;
    return Profil_Read_Data_Record(stream, entry);
}

Profil_Cache_Entry *_New_Entry()
{
    auto *entry = static_cast<Profil_Cache_Entry *>(
        Mem_Calloc("didivaze/profil", __LINE__, "null", 1, sizeof(Profil_Cache_Entry)));
    if (!entry)
        Stop_Out_Of_Memory();
    return entry;
}
} // namespace

int Profil_Shape_Letter(int shape_code)
{
    return shape_code >= 0 && shape_code <= 9 ? SHAPE_LETTERS[shape_code] : 0;
}

int Profil_Read_Data_Record(FILE *stream, Profil_Cache_Entry *entry)
{
    if (!entry)
        return 0;
    _Clear_Record(entry);
    unsigned char bytes[PROFIL_RECORD_BYTES];
    // A record is read whole or not at all: a record that ends early is the
    // end of the data, never a record with whatever the buffer held.
    if (!stream || std::fread(bytes, 1, 5, stream) != 5 ||
        std::fread(bytes + 5, 1, PROFIL_NAME_AREA, stream) != size_t(PROFIL_NAME_AREA) ||
        std::fread(bytes + 44, 1, 4 * PROFIL_VALUE_COUNT, stream) != size_t(4 * PROFIL_VALUE_COUNT))
        return 0;
    const int type = bytes[0];
    if (type < 160)
        entry->letter = Profil_Shape_Letter(type >> 4);
    entry->series = bytes[3];
    entry->flag7 = (bytes[4] >> 7) & 1;
    entry->flag6 = (bytes[4] >> 6) & 1;
    entry->flag35 = (bytes[4] >> 3) & 7;
    entry->flag02 = bytes[4] & 7;
    const int l1 = bytes[1], l2 = bytes[2];
    if (l1 + l2 > PROFIL_NAME_AREA) {
        // A damaged length would reach past the name area: no record.
        entry->letter = 0;
        entry->series = 0;
        return -1;
    }
    char *names = reinterpret_cast<char *>(bytes + 5);
    for (int i = 0; i < l1 + l2; ++i)
        names[i] = static_cast<char>(bytes[5 + i] ^ _Scramble_Byte(i, type & 0x0F));
    if (l2 > 0)
        entry->second_name = _Copy_Name(names + l1, l2);
    if (l1 > 0)
        entry->first_name = _Copy_Name(names, l1);
    for (int i = 0; i < PROFIL_VALUE_COUNT; ++i)
        entry->v[i] = Profil_Float_LE(bytes + 44 + 4 * i);
    entry->v[12] *= 0.1f;
    entry->v[13] *= 0.1f;
    if (entry->letter == 'Z')
        entry->v[1] = 2.0f * entry->v[1] - entry->v[2];
    return 1;
}

int Profil_Write_Data_Record(FILE *stream, int shape_code, int series, int flags,
                             const char *first_name, const char *second_name, const float *v)
{
    const size_t l1 = first_name ? std::strlen(first_name) : 0;
    const size_t l2 = second_name ? std::strlen(second_name) : 0;
    if (!stream || l1 + l2 > size_t(PROFIL_NAME_AREA) || shape_code < 0 || shape_code > 15)
        return 0;
    unsigned char bytes[PROFIL_RECORD_BYTES] = {};
    const int key = _Scramble_Key(int(l1), int(l2));
    bytes[0] = static_cast<unsigned char>(shape_code << 4 | key);
    bytes[1] = static_cast<unsigned char>(l1);
    bytes[2] = static_cast<unsigned char>(l2);
    bytes[3] = static_cast<unsigned char>(series);
    bytes[4] = static_cast<unsigned char>(flags);
    if (l1)
        std::memcpy(bytes + 5, first_name, l1);
    if (l2)
        std::memcpy(bytes + 5 + l1, second_name, l2);
    for (size_t i = 0; i < l1 + l2; ++i)
        bytes[5 + i] ^= _Scramble_Byte(int(i), key);
    for (int i = 0; i < PROFIL_VALUE_COUNT; ++i) {
        float value = v ? v[i] : 0.0f;
        if (i == 12 || i == 13)
            value *= 10.0f;
        Profil_Put_Float_LE(bytes + 44 + 4 * i, value);
    }
    return std::fwrite(bytes, 1, sizeof bytes, stream) == sizeof bytes ? 1 : 0;
}

void Profil_Free_Entry(Profil_Cache_Entry *entry)
{
    if (!entry)
        return;
    _Release_Names(entry);
    Mem_Free("didivaze/profil", __LINE__, "null", entry);
}

Profil_Cache_Entry *Profil_Find_In_Database(const char *name)
{
    if (!name)
        return nullptr;
    char path[PATH_NAME_MAX + 1];
    const char *data = ORVGetEnv("DATA");
    if (!data || !Path_Join(path, sizeof path, data, "ProfilData.bin"))
        return nullptr;
    FILE *stream = std::fopen(path, "rb");
    if (!stream)
        return nullptr;
    Profil_Cache_Entry *entry = _New_Entry();
    // Only whole records count: a file whose size is not a multiple of the
    // record size is searched in its whole records.
    long count = 0;
    if (std::fseek(stream, 0, SEEK_END) == 0) {
        const long size = std::ftell(stream);
        count = size > 0 ? size / PROFIL_RECORD_BYTES : 0;
    }
    if (count > 0) {
        if (_Read_At(stream, 0, entry) == 1 && _Same_Name(entry->first_name, name))
            goto found;
        if (_Read_At(stream, count - 1, entry) == 1 && _Same_Name(entry->first_name, name))
            goto found;
        long low = 0, high = count - 1, previous = 0, probe = (count - 1) / 2;
        while (probe != previous) {
            if (_Read_At(stream, probe, entry) != 1)
                break; // a damaged record: the pass below looks at every record
            const int order = strcasecmp(entry->first_name ? entry->first_name : "", name);
            if (order == 0)
                goto found;
            if (order < 0)
                low = probe;
            else
                high = probe;
            previous = probe;
            probe = (low + high) / 2;
        }
        _Release_Names(entry);
        std::fseek(stream, 0, SEEK_SET);
        for (;;) {
            _Release_Names(entry);
            const int read = Profil_Read_Data_Record(stream, entry);
            if (read == 0)
                break;
            if (read == 1 && _Same_Name(entry->second_name, name))
                goto found;
        }
    }
    std::fclose(stream);
    Profil_Free_Entry(entry);
    return nullptr;
found:
    std::fclose(stream);
    entry->next = nullptr;
    return entry;
}

Profil_Cache_Entry *Profil_Get_Cached(const char *name)
{
    if (!name)
        return nullptr;
    for (Profil_Cache_Entry *e = PROFIL_CACHE.head; e; e = e->next)
        if (_Same_Name(e->first_name, name) || _Same_Name(e->second_name, name))
            return e;
    Profil_Cache_Entry *entry = Profil_Find_In_Database(name);
    if (!entry)
        return nullptr;
    if (PROFIL_CACHE.tail)
        PROFIL_CACHE.tail->next = entry;
    else
        PROFIL_CACHE.head = entry;
    PROFIL_CACHE.tail = entry;
    return entry;
}

int Profil_Copy_Record(const char *name, Profil_Record *record)
{
    Profil_Cache_Entry *entry = Profil_Get_Cached(name);
    if (!entry || !record)
        return 0;
    record->letter = static_cast<char>(entry->letter);
    for (int i = 0; i <= 8; ++i)
        record->v[i] = entry->v[i];
    for (int i = 10; i <= 27; ++i)
        record->v[i - 1] = entry->v[i];
    // The record's name holds 18 characters; a longer second name is cut.
    std::snprintf(record->name, sizeof record->name, "%s",
                  entry->second_name ? entry->second_name : "neues Profil   ");
    return 1;
}

void Profil_Clear_Cache()
{
    Profil_Cache_Entry *e = PROFIL_CACHE.head;
    while (e) {
        Profil_Cache_Entry *next = e->next;
        Profil_Free_Entry(e);
        e = next;
    }
    PROFIL_CACHE = {nullptr, nullptr};
}
