// profil_registry.cpp - the profile registry and the by-reference entry
// points (see profil_registry.h).
#include "didivaze/profil_registry.h"

#include <cstring>
#include <string>

#include "didivaze/profil_manager.h"
#include "frame/mem_alloc.h"
#include "itools/text_utils.h"
#include "orvlib/orvparam_scan.h"

// Keeps a process-wide table of profiles looked up once by name and afterwards reachable by name
// or by integer key. Registration normalises the name, searches the table and asks the profile
// database only when the name is new. The by-name and by-key readers consult the table alone, so a
// profile has to be registered before they can find it. The by-reference functions at the end
// adapt fixed-length character arguments and pointer parameters to these calls.
Profil_Registry PROFIL_REGISTRY = {nullptr, 0, 0};

namespace {
// The result points into the array, which a later registration may move when it grows, so it must
// not be kept across one.
Profil_Registry_Entry *_Find(const char *normalised)
{
    for (int i = 0; i < PROFIL_REGISTRY.count; ++i)
        if (std::strcmp(PROFIL_REGISTRY.entries[i].name, normalised) == 0)
            return &PROFIL_REGISTRY.entries[i];
    return nullptr;
}

// Inverts the key formula of Profil_Register: PROFIL_KEY_BASE + 1 gives index 0, and keys outside
// the filled entries give null.
Profil_Registry_Entry *_By_Key(int key)
{
    const int index = key - PROFIL_KEY_BASE - 1;
    return index >= 0 && index < PROFIL_REGISTRY.count ? &PROFIL_REGISTRY.entries[index] : nullptr;
}

// Positions past PROFIL_VALUES, and all n positions when e is null, are set to zero, so the
// caller's array holds no stale values.
void _Copy_Values(const Profil_Registry_Entry *e, float *values, int n, int *cls)
{
    for (int i = 0; values && i < n; ++i)
        values[i] = e && i < PROFIL_VALUES ? e->v[i] : 0.0f;
    if (cls)
        *cls = e ? e->shape_class : 0;
}

// A fixed-length character argument as a text of at most 35 characters.
std::string _Fixed_Name(const char *name, int length)
{
    if (!name || length <= 0)
        return std::string();
    size_t n = 0;
    while (n < size_t(length) && n < 35 && name[n])
        ++n;
    return std::string(name, n);
}
} // namespace

int Profil_Register(const char *name)
{
    char wanted[36] = "";
    Fit_String_Width(name, wanted, sizeof wanted, TRIM_LEADING | TRIM_TRAILING);
    if (const Profil_Registry_Entry *e = _Find(wanted))
        return e->key;
    if (PROFIL_REGISTRY.count >= PROFIL_REGISTRY.capacity) {
        const int capacity = PROFIL_REGISTRY.count + 10;
        void *grown = Mem_Realloc("didivaze/profil", 182, "null", PROFIL_REGISTRY.entries,
                                  size_t(capacity) * sizeof(Profil_Registry_Entry));
        // On failure the old array and capacity stay in place, so existing keys keep working.
        if (!grown)
            return 0;
        PROFIL_REGISTRY.entries = static_cast<Profil_Registry_Entry *>(grown);
        PROFIL_REGISTRY.capacity = capacity;
    }
    Profil_Registry_Entry &e = PROFIL_REGISTRY.entries[PROFIL_REGISTRY.count];
    char type[8];
    // The new slot is filled before the count is raised; a failed lookup leaves it outside the
    // table and the next registration reuses it.
    if (Profil_Get_Values(wanted, e.v, type) <= 0)
        return 0;
    Copy_Text_Bounded(e.name, sizeof e.name, wanted);
    e.shape_class = Profil_Shape_Class(wanted);
    e.key = PROFIL_KEY_BASE + PROFIL_REGISTRY.count + 1;
    PROFIL_REGISTRY.count += 1;
    return e.key;
}

int Profil_Values_By_Name(const char *name, float *values, int n, int *cls)
{
    char wanted[36] = "";
    Fit_String_Width(name, wanted, sizeof wanted, TRIM_LEADING | TRIM_TRAILING);
    const Profil_Registry_Entry *e = _Find(wanted);
    _Copy_Values(e, values, n, cls);
    return e ? e->key : 0;
}

int Profil_Values_By_Key(int key, char *name, int capacity, float *values, int n, int *cls)
{
    const Profil_Registry_Entry *e = _By_Key(key);
    if (name && capacity > 0)
        Copy_Text_Bounded(name, size_t(capacity), e ? e->name : "");
    _Copy_Values(e, values, n, cls);
    return e ? e->key : 0;
}

// Keys handed out earlier lose their meaning here, since numbering restarts at PROFIL_KEY_BASE +
// 1.
void Profil_Clear_Registry()
{
    Mem_Free("didivaze/profil", __LINE__, "null", PROFIL_REGISTRY.entries);
    PROFIL_REGISTRY = {nullptr, 0, 0};
}

void Profil_Get_Values_Ref(int *result, float *values, const char *name, int length)
{
    if (!result)
        return;
    if (Profil_Has_Profile_Manager() != 1) {
        *result = -1;
        return;
    }
    // The local buffer leaves the caller's values untouched when the lookup fails. On success
    // PROFIL_VALUES floats are copied, so values needs room for that many.
    float found[PROFIL_VALUES];
    char type[8];
    *result = Profil_Get_Values(_Fixed_Name(name, length).c_str(), found, type);
    if (*result > 0 && values)
        std::memcpy(values, found, sizeof found);
}

void Profil_Register_Ref(int *key, const char *name, int length)
{
    if (key)
        *key = Profil_Register(_Fixed_Name(name, length).c_str());
}

void Profil_Values_By_Name_Ref(int *key, float *values, const int *count, int *cls, const char *name,
                               int length)
{
    const int k = Profil_Values_By_Name(_Fixed_Name(name, length).c_str(), values, count ? *count : 0, cls);
    if (key)
        *key = k;
}

void Profil_Values_By_Key_Ref(int *key_out, const int *key, float *values, const int *count, int *cls,
                              char *name, int length)
{
    char text[36] = "";
    const int k = Profil_Values_By_Key(key ? *key : 0, text, sizeof text, values, count ? *count : 0, cls);
    if (name && length > 0) {
        const size_t n = std::strlen(text);
        // Pads with blanks and writes no terminator: a 7-character name in a field of length 10 is
        // followed by 3 blanks, and an unknown key gives a blank field.
        for (int i = 0; i < length; ++i)
            name[i] = size_t(i) < n ? text[i] : ' ';
    }
    if (key_out)
        *key_out = k;
}
