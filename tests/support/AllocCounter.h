// Counts heap allocations made through operator new, to prove that warm per-frame loops
// allocate nothing:  AllocCounter c; loop(); EXPECT_EQ(c.Count(), 0);
#pragma once

#include <cstdint>

class AllocCounter {
 public:
  AllocCounter();
  // Allocations since construction (or the last Reset) on this thread.
  int64_t Count() const;
  void Reset();

 private:
  int64_t start_;
};
