#pragma once
// Counts heap allocations made through operator new, for checks that a path allocates nothing.
// Including this header in one source file of a program replaces the global operator new and
// delete of that program.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace velograph::test {
inline std::atomic<std::size_t> allocations{0};
} // namespace velograph::test

void* operator new(std::size_t size)
{
    velograph::test::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
