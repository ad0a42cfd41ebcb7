// util_alloc.cpp - counted allocation of the general tools (see
// util_alloc.h).
#include "itools/util_alloc.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/mem_alloc.h"
#include "kits/message/msg_print.h"

int UTIL_ALLOC_RESERVE = 0;

namespace {
int UTIL_BLOCK_COUNT = 0; // live blocks of these routines

// Total bytes of a request: size plus the reserve, 0 when not positive.
size_t _Total_Bytes(long long size)
{
    long long total = size + (UTIL_ALLOC_RESERVE > 0 ? UTIL_ALLOC_RESERVE : 0);
    return total > 0 ? static_cast<size_t>(total) : 0;
}

[[noreturn]] void _Out_Of_Memory()
{
    Msg_Print("Speicher nicht aussreichend!");
    std::fflush(nullptr);
    std::_Exit(0);
}
} // namespace

int Util_Alloc_Count()
{
    return UTIL_BLOCK_COUNT;
}

void Util_Reset_Alloc_Count()
{
    UTIL_BLOCK_COUNT = 0;
}

int Util_Set_Alloc_Reserve(int n)
{
    UTIL_ALLOC_RESERVE = n > 0 ? n : 0;
    return UTIL_ALLOC_RESERVE;
}

void *Util_Check_Alloc(void *p)
{
    if (!p)
        _Out_Of_Memory();
    return p;
}

void *Util_Calloc(int size)
{
    return Util_Realloc(nullptr, size, 1);
}

double **Util_Alloc_Matrix(double **p, int rows, int cols)
{
    if (rows < 1 || cols < 1)
        return nullptr;
    // The row pointers, padded so that the doubles behind them are aligned.
    const long long align = static_cast<long long>(alignof(double));
    long long pointers = static_cast<long long>(rows) * static_cast<long long>(sizeof(double *));
    pointers = (pointers + align - 1) / align * align;
    const long long cells = static_cast<long long>(rows) * cols;
    if (cells > (INT_MAX - pointers) / static_cast<long long>(sizeof(double)))
        _Out_Of_Memory(); // more than a size in int can ask for
    const long long bytes = pointers + cells * static_cast<long long>(sizeof(double));
    auto *block = static_cast<double **>(Util_Realloc(p, static_cast<int>(bytes), 1));
    double *first = reinterpret_cast<double *>(reinterpret_cast<char *>(block) + pointers);
    for (int i = 0; i < rows; ++i)
        block[i] = first + static_cast<long long>(i) * cols;
    return block;
}

char *Util_Strdup(const char *text)
{
    if (!text)
        return nullptr;
    char *copy = Mem_Strdup("itools/utilx", __LINE__, "null", text);
    if (copy)
        ++UTIL_BLOCK_COUNT;
    return copy;
}

void *Util_Realloc(void *p, int size, int zero)
{
    size_t total = _Total_Bytes(size);
    if (total == 0)
        return nullptr;
    void *block = Mem_Realloc("itools/utilx", __LINE__, "null", p, total);
    if (!block)
        _Out_Of_Memory();
    if (!p)
        ++UTIL_BLOCK_COUNT;
    if (zero)
        std::memset(block, 0, total);
    return block;
}

void Util_Free(void **p)
{
    if (!p || !*p)
        return;
    Mem_Free("itools/utilx", __LINE__, "null", *p);
    --UTIL_BLOCK_COUNT;
    *p = nullptr;
}

void Util_Copy_Doubles(int n, double **p, const double *source)
{
    if (!p)
        return;
    long long bytes = n > 0 ? static_cast<long long>(n) * static_cast<long long>(sizeof(double)) : 0;
    if (bytes > INT_MAX) // more than a size in int can ask for
        _Out_Of_Memory();
    void *block = Util_Realloc(*p, static_cast<int>(bytes), 0);
    if (!block) {
        // Nothing to hold: release an earlier block rather than lose it.
        Util_Free(p);
        return;
    }
    *p = static_cast<double *>(block);
    if (n > 0 && source)
        std::memcpy(*p, source, static_cast<size_t>(bytes));
}
