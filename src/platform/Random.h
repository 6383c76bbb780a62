// The one seeded random generator (--seed), so that headless runs replay exactly.
#pragma once

#include <cstdint>

namespace gf::random {

// The seed of a run without --seed.
inline constexpr uint64_t kDefaultSeed = 20261222;

void Seed(uint64_t seed);
// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// A float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
// A float in [0, 1].
float Value();

}  // namespace gf::random
