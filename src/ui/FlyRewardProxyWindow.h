// The flying reward crate: it comes in from the right, swings from side to side along small
// zigzag paths, and flies away after 30 s unless tapped; a tap opens the claim window. Its
// positions are in crate units, a hundred canvas units each, around the screen's centre.
#pragma once

#include "platform/Routine.h"
#include "platform/tween/Tween.h"
#include "ui/BaseWindowWrapper.h"

#include <glm/vec3.hpp>

#include <array>
#include <string_view>
#include <vector>

namespace gf {
class Button;
class GameObject;
class Transform;
}  // namespace gf

class FlyRewardProxyWindow : public BaseWindowWrapper<FlyRewardProxyWindow> {
 public:
  static constexpr std::string_view WindowName = "FlyRewardProxyWindow";
  static constexpr float ANIM_TIME = 4.0f;
  static constexpr float WAIT_TIME = 3.0f;
  static constexpr float Z_POS = 99.0f;
  static constexpr float REWARD_DISAPPEAR_TIME = 30.0f;
  static constexpr float CanvasPerUnit = 100.0f;

  void InitCtrl() override;
  void OnOpen() override;
  void OnClose() override;
  void Update(float dt) override;

  void Show();
  void Hide();
  void Reset();
  void RandomPos();
  void RepeMove();
  void RecycleMove();
  void Recycle();
  void StopAnim();
  // number points from StartVec toward EndVec in a small zigzag, the last one EndVec.
  // Fills path (kept by the caller, so a leg costs no allocation once warm).
  static void GetMovePath(glm::vec3 StartVec, glm::vec3 EndVec, int number, std::vector<glm::vec3>& path);
  static float GetRamdomLength(int i);
  void OnRewardClick();

  // The crate's place in crate units.
  glm::vec3 CratePos() const;
  bool IsRecycle() const { return isRecycle; }

  gf::GameObject* ItemGO = nullptr;  // "Root/FlyReward"
  gf::Transform* Trans = nullptr;
  gf::Button* btnReward = nullptr;   // "Root/FlyReward/Button"
  std::vector<gf::GameObject*> rewardModelList;  // the children of "Button/fly"
  int dir = 1;
  double startTime = 0.0;  // game time when the crate appeared
  glm::vec3 spawnPos{4.0f, 0.0f, 99.0f};
  glm::vec3 repePos{2.0f, 3.0f, 99.0f};
  glm::vec3 offsetPos{0.0f, -1.0f, 0.0f};
  std::array<glm::vec3, 3> posList{{{2.0f, 3.0f, 99.0f}, {0.0f, 0.0f, 100.0f}, {2.0f, -3.0f, 99.0f}}};

 private:
  void MoveAlong(glm::vec3 end, float duration, bool thenClose);
  gf::Routine RepeLater();

  gf::Tween moveTW;
  gf::Tween repeTW;
  bool isRecycle = false;
  gf::RoutineHandle coDelay = 0;
  int clickToken = 0;
  gf::RoutineHost routines_;
  static constexpr int kPathPoints = 5;
  std::vector<glm::vec3> path_, points_;  // a leg's zigzag, in crate units and on the canvas
};
