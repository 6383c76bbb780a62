/*
 * Draws from one shared engine, so a result depends on the seed and the draws before it.
 */
#include "platform/Random.h"

#include <random>

namespace gf::random {
namespace {
std::mt19937_64& Engine() {
  static std::mt19937_64 engine(kDefaultSeed);
  return engine;
}
}  // namespace

void Seed(uint64_t seed) { Engine().seed(seed); }

int Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine());
}

float Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Engine());
}

float Value() { return Range(0.0f, 1.0f); }

}  // namespace gf::random
