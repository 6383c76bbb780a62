// The tower of worlds of type 1 (the W3 layout serves type 1, W2 serves type 2): 7 authored
// layers up to 53 cylinders, then 8 a layer.
#pragma once

#include "tower/CylinderWorldInfo.h"

class CylinderWorldInfoW3 final : public CylinderWorldInfo {
 public:
  static constexpr std::array<int32_t, 7> UpGroup_W3{11, 16, 22, 29, 37, 45, 53};
  static constexpr int32_t MaxCylineerW3 = 53;
  static constexpr int32_t MinCylineerW3 = 11;
  static constexpr int32_t MaxAddPerTimeW3 = 8;
  static_assert(UpGroup_W3.front() == MinCylineerW3 && UpGroup_W3.back() == MaxCylineerW3);
  static constexpr CylinderLayout Layout{UpGroup_W3, MaxAddPerTimeW3, "世界类型3增加一层"};

  explicit CylinderWorldInfoW3(int32_t worldIndex) : CylinderWorldInfo(worldIndex, Layout) {}
};
