// util_alloc.h - allocation of the general tools: blocks that end the
// program when memory runs out and are counted while they live.
//
// The tool-library kits hand out their allocated results through these
// routines; the caller releases such a result with Util_Free. Every block
// goes through the allocation wrappers (frame/mem_alloc.h) with the source
// name "itools/utilx". When memory runs out the text "Speicher nicht
// aussreichend!" goes to the message printer and the program ends with exit
// code 0: a caller never sees a failed allocation.
#pragma once

// Bytes added to every allocation of these routines (at least 0; 0 at
// start).
extern int UTIL_ALLOC_RESERVE;

// Number of blocks the routines below made that Util_Free has not yet
// released.
int Util_Alloc_Count();

// Reallocates p (null: a new block, counted) to size + UTIL_ALLOC_RESERVE
// bytes and returns it; with zero != 0 the whole block is cleared. A total of
// 0 bytes or less returns null without touching p (p stays allocated).
void *Util_Realloc(void *p, int size, int zero);

// Frees *p when it is not null, counts one block less and sets *p to null. A
// null p or *p does nothing. The template takes the address of a pointer of
// any type (Util_Free(&x)).
void Util_Free(void **p);
template <typename T> inline void Util_Free(T **p)
{
    if (!p)
        return;
    void *block = *p;
    Util_Free(&block);
    *p = nullptr;
}

// Reallocates *p to n doubles (under the rules of Util_Realloc) and copies n
// doubles from source. With n <= 0 nothing is copied and *p becomes a block of
// UTIL_ALLOC_RESERVE bytes, or null (an earlier block is then released).
void Util_Copy_Doubles(int n, double **p, const double *source);
