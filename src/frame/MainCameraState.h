// The playing camera: it moves only vertically, gliding at GlideSpeed towards a goal height
// that scrolling (SendType::SetCameraY) shifts, clamped between the start height (the top) and
// the bottom its owner hands in (the lowest built cylinder layer of the current world, raised by
// BottomLift). A camera near the bottom follows it down as layers are built. A world switch
// puts it back on top.
#pragma once

#include "frame/CameraStage.h"
#include "frame/MsgArgs.h"

#include <functional>
#include <optional>

namespace gf {
class Camera;
}

class MainCameraState final : public CameraStage {
 public:
  static constexpr float GlideSpeed = 30.0f;  // world units per second
  static constexpr float FollowReach = 3.0f;  // world units, about two layers

  // The lowest height to look at now; nothing while there is nothing below the top.
  using BottomSource = std::function<std::optional<float>()>;

  // Takes the scene's main camera; its height now is the top of the range.
  explicit MainCameraState(BottomSource bottom);

  gf::Camera* GetCamera() override { return Buildcamera; }
  void Start() override;
  void Over() override;
  void Update() override;

  // [0] float: the shift of the goal in world units, positive upwards.
  void OnSetCameraY(const MsgArgs& obj);
  void OnWorldChange(const MsgArgs& obj);
  // A new tower layer: a camera looking at the tower's foot (within FollowReach of the new
  // bottom) glides down to it, so the new layer and the button under it come into view.
  void OnNewLayer(const MsgArgs& obj);

  // A new start view (the screen changed shape): top is the new top of the range, depth the
  // camera's new z; the distance scrolled down from the top is kept.
  void Refit(float top, float depth);

  // The lowest built layer's height; the top when the source has none.
  float MinCameraY() const;
  // The bottom of the range: BottomLift above MinCameraY, never above the top.
  float ScrollBottom() const;
  // Where the camera glides from y at speed over dt seconds towards goal; exact on arrival.
  static float GlideStep(float y, float goal, float dt);

  gf::Camera* Buildcamera = nullptr;
  float MaxCameraY = 0.0f;
  // The bottom of the range stands this far above the lowest built cylinder.
  float BottomLift = 0.0f;
  float Goal = 0.0f;

 private:
  void SetCameraHeight(float y);

  BottomSource bottom_;
};
