#include "world/BoardView.h"

#include "frame/CameraMgr.h"
#include "frame/InterfaceScale.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "world/BoardBackdrop.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFieldOfView = 40.0f;  // vertical, degrees
constexpr float kGearDepth = -1.1f;    // the plane of the gear models, nearest to the camera
// The board's gears span x −5 … 5 and reach y 13.4 (cells −4.2 … 4.2 and 4 … 12.4, tips 0.8).
constexpr float kHalfWidth = 5.35f;
constexpr float kBoardTop = 13.4f;
// The lowest thing the start view shows: the buy-layer button under a new tower of three rows
// (rows at y 1, 0, −1; the button, 0.84 high, one row further down and 2 in front of the tower).
constexpr float kStartLowestRow = -1.0f;
constexpr float kButtonLow = kStartLowestRow - 1.42f;
constexpr float kButtonDepth = -2.0f;
// The main window's top bar, in reference units of the interface: the cash bar and the
// settings button reach 132 down from the top. The bottom band is InterfaceScale's.
constexpr float kTopBarHeight = 132.0f;

// The share of the screen height a bar takes; a wide screen's interface follows its height.
float BarShare(float height, float aspect) { return std::clamp(InterfaceShare(height, aspect), 0.05f, 0.3f); }

}  // namespace

BoardFraming FrameBoard(float aspect) {
  aspect = std::max(aspect, 0.1f);
  const float tanHalf = std::tan(glm::radians(0.5f * kFieldOfView));
  const float top = 1.0f - 2.0f * BarShare(kTopBarHeight, aspect);        // of the half-height
  const float bottom = 1.0f - 2.0f * BarShare(BottomBandUnits(aspect), aspect);  // of the half-height
  // Distance from the gear plane that puts the board top just under the top bar and the
  // button just over the bottom buttons (the button stands nearer, so it looks lower).
  const float nearer = kGearDepth - kButtonDepth;
  const float fitHeight = ((kBoardTop - kButtonLow) / tanHalf + bottom * nearer) / (top + bottom);
  const float fitWidth = kHalfWidth / (aspect * tanHalf);
  const float distance = std::max(fitHeight, fitWidth);
  const float cameraTop = kBoardTop - top * distance * tanHalf;
  return {cameraTop, kGearDepth - distance, cameraTop - kStartLowestRow};
}

gf::Camera* CreateBoardCamera(float aspect) {
  const BoardFraming framing = FrameBoard(aspect);
  gf::GameObject* object = gf::GameObject::Create("Main Camera");
  object->transform().SetPosition({0.0f, framing.top, framing.depth});
  object->AddComponent<BoardFramer>(aspect);
  auto* camera = object->AddComponent<gf::Camera>();
  camera->SetFieldOfView(kFieldOfView);
  camera->SetClipPlanes(1.0f, 200.0f);
  PaintBoardBackground(*camera);
  return camera;
}

void BoardFramer::LateUpdate(float) {
  const glm::ivec2 screen = gf::app::ScreenSize();
  if (screen.x > 0 && screen.y > 0) Refit(float(screen.x) / float(screen.y));
  if (MainCameraState* driver = Driver()) driver->BottomLift = FrameBoard(aspect_).bottomLift;
}

MainCameraState* BoardFramer::Driver() const {
  auto* driver = dynamic_cast<MainCameraState*>(CameraMgr::Instance().CurStage());
  const bool mine = driver != nullptr && driver->GetCamera() == gameObject().GetComponent<gf::Camera>();
  return mine ? driver : nullptr;
}

void BoardFramer::Refit(float aspect) {
  if (std::fabs(aspect - aspect_) < 1e-4f) return;
  aspect_ = aspect;
  const BoardFraming framing = FrameBoard(aspect);
  if (MainCameraState* driver = Driver()) {
    driver->BottomLift = framing.bottomLift;
    driver->Refit(framing.top, framing.depth);
    return;
  }
  transform().SetPosition({0.0f, framing.top, framing.depth});
}
