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
  // The last entry is a boundary too: a count just below it rounds up to it, not past it.
  const auto boundary = std::lower_bound(UpGroup.begin(), UpGroup.end(), n);
  if (boundary != UpGroup.end()) return *boundary;
  if (n > MaxCylinders) {
    gf::log::Warn("A saved count of {0} cylinders is read as {1}", n, MaxCylinders);
    n = MaxCylinders;
  }
  const int32_t r = (n - UpGroup.back()) % MaxAddPerTime;
  return r == 0 ? n : n - r + MaxAddPerTime;
}
