#include "tower/CylinderLayout.h"

#include "platform/Log.h"

#include <algorithm>

int32_t CylinderLayout::TrueLayerNum(int32_t cylinders) const {
  const auto size = static_cast<int32_t>(UpGroup.size());
  for (int32_t k = 0; k + 1 < size; ++k) {
    if (UpGroup[static_cast<size_t>(k)] >= cylinders) return k + 3;
  }
  return size + 2 + (cylinders - UpGroup.back()) / MaxAddPerTime;
}

int32_t CylinderLayout::NextCount(int32_t cylinders) const {
  const auto last = UpGroup.end() - 1;
  const auto at = std::find(UpGroup.begin(), last, cylinders);
  return at != last ? *(at + 1) : cylinders + MaxAddPerTime;
}

int32_t CylinderLayout::FixCount(int32_t n) const {
  // The last entry is not searched: a count between the last two entries goes one layer past
  // the last (W1 360 → 377), as old saves were repaired. The game itself only saves boundaries.
  const auto last = UpGroup.end() - 1;
  const auto boundary = std::lower_bound(UpGroup.begin(), last, n);
  if (boundary != last) return *boundary;
  if (n > MaxCylinders) {
    gf::log::Warn("A saved count of {0} cylinders is read as {1}", n, MaxCylinders);
    n = MaxCylinders;
  }
  // The remainder keeps the sign of n − last, so counts just below the last entry go past it.
  const int32_t r = (n - UpGroup.back()) % MaxAddPerTime;
  return r == 0 ? n : n - r + MaxAddPerTime;
}
