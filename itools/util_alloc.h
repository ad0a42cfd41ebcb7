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
// released (one per block, also for a matrix or a copy of doubles).
int Util_Alloc_Count();
// Sets that number to 0.
void Util_Reset_Alloc_Count();

// Sets UTIL_ALLOC_RESERVE to n (a negative n to 0) and returns it.
int Util_Set_Alloc_Reserve(int n);

// Returns p; a null p ends the program as on exhausted memory.
void *Util_Check_Alloc(void *p);

// Reallocates p (null: a new block, counted) to size + UTIL_ALLOC_RESERVE
// bytes and returns it; with zero != 0 the whole block is cleared. A total of
// 0 bytes or less returns null without touching p (p stays allocated).
void *Util_Realloc(void *p, int size, int zero);

// A new zero-filled block of size + UTIL_ALLOC_RESERVE bytes (counted); null
// when that total is 0 or less.
void *Util_Calloc(int size);

// One block holding a rows x cols matrix of doubles, p reallocated (null: a
// new block, counted once): rows row pointers, then, at the next multiple of
// the alignment of double, rows * cols doubles; row i points to the doubles'
// start plus i * cols. The block has rows * sizeof(double *) rounded up to
// alignof(double), plus rows * cols * sizeof(double), plus the reserve bytes,
// and is zero-filled (on a 64-bit build 2 x 3 gives 16 + 48 = 64 bytes, the
// first row 16 bytes from the start). Null, p untouched, for rows or cols
// below 1.
double **Util_Alloc_Matrix(double **p, int rows, int cols);

// A counted copy of text through the allocation wrappers; null for null, or
// when memory runs out (the program goes on). Released with Util_Free.
char *Util_Strdup(const char *text);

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
