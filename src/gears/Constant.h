// The game's fixed numbers and the closed-form curves behind every gear price, ball income,
// upgrade price, cylinder-layer price and area price. Money is double; the curves' factors 1.2
// and 1.9 are single-precision values widened to double, so prices match the tuned tables to the
// bit. Every curve is memoised per argument for the life of the process.
#pragma once

#include "geometry/CellIndex.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>

class Constant {
 public:
  // Literal constants.
  static constexpr int32_t MaxWorldModleType = 3;  // world types; type = world index mod 3
  static constexpr int32_t RandomCylinderPosIndex = -1;
  static constexpr int32_t DragInvalid = -1;
  static constexpr int32_t InvalidPositionIndex = -1;
  static constexpr std::string_view LV = "LV {0}";
  static constexpr std::string_view Max = "Max";
  static constexpr float PropDragDistance = 0.7f;  // world units
  static constexpr int32_t OneRoundLV = 15;        // levels 16-30 reuse the models of 1-15
  static constexpr int32_t MaxLV = 30;
  static constexpr float FirstRoundBallScale = 1.0f;
  static constexpr float SecondRoundBallScale = 1.3f;
  static constexpr float DefaultBallCollideRadius = 0.18f;  // world units
  static constexpr float MaxBallGearSpeed = 2.0f;           // balls per second
  static constexpr std::string_view SpeedDesc = "{0}/s";
  static constexpr float GearCenterRotateSpeed = 60.0f;  // degrees per second
  static constexpr float GearCenterRotate360Time = 6.0f;  // seconds per turn
  static constexpr int32_t PropCDGap = -10;

  // Values set on first use.
  static const glm::vec4 Red;  // "#E52132"
  static const glm::vec3 GearStoneGearViewLocalPos;
  static constexpr CellIndex InvalidGeatIndex{-1, 0};  // no gear is being dragged
  // 1e16 rounded to single precision, as the tuned price was.
  static constexpr double UnlockNextWorld = static_cast<double>(1e16f);
  static const glm::vec2 BallMaskFillRate;

  // In [0, 3), also for a negative index read from a damaged save.
  static int32_t GetWorldType(int32_t worldIndex);
  // 3^LV: cash paid when a ball of level LV scores.
  static double GetBallIncome(int32_t LV);
  // Store price of a gear of level LV after HasBuyTime purchases (may be negative).
  static double GetGearPrice(int32_t LV, int32_t HasBuyTime);
  static float GetPowerBase(int32_t lv);
  static float GetGearPriceMulBase(int32_t lv);
  static double GetGearUpgradePrice(int32_t LV);
  static double GetCylinerPrice(int32_t LV);
  static double GetAreaUnlockPrice(int32_t AreatIndex);
  // Extra production share of gears standing in that board area; 0 for area 0 and below.
  static float AreatPlustEffect(int32_t AreatIndex);
};

struct Tool {
  // The total of lv terms that start at BaseValue and grow by perGroupAdd after every GroupNum
  // terms, computed in single precision and truncated. 0 (with an error) for GroupNum <= 0.
  static int32_t GetValue(int32_t BaseValue, int32_t perGroupAdd, int32_t GroupNum, int32_t lv);
};
