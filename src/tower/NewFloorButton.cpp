/*
 * Turns pointer input into clicks by meeting the pointer's ray with the button's z plane. Update
 * arms on a press inside the rectangle and calls onClick if the release is inside too.
 */
#include "tower/NewFloorButton.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"

#include <cmath>

bool NewFloorButton::Contains(glm::vec2 screen) const {
  const gf::Camera* camera = gf::Camera::Main();
  if (camera == nullptr) return false;
  const gf::Ray ray = camera->ScreenPointToRay(screen);
  const glm::vec3 centre = transform().position();
  // A ray parallel to the plane has no single hit, and the division below would overflow.
  if (std::fabs(ray.direction.z) < 1e-6f) return false;
  const float distance = (centre.z - ray.origin.z) / ray.direction.z;
  if (distance < 0.0f) return false;
  const glm::vec3 hit = ray.GetPoint(distance);
  const glm::vec3 scale = transform().lossyScale();
  return std::fabs(hit.x - centre.x) <= halfSize.x * std::fabs(scale.x) &&
         std::fabs(hit.y - centre.y) <= halfSize.y * std::fabs(scale.y);
}

void NewFloorButton::Update(float) {
  namespace input = gf::input;
  if (input::PointerPressed()) {
    armed_ = !input::PointerOverInterface() && Contains(input::PointerPosition());
  }
  // Checked after the press, so a tap that starts and ends within one frame still clicks.
  if (!input::PointerReleased() || !armed_) return;
  armed_ = false;
  if (Contains(input::PointerPosition()) && onClick) onClick();
}
