// Weighted draws with the game's seeded generator.
#pragma once

#include "platform/Log.h"
#include "platform/Random.h"

#include <span>

namespace RandomUtil {

// r uniform in [0, sum of weights]; the first entry whose running sum exceeds r wins, and the
// first value of T when none does (r equal to the sum). An empty list or one whose weights do
// not match it logs and gives T{} or its first entry.
template <class T>
T GetRandom(std::span<const T> list, std::span<const float> weight) {
  if (list.empty()) {
    gf::log::Error("getrandom list is null");
    return T{};
  }
  if (list.size() != weight.size()) {
    gf::log::Error("list and weight count is unique");
    return list.front();
  }
  if (list.size() == 1) return list.front();
  float sum = 0.0f;
  for (float w : weight) sum += w;
  const float r = gf::random::Range(0.0f, sum);
  float running = 0.0f;
  for (size_t i = 0; i < list.size(); ++i) {
    running += weight[i];
    if (running > r) return list[i];
  }
  return T{};
}

}  // namespace RandomUtil
