// The camera mode that does nothing: the scene's main camera stays where it is.
#pragma once

#include "frame/CameraStage.h"
#include "platform/render/Camera.h"

class NoneCameraState final : public CameraStage {
 public:
  gf::Camera* GetCamera() override { return gf::Camera::Main(); }
  void Start() override {}
  void Over() override {}
  void Update() override {}
};
