// A board cell: column x to the right, row y upward. Used as a map key by every part of the game
// that speaks of cells (boards, layouts, saved gears).
#pragma once

#include <fmt/format.h>
#include <nlohmann/json_fwd.hpp>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

struct CellIndex {
  int32_t x = 0;
  int32_t y = 0;

  friend bool operator==(const CellIndex&, const CellIndex&) = default;
  friend auto operator<=>(const CellIndex&, const CellIndex&) = default;
};

// JSON form {"x": 1, "y": 2}; a missing member reads as 0, a non-integer one throws.
void to_json(nlohmann::json& j, const CellIndex& cell);
void from_json(const nlohmann::json& j, CellIndex& cell);

template <>
struct std::hash<CellIndex> {
  size_t operator()(const CellIndex& c) const noexcept {
    const uint64_t packed = (static_cast<uint64_t>(static_cast<uint32_t>(c.x)) << 32) |
                            static_cast<uint32_t>(c.y);
    return std::hash<uint64_t>{}(packed);
  }
};

// Prints "(x, y)".
template <>
struct fmt::formatter<CellIndex> : fmt::formatter<std::string_view> {
  template <class Ctx>
  auto format(const CellIndex& c, Ctx& ctx) const {
    return fmt::format_to(ctx.out(), "({0}, {1})", c.x, c.y);
  }
};
