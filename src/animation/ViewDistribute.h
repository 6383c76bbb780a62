// The shared dispenser of pooled models and short effects: ball models by level, the one-shot
// effects that return themselves to the pool, and the floating income text. Everything it hands
// out comes from the object pool and goes back to it.
//
// The income texts count themselves: each one sends SendType::RecycleCoinUI when it goes back,
// and the more are alive the shorter each new one lives (0.7 s down to 0.1 s), so a burst of
// contacts cannot flood the screen.
#pragma once

#include "persistence/RefEnums.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

namespace gf {
class GameObject;
}

class ViewDistribute {
 public:
  static constexpr int32_t MaxCoinUINum = 100;
  static constexpr std::string_view BallModelPath = "BallModule/ball";
  static constexpr std::string_view FXPath = "FX";
  static constexpr std::string_view PropModelPath = "PropItem";
  static constexpr float FXLifeTime = 2.0f;  // seconds before an effect goes back to the pool
  static constexpr int32_t ModelCount = 15;   // gear and ball models per round of levels

  // The model of a level: 1 ... 15 for lv <= 15, otherwise lv mod 15 with 0 read as 15.
  static int32_t ModelNumber(int32_t lv);

  // Floating income texts alive now.
  static int32_t HasCoinUINum();

  // "ball_01" … "ball_15"; levels above 15 reuse the models of 1 … 15.
  static gf::GameObject* GetBallModel(int32_t lv);
  static gf::GameObject* GetRainbowBallModel();
  // The model of a prop type ("ItemPortal" … "ItemGear"); null for any other value.
  static gf::GameObject* GetPropModel(PropType propType);
  static std::string_view PropModelName(PropType propType);

  // The floating income text at pos: the short form of AddValue, then " x" and Mul when Mul
  // exceeds 1, at uniform scale Scale, rising and fading, then back to the pool.
  static gf::GameObject* GetSHowIncome(double AddValue, glm::vec3 pos, float Mul, float Scale);
  // Life of a new income text with HasCoinUINum texts alive (this one included).
  static float CoinLifeTime(int32_t aliveTexts);

  // Effects at pos, back to the pool after FXLifeTime.
  static gf::GameObject* GetPortalFX(glm::vec3 pos);
  static gf::GameObject* GetFloorUnlockFX(glm::vec3 pos);
  static gf::GameObject* ShowMergeFX(glm::vec3 pos);
  static gf::GameObject* ShowGetPropFX(glm::vec3 pos);

 private:
  static gf::GameObject* PlayFX(std::string_view name, glm::vec3 pos);
};
