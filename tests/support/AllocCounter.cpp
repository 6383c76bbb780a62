#include "support/AllocCounter.h"

#include "app/CountingAllocator.h"

// The game's own counting operator new (linked in with this file) does the counting.
AllocCounter::AllocCounter() : start_(counting_allocator::Count()) {}
int64_t AllocCounter::Count() const { return counting_allocator::Count() - start_; }
void AllocCounter::Reset() { start_ = counting_allocator::Count(); }
