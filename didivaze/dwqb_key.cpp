// dwqb_key.cpp - comparison, copy and release of the profile key.
#include "didivaze/dwqb_key.h"

#include <cstring>

#include "frame/mem_alloc.h"

// Compares, copies and frees a key made of a flat leading block and an attached buffer; capacity
// and pointer lie behind the compared bytes, so equal contents in different buffers compare equal.
int Dwqb_Compare_Key(const Dwqb_Profile_Key *a, const Dwqb_Profile_Key *b)
{
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    int c = std::memcmp(a, b, DWQB_KEY_DATA_BYTES);
    if (c != 0)
        return c;
    // The lengths are equal here, being part of the bytes just compared, so a's length serves for
    // both blocks.
    if (a->length <= 0)
        return 0;
    if (!a->data || !b->data)
        return (a->data ? 1 : 0) - (b->data ? 1 : 0);
    return std::memcmp(a->data, b->data, static_cast<size_t>(a->length));
}

int Dwqb_Copy_Key(Dwqb_Profile_Key *dst, const Dwqb_Profile_Key *src)
{
    if (!dst || !src)
        return 0;
    if (dst == src)
        return 1;
    // Stops before capacity and data, so dst keeps its own buffer and the growth test below sees
    // its real size.
    std::memcpy(dst, src, DWQB_KEY_DATA_BYTES);
    if (dst->length > 0 && dst->length > dst->capacity) {
        void *grown = Mem_Realloc("dwqb", __LINE__, "null", dst->data, static_cast<size_t>(dst->length));
        if (!grown) {
            // The new length is already copied in; resetting it keeps the key from claiming more
            // bytes than its old block holds.
            dst->length = 0;
            return 0;
        }
        dst->data = static_cast<unsigned char *>(grown);
        dst->capacity = dst->length;
    }
    if (dst->length > 0) {
        if (src->data)
            std::memcpy(dst->data, src->data, static_cast<size_t>(dst->length));
        else
            std::memset(dst->data, 0, static_cast<size_t>(dst->length));
    }
    return 1;
}

void Dwqb_Free_Key(Dwqb_Profile_Key *key)
{
    if (!key || !key->data)
        return;
    Mem_Free("dwqb", __LINE__, "null", key->data);
    key->data = nullptr; // no second release of the same block
    key->capacity = 0;
}
