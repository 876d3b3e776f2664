// Sums, products and comparisons of big numbers run many times per frame, so they must not
// touch the heap. This file replaces the global allocation functions of the core test
// program with ones that count, but only while a test has switched counting on.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/scientific_notation.h"

namespace {
// Both are atomic because operator new can be called from any thread. Constant initialisation
// makes them ready before dynamic initialisers run, and those may already allocate.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here. Asking for one byte keeps
    // the rule that operator new gives a non-null pointer or throws.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up:
    // 20 bytes at alignment 16 become (20 + 15) / 16 * 16 = 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The function is noexcept, so a bad_alloc leaving it would end the program; it is turned into
    // the null that nothrow callers test for. Going through Allocate keeps these requests in the
    // count.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) {
    return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return AllocateAligned(size, a);
}
void operator delete(void* p) noexcept {
    // Memory from malloc and from aligned_alloc is both released with free, so each form of delete
    // can share this body. A form left to the library could hand the block to a different
    // allocator.
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace Game {
namespace {

// Counts for as long as it lives. The counter is shared, so two of these must not overlap: the
// second would reset the count of the first and switch counting off when it ends.
class CountAllocations {
public:
    CountAllocations() {
        g_allocations = 0;
        g_counting = true;
    }
    ~CountAllocations() { g_counting = false; }
    long Count() const { return g_allocations.load(); }
};

TEST(ScientificNotationAllocationTest, CountingSeesAnAllocation) {
    CountAllocations counter;
    // Held in a volatile: an optimiser may drop a new/delete pair nothing else sees (clang does).
    int* volatile p = new int(3);
    delete p;
    EXPECT_EQ(counter.Count(), 1);
}

TEST(ScientificNotationAllocationTest, ArithmeticAndComparisonsAllocateNothing) {
    // Results are gathered in sink and truths and checked at the end, so the compiler cannot drop
    // the arithmetic as unused.
    double sink = 0;
    int truths = 0;
    long allocations = 0;
    {
        CountAllocations counter;
        for (int i = 0; i < 2000; ++i) {
            // The very first operation also builds the normalisation tables.
            const ScientificNotation a(1.0 + (i % 9), (i * 7) % 40 - 10);
            // The mantissa runs from 2.5 to 6.5 and is never zero, so the division by b below is
            // defined. Orders of both operands run from -10 to 29, which gives near and far pairs.
            const ScientificNotation b(2.5 + (i % 5), (i * 3) % 40 - 10);
            const ScientificNotation r = ScientificNotation::Pow((a + b) - b * a / b, 3) * 1.07 +
                                         ScientificNotation::Pow(1.15, i % 20);
            sink +=
                r.Mantissa() + (a - b).Mantissa() + ScientificNotation::Procent(a, b) + a.ToInt().Mantissa();
            truths += (a < b) + (a > b) + (a <= b) + (a >= b);
        }
        // The count is copied out before the scope closes, and the assertions run after it, so
        // allocations made by the test framework are not counted.
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(sink, 0);
    EXPECT_GT(truths, 0);
}

}  // namespace
}  // namespace Game
