// profil_legacy.cpp - the legacy profile file and its readers (see
// profil_legacy.h).
#include "didivaze/profil_legacy.h"

#include <strings.h>

#include <cctype>
#include <cstdint>
#include <cstring>

#include "didivaze/profil_manager.h"
#include "itools/text_utils.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"

// Looks up profiles in a file of fixed 160-byte records in two independent ways.
// Profil_Read_Legacy_Record bisects a stream the caller has opened, with the count from
// Profil_Legacy_Record_Count, and relies on the records ascending by name. Profil_Get_Record opens
// and closes the file itself and scans from the front, unless the profile database is in use. It
// answers a pointer to the one shared PROFIL_RECORD, so the next successful call overwrites what
// an earlier caller still holds.
Profil_Record PROFIL_RECORD = {};

namespace {
// Name of record r (1-based) up to its first blank, at most 15 characters;
// empty when it cannot be read.
void _Record_Name(FILE *stream, int r, char name[16])
{
    char bytes[16];
    name[0] = 0;
    // Records count from 1, so record 3 starts at byte 320. A failed seek or short read leaves the
    // name empty, which _Same never matches.
    if (std::fseek(stream, long(r - 1) * PROFIL_LEGACY_RECORD_BYTES, SEEK_SET) != 0 ||
        std::fread(bytes, 1, sizeof bytes, stream) != sizeof bytes)
        return;
    int i = 0;
    for (; i < 15 && bytes[i] != ' ' && bytes[i] != 0; ++i)
        name[i] = bytes[i];
    name[i] = 0;
}

// Order of the name against a stored name: the upper-cased character of the
// name against the stored one, position by position; a name that is a
// prefix of the other is the smaller. <0, 0, >0.
int _Order(const char *name, const char *stored)
{
    // Only the name is upper-cased, so the stored names must be in upper case for the order to
    // hold. "IPE" against "IPE80" ends at i = 3 with a = 0 and b = '8', giving -1.
    for (int i = 0;; ++i) {
        const unsigned char a = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[i])));
        const unsigned char b = static_cast<unsigned char>(stored[i]);
        if (a == 0 || b == 0)
            return a == b ? 0 : (a == 0 ? -1 : 1);
        if (a != b)
            return a < b ? -1 : 1;
    }
}

// Equality without regard to case; an empty name (or a record that could
// not be read) equals nothing.
bool _Same(const char *name, const char *stored)
{
    return name[0] && stored[0] && strcasecmp(name, stored) == 0;
}

// Values and type word of record r (1-based); false when it cannot be read.
bool _Record_Values(FILE *stream, int r, float *values, char *type)
{
    // The 144 bytes after the name: 35 floats of 4 bytes, then the type word at offset 140.
    unsigned char bytes[PROFIL_LEGACY_RECORD_BYTES - 16];
    if (std::fseek(stream, long(r - 1) * PROFIL_LEGACY_RECORD_BYTES + 16, SEEK_SET) != 0 ||
        std::fread(bytes, 1, sizeof bytes, stream) != sizeof bytes)
        return false;
    for (int i = 0; i < PROFIL_LEGACY_VALUES; ++i)
        values[i] = Profil_Float_LE(bytes + 4 * i);
    std::memcpy(type, bytes + 4 * PROFIL_LEGACY_VALUES, 4);
    type[4] = 0;
    return true;
}
} // namespace

int Profil_Legacy_Record_Count(FILE *stream)
{
    if (!stream || std::fseek(stream, 0, SEEK_END) != 0)
        return 0;
    // A trailing partial record is not counted: 1700 bytes give 10. The stream is left at its end,
    // which does not matter to the bisection because it seeks before each read.
    const long size = std::ftell(stream);
    return size > 0 ? int(size / PROFIL_LEGACY_RECORD_BYTES) : 0;
}

int Profil_Read_Legacy_Record(const char *name, FILE *stream, int count, float *values, char *type)
{
    char wanted[256] = "";
    if (name) {
        Copy_Text_Bounded(wanted, sizeof wanted, name);
        if (char *blank = std::strchr(wanted, ' '))
            *blank = 0;
    }
    int found = 0;
    if (stream && count >= 1) {
        int low = 1, high = count;
        char at_low[16], at_mid[16], at_high[16], at_q[16];
        // The bounds are inclusive and never cross, so for an absent name the range never becomes
        // empty; the pass limit is what ends the search.
        for (int pass = 0; pass < 11 && !found; ++pass) {
            const int mid = (low + high) / 2;
            _Record_Name(stream, low, at_low);
            _Record_Name(stream, high, at_high);
            _Record_Name(stream, mid, at_mid);
            if (_Same(wanted, at_low))
                found = low;
            else if (_Same(wanted, at_mid))
                found = mid;
            else if (_Same(wanted, at_high))
                found = high;
            if (found)
                break;
            if (_Order(wanted, at_mid) > 0) {
                const int q = (high + mid) / 2;
                _Record_Name(stream, q, at_q);
                // Record q is not tested for equality here. A name equal to it has order 0 and
                // makes q the new low, where the next pass finds it.
                if (!wanted[0] || _Order(wanted, at_q) < 0) {
                    low = mid;
                    high = q;
                } else {
                    low = q;
                }
            } else {
                const int q = (low + mid) / 2;
                _Record_Name(stream, q, at_q);
                if (!wanted[0] || _Order(wanted, at_q) < 0)
                    high = q;
                else
                    low = q;
            }
        }
    }
    // A record whose values cannot be read is treated like a name not found.
    if (found && values && type && _Record_Values(stream, found, values, type))
        return found;
    if (values)
        for (int i = 0; i < PROFIL_LEGACY_VALUES; ++i)
            values[i] = 0.0f;
    if (type)
        std::strcpy(type, "ERR");
    return 0;
}

int Profil_Legacy_Missing(const char *name, FILE *stream, int count, float *values, char *type)
{
    return Profil_Read_Legacy_Record(name, stream, count, values, type) <= 0 ? 1 : 0;
}

Profil_Record *Profil_Get_Record(const char *name)
{
    if (!name)
        return nullptr;
    // The database's answer is final: a name missing there is not looked up in the legacy file.
    if (PROFIL_ENABLED && Profil_Has_Profile_Manager() == 1)
        return Profil_Copy_Record(name, &PROFIL_RECORD) ? &PROFIL_RECORD : nullptr;
    char wanted[16];
    Copy_Text_Bounded(wanted, sizeof wanted, Trim_Blanks_Static(name));
    // k is the length of the prefix to compare. With k = 0 every record would match, so an empty
    // name is turned away.
    const int k = int(std::strlen(wanted));
    if (k == 0)
        return nullptr;
    for (int i = 0; i < k; ++i)
        wanted[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(wanted[i])));
    const char *data = ORVGetEnv("DATA");
    char path[PATH_NAME_MAX + 1];
    if (!data || !Path_Join(path, sizeof path, data, "PROFIL"))
        return nullptr;
    FILE *stream = std::fopen(path, "rb");
    if (!stream)
        return nullptr;
    unsigned char bytes[PROFIL_LEGACY_RECORD_BYTES];
    while (std::fread(bytes, 1, sizeof bytes, stream) == sizeof bytes) {
        bool match = true;
        // Only the first k bytes count, so "IPE1" takes whichever record starting with it comes
        // first in the file. Blanks inside the name are compared too, whereas the bisection cuts
        // the name there.
        for (int i = 0; i < k && match; ++i)
            match = std::toupper(bytes[i]) == static_cast<unsigned char>(wanted[i]);
        if (!match)
            continue;
        PROFIL_RECORD.letter = static_cast<char>(bytes[156 + 3]);
        Copy_Text_Bounded(PROFIL_RECORD.name, sizeof PROFIL_RECORD.name, Pad_Blanks_Static(wanted, 15));
        // The first 27 of the 35 values are taken, bytes 16 to 123 of the record.
        for (int i = 0; i < 27; ++i)
            PROFIL_RECORD.v[i] = Profil_Float_LE(bytes + 16 + 4 * i);
        std::fclose(stream);
        return &PROFIL_RECORD;
    }
    std::fclose(stream);
    return nullptr;
}
