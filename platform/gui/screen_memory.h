// screen_memory.h - storage of the screen's picture (internal to
// platform/gui).
//
// The picture is 5 MB, written whole when it is first used. In 4 kB pages
// that is some 1 300 page faults, which cost a fresh process 10 to 20 ms on
// a virtual machine; in 2 MB pages (where the system gives them on request,
// madvise) it is three.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

template <class T> struct Screen_Memory_Allocator {
    using value_type = T;
    static constexpr size_t HUGE_PAGE = size_t(2) << 20;

    Screen_Memory_Allocator() = default;
    template <class U> Screen_Memory_Allocator(const Screen_Memory_Allocator<U> &) {}

    T *allocate(size_t n)
    {
        if (n > size_t(-1) / sizeof(T) - HUGE_PAGE)
            throw std::bad_alloc();
        // Whole huge pages, aligned to one.
        const size_t bytes = (n * sizeof(T) + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
        void *p = std::aligned_alloc(HUGE_PAGE, bytes);
        if (!p)
            throw std::bad_alloc();
        madvise(p, bytes, MADV_HUGEPAGE); // a request: without it, small pages
        return static_cast<T *>(p);
    }
    void deallocate(T *p, size_t) { std::free(p); }

    template <class U> bool operator==(const Screen_Memory_Allocator<U> &) const { return true; }
};
