// The camera modes of the game and the one that is current. Code that needs the camera (pointer
// rays, placing things over the board on screen) asks CurCamera(); GameStateMgr::Update runs
// the current mode once per frame.
#pragma once

#include "frame/CameraStage.h"
#include "frame/CameraStateEnum.h"
#include "frame/MainCameraState.h"
#include "frame/Singleton.h"

#include <map>
#include <memory>

namespace gf {
class Camera;
}

class CameraMgr : public Singleton<CameraMgr> {
 public:
  // Registers None and MainCamera, then changes to MainCamera. The main camera must exist: its
  // height now becomes the top of the scroll range, and bottomSource (set before) the bottom.
  void init();
  // An unregistered mode is logged and changes nothing.
  void ChangeState(CameraStateEnum state);
  // The current mode's camera; the scene's main camera while no mode is current.
  gf::Camera* CurCamera();
  void Update();

  CameraStateEnum CurState() const { return curStateEnum_; }
  ::CameraStage* CurStage() const { return curState; }

  MainCameraState::BottomSource bottomSource;
  std::map<CameraStateEnum, std::unique_ptr<::CameraStage>> CameraStage;
  ::CameraStage* curState = nullptr;

 private:
  CameraStateEnum curStateEnum_ = CameraStateEnum::None;
};
