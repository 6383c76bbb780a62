// What every fuzz target shares: a quiet log (the messages are still formatted) and a check that
// turns a broken promise of the code under test into a crash the fuzzer keeps.
#pragma once

#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline void QuietLog() { gf::log::SetLevel(gf::log::Level::Off); }

inline void Check(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
