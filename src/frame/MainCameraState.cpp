/*
 * Drives the camera's height in two steps: message handlers shift or clamp Goal, and Update glides
 * the camera towards it frame by frame. A world change and Refit instead place the camera at once,
 * moving Goal along with it so that no glide follows. The bottom of the range is asked from
 * bottom_ whenever it is needed rather than stored. Start and Over pair the same three
 * registrations.
 */
#include "frame/MainCameraState.h"

#include "frame/BroadcastCallBack.h"
#include "frame/FloatCompare.h"
#include "frame/Send.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

MainCameraState::MainCameraState(BottomSource bottom)
    : Buildcamera(gf::Camera::Main()), bottom_(std::move(bottom)) {
  if (Buildcamera == nullptr) {
    gf::log::Error("MainCameraState: there is no main camera to drive");
    return;
  }
  MaxCameraY = Buildcamera->transform().position().y;
  Goal = MaxCameraY;
}

void MainCameraState::Start() {
  if (Buildcamera != nullptr) Buildcamera->gameObject().SetActive(true);
  Send::RegisterMsg(SendType::SetCameraY, BroadcastCallBack::Of<&MainCameraState::OnSetCameraY>(this));
  Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&MainCameraState::OnWorldChange>(this));
  Send::RegisterMsg(SendType::UnlockCylineder, BroadcastCallBack::Of<&MainCameraState::OnNewLayer>(this));
}

void MainCameraState::Over() {
  Send::UnregisterMsg(SendType::SetCameraY, BroadcastCallBack::Of<&MainCameraState::OnSetCameraY>(this));
  Send::UnregisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&MainCameraState::OnWorldChange>(this));
  Send::UnregisterMsg(SendType::UnlockCylineder, BroadcastCallBack::Of<&MainCameraState::OnNewLayer>(this));
  if (Buildcamera != nullptr) Buildcamera->gameObject().SetActive(false);
}

// With dt 0.5 a step is 15 units: from 40 towards 20 the camera goes to 25, then lands on 20
// exactly instead of overshooting and swinging around it.
float MainCameraState::GlideStep(float y, float goal, float dt) {
  const float step = dt * GlideSpeed;
  if (Approximately(y, goal) || std::fabs(goal - y) <= step) return goal;
  return y + (goal > y ? step : -step);
}

void MainCameraState::Update() {
  if (Buildcamera == nullptr) return;
  const float y = Buildcamera->transform().position().y;
  const float next = GlideStep(y, Goal, gf::time::DeltaTime());
  if (next != y) SetCameraHeight(next);
}

void MainCameraState::OnSetCameraY(const MsgArgs& obj) {
  if (obj.Length() < 1 || !obj[0].Is<float>()) {
    gf::log::Error("SetCameraY needs a float shift");
    return;
  }
  const float bottom = ScrollBottom();
  // The shift is added to Goal, not to the camera's present height, so shifts sent during a glide
  // add up.
  Goal = std::clamp(Goal + obj[0].As<float>(), bottom, MaxCameraY);
}

void MainCameraState::OnWorldChange(const MsgArgs&) {
  gf::log::Info("OnWorldChange");
  Goal = MaxCameraY;
  SetCameraHeight(MaxCameraY);
}

void MainCameraState::Refit(float top, float depth) {
  if (Buildcamera == nullptr) return;
  // The shift must be measured before MaxCameraY is overwritten, and the bottom read afterwards,
  // because ScrollBottom is capped by the new top.
  const float shift = top - MaxCameraY;
  MaxCameraY = top;
  const float bottom = ScrollBottom();
  Goal = std::clamp(Goal + shift, bottom, MaxCameraY);
  gf::Transform& tr = Buildcamera->transform();
  const glm::vec3 p = tr.position();
  tr.SetPosition({p.x, std::clamp(p.y + shift, bottom, MaxCameraY), depth});
}

void MainCameraState::OnNewLayer(const MsgArgs&) {
  const float bottom = ScrollBottom();
  // With the new bottom at 1, a Goal of 2 drops to 1, while a Goal of 5 is beyond reach and stays.
  if (Goal <= bottom + FollowReach) Goal = bottom;
}

float MainCameraState::MinCameraY() const {
  const std::optional<float> lowest = bottom_ ? bottom_() : std::nullopt;
  return lowest.value_or(MaxCameraY);
}

// The cap keeps the bounds ordered, as std::clamp requires: lowest 9, lift 3 and top 10 give 10,
// not 12.
float MainCameraState::ScrollBottom() const { return std::min(MinCameraY() + BottomLift, MaxCameraY); }

void MainCameraState::SetCameraHeight(float y) {
  gf::Transform& tr = Buildcamera->transform();
  glm::vec3 p = tr.position();
  p.y = y;
  tr.SetPosition(p);
}
