// One camera mode: the camera it drives, and the steps CameraMgr runs when the mode starts,
// every frame while it is current, and when it ends.
#pragma once

namespace gf {
class Camera;
}

class CameraStage {
 public:
  virtual ~CameraStage() = default;
  virtual gf::Camera* GetCamera() = 0;
  virtual void Start() = 0;
  virtual void Over() = 0;
  // Once per frame; reads the frame time itself.
  virtual void Update() = 0;
};
