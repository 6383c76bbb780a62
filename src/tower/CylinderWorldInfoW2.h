// The tower of worlds of type 2: 6 authored layers up to 38 cylinders, then 8 a layer.
#pragma once

#include "tower/CylinderWorldInfo.h"

class CylinderWorldInfoW2 final : public CylinderWorldInfo {
 public:
  static constexpr std::array<int32_t, 6> UpGroup_W2{11, 16, 20, 25, 31, 38};
  static constexpr int32_t MaxCylineerW2 = 38;
  static constexpr int32_t MinCylineerW2 = 11;
  static constexpr int32_t MaxAddPerTimeW2 = 8;
  static_assert(UpGroup_W2.front() == MinCylineerW2 && UpGroup_W2.back() == MaxCylineerW2);
  static constexpr CylinderLayout Layout{UpGroup_W2, MaxAddPerTimeW2, "世界类型2增加一层"};

  explicit CylinderWorldInfoW2(int32_t worldIndex) : CylinderWorldInfo(worldIndex, Layout) {}
};
