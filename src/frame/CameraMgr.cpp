/*
 * Keeps one object per camera mode in a map that owns them, and forwards the frame step and the
 * camera query to the current one, a plain pointer into that map.
 */
#include "frame/CameraMgr.h"

#include "frame/NoneCameraState.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"

void CameraMgr::init() {
  CameraStage[CameraStateEnum::None] = std::make_unique<NoneCameraState>();
  CameraStage[CameraStateEnum::MainCamera] = std::make_unique<MainCameraState>(bottomSource);
  ChangeState(CameraStateEnum::MainCamera);
}

void CameraMgr::ChangeState(CameraStateEnum state) {
  const auto it = CameraStage.find(state);
  if (it == CameraStage.end()) {
    gf::log::Error("CameraMgr No Contains State:{0}", gf::EnumText(state));
    return;
  }
  // Changing to the mode that is already current still runs its Over() and then its Start().
  if (curState != nullptr) curState->Over();
  curState = it->second.get();
  curStateEnum_ = state;
  curState->Start();
}

gf::Camera* CameraMgr::CurCamera() {
  return curState != nullptr ? curState->GetCamera() : gf::Camera::Main();
}

void CameraMgr::Update() {
  if (curState != nullptr) curState->Update();
}
