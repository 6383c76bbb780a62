/*
 * Replaces the global allocation operators with malloc and aligned_alloc plus a per-thread
 * counter. The throwing forms go through Allocate and AllocateAligned, which turn a null result
 * into bad_alloc, while the nothrow forms return the null to the caller. Both routes end in the
 * same two Try functions, where the counting happens. Frees are not subtracted, so a caller
 * measures a span of work as the difference between two readings of Count.
 */
#include "app/CountingAllocator.h"

#include <cstdlib>
#include <new>

// Every form of operator new is replaced, the nothrow ones too: a block from a form left to the
// runtime would come back through these deletes (std::stable_sort's buffer is nothrow).
namespace {
// One counter per thread needs no lock or atomic, and allocations on other threads don't show in
// it.
thread_local int64_t gAllocations = 0;

void* TryAllocate(std::size_t size) noexcept {
  // Counted before the attempt, so a failed allocation counts too.
  ++gAllocations;
  // malloc(0) may return null, which Allocate would take for running out of memory, so an empty
  // request asks for one byte.
  return std::malloc(size == 0 ? 1 : size);
}

void* TryAllocateAligned(std::size_t size, std::align_val_t align) noexcept {
  ++gAllocations;
  const auto a = static_cast<std::size_t>(align);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc traditionally
  // requires: 20 bytes at alignment 16 become (20 + 15) / 16 * 16 = 32.
  return std::aligned_alloc(a, (size + a - 1) / a * a);
}

void* Allocate(std::size_t size) {
  if (void* p = TryAllocate(size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  if (void* p = TryAllocateAligned(size, align)) return p;
  throw std::bad_alloc();
}
}  // namespace

int64_t counting_allocator::Count() { return gAllocations; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return TryAllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return TryAllocateAligned(size, a);
}
// free takes blocks from malloc and aligned_alloc alike, and null, so the deletes can ignore size
// and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
// The nothrow deletes are called when a constructor throws inside a nothrow new expression.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
