// profil_values.cpp - profile values by name, shape classes and shear areas
// (see profil_values.h).
#include "didivaze/profil_values.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "didivaze/profil_legacy.h"
#include "didivaze/profil_manager.h"
#include "itools/text_utils.h"
#include "orvlib/orvparam_scan.h"
#include "platform/desktop/path.h"

// Finds the values of a profile by name, and derives its shape class and shear areas. A lookup
// tries the last success kept in PROFIL_LAST_VALUES first, then either the profile manager or,
// without one, the file PROFIL in the directory named by the environment variable DATA. A success
// from either source replaces the remembered result, and a failure clears its name. The shape
// class prefers the database entry's letter over the name, while the shear areas are worked out
// from an entry alone.
Profil_Last_Values PROFIL_LAST_VALUES = {};

namespace {
void _Not_Found(float *values, char *type)
{
    for (int i = 0; i < PROFIL_VALUES; ++i)
        values[i] = 0.0f;
    std::strcpy(type, "ERR");
}

// Takes capital letters only. An unknown letter gives -1, not PROFIL_CLASS_NONE, so that
// Profil_Shape_Class can go on to judge by the name.
int _Class_Of_Letter(int letter)
{
    switch (letter) {
    case 'D': return PROFIL_CLASS_I;
    case 'T': return PROFIL_CLASS_TEE;
    case 'U': return PROFIL_CLASS_CHANNEL;
    case 'R': return PROFIL_CLASS_RHS;
    case 'L': return PROFIL_CLASS_ANGLE;
    case 'Z': return PROFIL_CLASS_ZED;
    case 'K': return PROFIL_CLASS_CHS;
    case 'F': return PROFIL_CLASS_FLAT;
    case 'O': return PROFIL_CLASS_ROUND;
    default: return -1;
    }
}

bool _In(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
} // namespace

// Closes the gaps in the entry's numbering: v[9] and v[28] are dropped, so v[10] lands in
// values[9], v[27] in values[26] and v[29] in values[27]. Places 28 and 34 are set to 0.
void Profil_Values_From_Entry(const Profil_Cache_Entry *e, float *values)
{
    for (int i = 0; i <= 8; ++i)
        values[i] = e->v[i];
    for (int i = 10; i <= 27; ++i)
        values[i - 1] = e->v[i];
    // Negative numbers in these places, taken from v[25] to v[27], become 0; the earlier places
    // keep their sign.
    for (int i = 24; i <= 26; ++i)
        values[i] = std::max(values[i], 0.0f);
    values[27] = std::max(e->v[29], 0.0f);
    values[28] = 0.0f;
    for (int i = 30; i <= 34; ++i)
        values[i - 1] = std::max(e->v[i], 0.0f);
    values[34] = 0.0f;
}

int Profil_Get_Values(const char *name, float *values, char *type)
{
    char wanted[37] = "";
    Fit_String_Width(name, wanted, sizeof wanted, TRIM_LEADING | TRIM_TRAILING);
    // The first test matters for a blank name: without it, an empty wanted would match the empty
    // name that means nothing is remembered.
    if (PROFIL_LAST_VALUES.name[0] && std::strcmp(wanted, PROFIL_LAST_VALUES.name) == 0) {
        std::memcpy(values, PROFIL_LAST_VALUES.values.v, sizeof PROFIL_LAST_VALUES.values.v);
        // Five bytes take the terminating zero along; it is there because the stored type is
        // cleared before its four characters are copied in.
        std::memcpy(type, PROFIL_LAST_VALUES.values.type, 5);
        return PROFIL_LAST_VALUES.result;
    }
    int result;
    if (Profil_Has_Profile_Manager()) {
        const Profil_Cache_Entry *entry = Profil_Get_Cached(wanted);
        // With a profile manager its answer is final: a miss does not go on to the legacy file.
        if (!entry) {
            _Not_Found(values, type);
            PROFIL_LAST_VALUES.name[0] = 0;
            return 0;
        }
        Profil_Values_From_Entry(entry, values);
        std::strcpy(type, "0   ");
        result = PROFIL_FROM_DATABASE;
    } else {
        const char *data = std::getenv("DATA");
        char path[PATH_NAME_MAX + 1];
        // An unset or empty DATA, a path that cannot be joined and a file that does not open all
        // leave stream null and end as not found.
        FILE *stream = data && *data && Path_Join(path, sizeof path, data, "PROFIL") ? std::fopen(path, "rb") : nullptr;
        if (!stream) {
            _Not_Found(values, type);
            PROFIL_LAST_VALUES.name[0] = 0;
            return 0;
        }
        // The file's own record count: the shipped file holds 2364 records,
        // but a shorter or longer one is searched in its whole records.
        result = Profil_Read_Legacy_Record(wanted, stream, Profil_Legacy_Record_Count(stream), values, type);
        std::fclose(stream);
        // A result below 1 goes back to the caller unchanged, and nothing is remembered.
        if (result < 1) {
            PROFIL_LAST_VALUES.name[0] = 0;
            return result;
        }
    }
    // The trimmed name is stored, not the caller's text, so a later call with other surrounding
    // blanks still matches.
    Copy_Text_Bounded(PROFIL_LAST_VALUES.name, sizeof PROFIL_LAST_VALUES.name, wanted);
    std::memcpy(PROFIL_LAST_VALUES.values.v, values, sizeof PROFIL_LAST_VALUES.values.v);
    std::memset(PROFIL_LAST_VALUES.values.type, 0, sizeof PROFIL_LAST_VALUES.values.type);
    std::memcpy(PROFIL_LAST_VALUES.values.type, type, 4);
    PROFIL_LAST_VALUES.result = result;
    return result;
}

int Profil_Shape_Class(const char *name)
{
    if (!name)
        return PROFIL_CLASS_NONE;
    char wanted[36] = "";
    Fit_String_Width(name, wanted, sizeof wanted, TRIM_LEADING | TRIM_TRAILING);
    if (Profil_Has_Profile_Manager()) {
        if (const Profil_Cache_Entry *entry = Profil_Get_Cached(wanted)) {
            const int cls = _Class_Of_Letter(entry->letter);
            // An entry with an unknown letter, like a profile the manager does not know, falls
            // through to the name.
            if (cls >= 0)
                return cls;
        }
    }
    const int first = std::toupper(static_cast<unsigned char>(wanted[0]));
    // The second character only decides names beginning with Q or R: "QRO" and "RRO" give
    // PROFIL_CLASS_RHS, "RO" gives PROFIL_CLASS_CHS. PROFIL_CLASS_ROUND can come only from the
    // database letter.
    const int second = wanted[0] ? std::toupper(static_cast<unsigned char>(wanted[1])) : 0;
    switch (first) {
    case '1': case 'T': case 171: // 171: the half sign of code page 850 (half I sections)
        return PROFIL_CLASS_TEE;
    case 'C': case 'U':
        return PROFIL_CLASS_CHANNEL;
    case 'D': case 'H': case 'I': case 'S': case 'W':
        return PROFIL_CLASS_I;
    case 'F':
        return PROFIL_CLASS_FLAT;
    case 'L':
        return PROFIL_CLASS_ANGLE;
    case 'M':
        return PROFIL_CLASS_RHS;
    case 'Q':
        return second == 'R' ? PROFIL_CLASS_RHS : PROFIL_CLASS_NONE;
    case 'R':
        return second == 'R' ? PROFIL_CLASS_RHS : PROFIL_CLASS_CHS;
    case 'Z':
        return PROFIL_CLASS_ZED;
    default:
        return PROFIL_CLASS_NONE;
    }
}

// Picks the formulas by series code; each code stands in one list only, so the order of the
// branches does not matter. Each output pointer may be null.
int Profil_Shear_Areas(const Profil_Cache_Entry *entry, double *A_w, double *A_vy, double *A_vz)
{
    double w = 0.0, y = 0.0, z = 0.0;
    int covered = 0;
    if (entry) {
        const int c = entry->series;
        const double h = entry->v[0], b = entry->v[1], t_w = entry->v[2], t_f = entry->v[3];
        const double A = entry->v[4], r = entry->v[26];
        covered = 1;
        if (_In(c, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 35, 36, 37, 38, 39, 40, 45, 46, 47, 53, 58})) {
            // Rolled I and H sections, load parallel to the web.
            w = t_w * (h - 2 * t_f);
            y = 2 * b * t_f;
            // With h 300, b 150, t_w 7, t_f 10, r 15 and A 5200: w = 7 * 280 = 1960, y = 3000 and
            // z = 5200 - 3000 + 37 * 10 = 2570.
            z = A - 2 * b * t_f + (t_w + 2 * r) * t_f;
        } else if (_In(c, {15, 16, 17, 18, 34, 54, 55, 59})) {
            // Rolled channel sections.
            w = t_w * (h - 2 * t_f);
            y = 2 * b * t_f;
            // A channel's web has a fillet on one side only, hence r once instead of twice.
            z = A - 2 * b * t_f + (t_w + r) * t_f;
        } else if (_In(c, {19, 20, 21, 22, 23, 48, 49, 50})) {
            // Rolled T sections.
            w = t_w * (h - t_f);
            y = b * t_f;
            // There is a single flange, so its area comes off once and only half its thickness
            // counts beside the web.
            z = A - b * t_f + (t_w + 2 * r) * t_f / 2;
        } else if (_In(c, {24, 25, 41, 44})) {
            // Circular hollow sections: 2 A / pi.
            y = z = A * 0.6366197723677421427;
        } else if (_In(c, {26, 27, 28, 29, 31, 42, 43})) {
            // Rectangular hollow sections of uniform thickness.
            y = b + h != 0.0 ? A * b / (b + h) : 0.0;
            // The area is shared in the ratio of the sides: A 3000, b 100 and h 200 give y = 1000
            // and z = 2000. The test avoids dividing by zero when both sides are 0.
            z = b + h != 0.0 ? A * h / (b + h) : 0.0;
        } else if (_In(c, {32, 33, 51, 52, 60})) {
            // Each direction gets its full side times v[3]; A_w stays 0, as for the hollow
            // sections.
            y = t_f * b;
            z = t_f * h;
        } else if (!_In(c, {30, 56, 57})) {
            // Series 30, 56 and 57 do not come here: they count as covered although all three
            // areas stay 0, so a result of 1 does not promise areas above 0.
            covered = 0;
        }
    }
    if (A_w)
        *A_w = w;
    if (A_vy)
        *A_vy = y;
    if (A_vz)
        *A_vz = z;
    return covered;
}
