// profil_registry.h - integer keys for profile names: a profile registered
// once keeps its values, shape class and key for the whole process; and the
// by-reference entry points of the profile values (every argument by
// address, a name as a fixed-length character argument whose length comes
// last; at most 35 of its characters are used).
#pragma once

#include <cstdint>

#include "didivaze/profil_values.h"

// Keys are PROFIL_KEY_BASE + position + 1.
inline constexpr int PROFIL_KEY_BASE = 131072;

struct Profil_Registry_Entry {
    int32_t key;
    int32_t shape_class;
    char name[36];
    float v[PROFIL_VALUES];
};

struct Profil_Registry {
    Profil_Registry_Entry *entries;
    int count;
    int capacity;
};
extern Profil_Registry PROFIL_REGISTRY;

// Key of the profile (name without surrounding blanks, at most 35
// characters, compared exactly): registered on its first request. 0 when the
// profile is not found or memory runs out (nothing is added then).
int Profil_Register(const char *name);

// Values of a registered profile: min(n, 35) values copied and the rest of
// the n values 0; its class when cls is not null. Answers the key, or 0 when
// the name is not registered (the n values and the class are then 0).
int Profil_Values_By_Name(const char *name, float *values, int n, int *cls);

// Name (at most capacity - 1 characters and a zero), values and class of the
// key; answers the key, or 0 for a key not handed out (outputs 0 / empty).
int Profil_Values_By_Key(int key, char *name, int capacity, float *values, int n, int *cls);

// Empties the registry and releases its array (tests; keys handed out
// before are invalid afterwards).
void Profil_Clear_Registry();

// By-reference forms.
// result: Profil_Get_Values when the profile manager is used (values only
// when above 0), else -1.
void Profil_Get_Values_Ref(int *result, float *values, const char *name, int length);
void Profil_Register_Ref(int *key, const char *name, int length);
void Profil_Values_By_Name_Ref(int *key, float *values, const int *count, int *cls, const char *name,
                               int length);
// The name is returned padded with blanks to `length` characters (no zero).
void Profil_Values_By_Key_Ref(int *key_out, const int *key, float *values, const int *count, int *cls,
                              char *name, int length);
