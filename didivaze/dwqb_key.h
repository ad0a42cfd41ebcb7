// dwqb_key.h - the key by which the profile loader recognises the profile
// already held by the thin-walled model, with its comparison, copy and
// release.
//
// The key data (everything up to and including `length`) are compared as raw
// memory; the record therefore has no implicit padding, and a key must start
// value-initialised (Dwqb_Profile_Key key{}) so that the filler bytes are 0.
#pragma once

#include <cstddef>
#include <cstdint>

struct Dwqb_Profile_Key {
    int32_t kind;          // the loader's kind of source
    int32_t table_flag;
    int32_t transform_flag;
    float values[36];      // profile values
    int32_t filler0;       // keeps the doubles aligned; always 0
    double transform[3];   // shift y, shift z, angle
    char name[36];         // profile name
    char mirror;           // mirror character
    char filler1[3];       // always 0
    int32_t length;        // bytes of the attached data block
    int32_t capacity;      // bytes the block can hold
    unsigned char *data;   // attached data block (Mem_Realloc), or null
};

// Bytes of the key data: everything up to and including the length.
constexpr size_t DWQB_KEY_DATA_BYTES = offsetof(Dwqb_Profile_Key, length) + sizeof(int32_t);
static_assert(offsetof(Dwqb_Profile_Key, transform) % alignof(double) == 0);
static_assert(offsetof(Dwqb_Profile_Key, length) == offsetof(Dwqb_Profile_Key, mirror) + 4);

// Orders like a byte comparison: a null key before a non-null one (both
// null: 0); then the key data byte by byte in storage order; equal data with
// a length of 0 or less: 0; otherwise the attached blocks over that length,
// a null block before a non-null one. Result < 0, 0 or > 0.
int Dwqb_Compare_Key(const Dwqb_Profile_Key *a, const Dwqb_Profile_Key *b);

// Copies the key data of src into dst and its attached block, growing dst's
// block to exactly the length when its capacity is smaller (a null source
// block gives a zeroed copy). Result: 1; 0 when either key is null, or when
// the growth fails (dst's length is then 0 and its old block stays valid).
int Dwqb_Copy_Key(Dwqb_Profile_Key *dst, const Dwqb_Profile_Key *src);

// Releases the attached block of the key (when both exist); the key is only
// filled anew afterwards.
void Dwqb_Free_Key(Dwqb_Profile_Key *key);
