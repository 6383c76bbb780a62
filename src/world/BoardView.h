// The start-up view of the board: the main camera, perspective, looking along +z, placed so
// that the whole 7 x 7 board, the first tower rows and the buy-layer button under them fit
// between the main window's top bar and its bottom buttons on a portrait screen. Scrolling and
// the other camera behaviour belong to the camera manager; this only sets the placement, and
// sets it again when the screen's shape changes (a resized or rotated window).
#pragma once

#include "platform/Component.h"

namespace gf {
class Camera;
}  // namespace gf

class MainCameraState;

// Where the start view stands for a screen of width / height = aspect.
struct BoardFraming {
  float top = 0.0f;    // the camera's height: the top of the scroll range
  float depth = 0.0f;  // its z, in front of the board
  // How far above the lowest built tower row the camera stops scrolling down: there the lowest
  // row and the buy-layer button under it stand where the start view shows a new tower's, just
  // over the bottom buttons, with no empty cabinet below them.
  float bottomLift = 0.0f;
};
BoardFraming FrameBoard(float aspect);

// A new "Main Camera" object framed for a screen of width / height = aspect (9:16 by default),
// with the board's backdrop gradient and a BoardFramer.
gf::Camera* CreateBoardCamera(float aspect = 9.0f / 16.0f);

// On the main camera: frames it again whenever the screen's width / height changes, keeping
// how far the player has scrolled down from the top.
class BoardFramer : public gf::Component {
 public:
  explicit BoardFramer(float aspect) : aspect_(aspect) {}
  void LateUpdate(float dt) override;
  // Frames for this aspect now, if it differs from the last one.
  void Refit(float aspect);

 private:
  // The camera mode that drives this camera, if it is the current one.
  MainCameraState* Driver() const;

  float aspect_;
};
