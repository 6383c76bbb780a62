/*
 * Flies a reward crate across the canvas until it is tapped or its time runs out. Opening picks
 * the crate's look and starts the entry move, whose end starts RepeMove; from there a timer
 * routine starts leg after leg, on alternating sides. A tap hands over to the claim window, while
 * a timeout sends the crate off and closes this one. Tweens and timer drive one shared position,
 * so StopAnim ends them before the exit move begins.
 */
#include "ui/FlyRewardProxyWindow.h"

#include "economy/FlyRewardMgr.h"
#include "frame/Send.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "frame/FindCtrl.h"
#include "ui/FlyRewardWindow.h"
#include "ui/KeeyFlyUIZpos.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

// Crate units to the canvas: the depth is kept for the zigzag's meaning but not drawn.
glm::vec3 ToCanvas(glm::vec3 p) { return {p.x * FlyRewardProxyWindow::CanvasPerUnit, p.y * FlyRewardProxyWindow::CanvasPerUnit, 0.0f}; }

}  // namespace

void FlyRewardProxyWindow::InitCtrl() {
  ItemGO = FindObj(gameObject(), "Root/FlyReward");
  if (ItemGO == nullptr) return;
  Trans = &ItemGO->transform();
  btnReward = FindCtrl<gf::Button>(*ItemGO, "Button");
  if (gf::GameObject* fly = FindObj(*ItemGO, "Button/fly")) {
    for (gf::Transform* child : fly->transform().children()) rewardModelList.push_back(&child->gameObject());
  }
  if (auto* keep = ItemGO->GetComponent<KeeyFlyUIZpos>()) keep->KeepRoot = &gameObject().transform();
  // The offset is added in place, so this must run once per window. repePos and posList shift
  // together, which keeps repePos equal to the first entry for the comparison in RandomPos.
  spawnPos += offsetPos;
  repePos += offsetPos;
  for (glm::vec3& p : posList) p += offsetPos;
  ItemGO->SetActive(false);
  path_.reserve(kPathPoints);
  points_.reserve(kPathPoints);
}

void FlyRewardProxyWindow::OnOpen() {
  if (ItemGO == nullptr) return;
  ItemGO->SetActive(false);
  if (btnReward != nullptr) clickToken = btnReward->onClick.AddListener([this] { OnRewardClick(); });
  Show();
}

void FlyRewardProxyWindow::OnClose() {
  StopAnim();
  if (ItemGO != nullptr) ItemGO->SetActive(false);
  if (btnReward != nullptr && clickToken != 0) btnReward->onClick.RemoveListener(clickToken);
  clickToken = 0;
}

void FlyRewardProxyWindow::Show() {
  Reset();
  FlyRewardMgr& mgr = FlyRewardMgr::Instance();
  std::string_view look = "Crate_04";
  if (mgr.flyRewardType == FlyRewardType::Coin) {
    if (mgr.isFlyRewordZero()) {
      gf::log::Error("因为飞行金币数值奖励为0，所以就不出金币奖励了");
      // Reset has already started the entry move, so it is stopped before the window closes with
      // the crate still hidden.
      StopAnim();
      mgr.StartReTimeDown_Force();
      WindowMgr::Instance().CloseWindow<FlyRewardProxyWindow>();
      return;
    }
    look = "Bonus_3";
  }
  for (gf::GameObject* model : rewardModelList) model->SetActive(model->name() == look);
  ItemGO->SetActive(true);
}

void FlyRewardProxyWindow::Hide() {
  Send::SendMsg(SendType::HideFlyReward);
  StopAnim();
  if (ItemGO != nullptr) ItemGO->SetActive(false);
}

glm::vec3 FlyRewardProxyWindow::CratePos() const {
  if (Trans == nullptr) return glm::vec3(0.0f);
  const glm::vec3 p = Trans->localPosition() / CanvasPerUnit;
  return {p.x, p.y, Z_POS};
}

// Draws again while the target equals the last one; after 64 equal draws the old one stays.
void FlyRewardProxyWindow::RandomPos() {
  for (int tries = 0; tries < 64; ++tries) {
    const glm::vec3 next = posList[static_cast<size_t>(gf::random::Range(0, static_cast<int>(posList.size())))];
    const glm::vec3 d = next - repePos;
    if (glm::dot(d, d) >= 1e-10f) {
      repePos = next;
      return;
    }
  }
}

void FlyRewardProxyWindow::Reset() {
  RandomPos();
  isRecycle = false;
  if (Trans == nullptr) return;
  Trans->SetLocalPosition(ToCanvas(spawnPos));
  startTime = gf::time::Now();
  dir = 1;
  gf::log::Info("Reset");
  moveTW = gf::tween::LocalMove(*Trans, ToCanvas(repePos), 2.0f).SetEase(gf::Ease::InOutQuad).OnComplete([this] {
    moveTW = {};
    RepeMove();
  });
}

void FlyRewardProxyWindow::MoveAlong(glm::vec3 end, float duration, bool thenClose) {
  GetMovePath(CratePos(), end, kPathPoints, path_);
  points_.clear();
  for (const glm::vec3& p : path_) points_.push_back(ToCanvas(p));
  repeTW = gf::tween::Path(*Trans, points_, duration, gf::PathSpace::Local).SetEase(gf::Ease::InOutQuad).OnComplete([this, thenClose] {
    // The handle is dropped first so that StopAnim, called through Hide, does not kill the tween
    // whose callback is running.
    repeTW = {};
    if (!thenClose) return;
    Hide();
    WindowMgr::Instance().CloseWindow<FlyRewardProxyWindow>();
    FlyRewardMgr::Instance().StartReTimeDown();
  });
}

// dir flips on each leg and mirrors the target's x: the first leg has dir -1, so a draw of (2, -4)
// leads to (-2, -4), or (-200, -400) on the canvas.
void FlyRewardProxyWindow::RepeMove() {
  if (Trans == nullptr) return;
  RandomPos();
  dir = -dir;
  MoveAlong({repePos.x * static_cast<float>(dir), repePos.y, repePos.z}, ANIM_TIME, false);
  if (coDelay != 0) routines_.Stop(coDelay);
  coDelay = routines_.Start(RepeLater());
}

gf::Routine FlyRewardProxyWindow::RepeLater() {
  co_await gf::WaitSeconds{ANIM_TIME + WAIT_TIME};
  // Cleared before RepeMove, which would otherwise stop the routine it is being called from.
  coDelay = 0;
  RepeMove();
}

void FlyRewardProxyWindow::Update(float) {
  if (ItemGO == nullptr || !ItemGO->activeSelf() || isRecycle) return;
  if (gf::time::Now() - startTime < REWARD_DISAPPEAR_TIME) return;
  isRecycle = true;
  // A pending timer would start a new leg in the middle of the exit.
  StopAnim();
  RecycleMove();
}

void FlyRewardProxyWindow::RecycleMove() {
  if (Trans == nullptr) return;
  // Leaves on the side of the last leg, as dir is not flipped here.
  MoveAlong({spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z}, 2.0f, true);
}

void FlyRewardProxyWindow::Recycle() {
  StopAnim();
  RecycleMove();
}

void FlyRewardProxyWindow::StopAnim() {
  moveTW.Kill(false);
  repeTW.Kill(false);
  moveTW = {};
  repeTW = {};
  if (coDelay != 0) routines_.Stop(coDelay);
  coDelay = 0;
}

// For five points from x 2 to -2 the step is -0.8, giving x 2, 1.2, 0.4, -0.4 and then EndVec, so
// the last hop is twice as long in x. The heights between stay near 1.2 times the start's,
// alternately a little above and below, and the end height is reached only in that last hop.
void FlyRewardProxyWindow::GetMovePath(glm::vec3 StartVec, glm::vec3 EndVec, int number,
                                       std::vector<glm::vec3>& path) {
  path.assign(static_cast<size_t>(std::max(number, 0)), glm::vec3(0.0f));
  if (number <= 0) return;
  path[0] = {StartVec.x, StartVec.y * 1.2f, StartVec.z};
  const float step = (EndVec.x - StartVec.x) / static_cast<float>(number);
  for (int i = 1; i < number; ++i) {
    path[static_cast<size_t>(i)] = {path[static_cast<size_t>(i - 1)].x + step, StartVec.y * 1.2f + GetRamdomLength(i), Z_POS};
  }
  path.back() = EndVec;
}

float FlyRewardProxyWindow::GetRamdomLength(int i) {
  return i % 2 == 1 ? gf::random::Range(0.05f, 0.15f) : gf::random::Range(-0.15f, -0.05f);
}

// When the claim window opens, the countdown is left to it, because it starts one on closing.
void FlyRewardProxyWindow::OnRewardClick() {
  Hide();
  WindowMgr::Instance().CloseWindow<FlyRewardProxyWindow>();
  if (FlyRewardWindow* claim = FlyRewardWindow::Instance()) {
    claim->OpenWindow();
  } else {
    FlyRewardMgr::Instance().StartReTimeDown();  // no claim window: the crates must go on
  }
}
