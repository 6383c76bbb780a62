// How a world type's tower grows: the running cylinder totals of its authored layers, then a
// fixed number of cylinders for every layer past the table. Entry k is the cylinder count of
// a tower with k + 3 layers. Counts are only ever layer boundaries; a saved count that is not
// one is raised to a boundary above it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct CylinderLayout {
  std::span<const int32_t> UpGroup;  // cylinders after layer 3, 4, ...; not empty
  int32_t MaxAddPerTime;             // cylinders per layer past the table
  std::string_view addLayerLog;      // written to the log when a layer is added

  // Larger saved counts are damaged (the price has overflowed long before) and are capped.
  static constexpr int32_t MaxCylinders = 100000;

  int32_t DefaultCount() const { return UpGroup.front(); }
  int32_t TrueLayerNum(int32_t cylinders) const;
  // The count after one more layer.
  int32_t NextCount(int32_t cylinders) const;
  // A saved count repaired: a boundary stays, any other count goes up to a boundary (the next
  // one, except between the last two table entries, which go one layer past the table).
  int32_t FixCount(int32_t n) const;
};
