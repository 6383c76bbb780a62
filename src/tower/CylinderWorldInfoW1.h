// The tower of worlds of type 0 (world index mod 3 = 0): 39 authored layers up to 365
// cylinders, then 12 cylinders a layer. One authored layer has only 2 cylinders (177 → 179).
#pragma once

#include "tower/CylinderWorldInfo.h"

class CylinderWorldInfoW1 final : public CylinderWorldInfo {
 public:
  static constexpr std::array<int32_t, 39> UpGroup_W1{
      9,   14,  20,  24,  31,  40,  50,  58,  66,  77,  89,  98,  104,
      116, 128, 137, 145, 157, 169, 177, 179, 190, 202, 211, 220, 232,
      244, 252, 261, 273, 285, 294, 304, 316, 328, 333, 341, 353, 365};
  static constexpr int32_t MaxCylineerW1 = 365;
  static constexpr int32_t MinCylineerW1 = 9;
  static constexpr int32_t MaxAddPerTimeW1 = 12;
  static_assert(UpGroup_W1.front() == MinCylineerW1 && UpGroup_W1.back() == MaxCylineerW1);
  static constexpr CylinderLayout Layout{UpGroup_W1, MaxAddPerTimeW1, "世界类型1增加一层"};

  explicit CylinderWorldInfoW1(int32_t worldIndex) : CylinderWorldInfo(worldIndex, Layout) {}
};
