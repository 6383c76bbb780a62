// The game binary's operator new, counting every allocation on the main thread so that
// `--stats` can report heap allocations per frame. Costs one increment per allocation.
#pragma once

#include <cstdint>

namespace counting_allocator {
// Allocations made through operator new so far on this thread.
int64_t Count();
}  // namespace counting_allocator
