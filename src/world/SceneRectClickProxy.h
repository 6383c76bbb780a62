// The tap area of an object in the world: a rectangle in the plane facing the camera, centred on
// the object's position plus an offset. A screen point hits it when it lies inside the
// rectangle's two corners as the camera sees them.
#pragma once

#include "platform/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace gf {
class Camera;
}

class SceneRectClickProxy : public gf::Component {
 public:
  glm::vec3 Rect{1.0f, 1.0f, 0.0f};  // x, y: width and height in world units
  glm::vec3 CenterOffset{0.0f};       // added to the object's world position

  // Screen points are drawable pixels from the top-left; the bounds count as inside.
  bool isSceneClick(const gf::Camera& main, glm::vec2 ScenePos) const;
  glm::vec3 GetCenter() const;
};
