#pragma once

// Counts the program's heap allocations, so that a benchmark can show a call allocates nothing,
// and the bytes they hold, so that a long run can show what it keeps. Include it in one file of a
// benchmark program only: it replaces the global operator new.
#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<std::uint64_t> HeapAllocations{0};
// What the allocations through operator new hold now, as the allocator sizes them.
inline std::atomic<std::int64_t> HeapBytes{0};

inline double HeapMegabytes() {
    return static_cast<double>(HeapBytes.load(std::memory_order_relaxed)) / (1024.0 * 1024.0);
}

}  // namespace bench

void* operator new(std::size_t size) {
    bench::HeapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        bench::HeapBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(memory)),
                                   std::memory_order_relaxed);
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    if (memory != nullptr) {
        bench::HeapBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(memory)),
                                   std::memory_order_relaxed);
    }
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    operator delete(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    operator delete(memory);
}
