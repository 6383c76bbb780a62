// Screen-to-world projection for pointer input: the ray through a screen point and where a line
// meets an axis plane. Screen points are drawable pixels from the top-left; a screen point's z
// is a distance in front of the camera.
//
//   glm::vec3 onBoard = CameraTool::BoardPoint(gf::input::PointerPosition());
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace gf {
class Camera;
}

class CameraTool {
 public:
  // The ray's direction: the camera's forward when orthographic, otherwise from the camera
  // position to the screen point on the near plane (not normalised).
  static glm::vec3 GetCameraDir(const gf::Camera& camera, glm::vec3 ScenePos);
  // The ray's origin: the screen point at depth ScenePos.z when orthographic, otherwise the
  // camera position.
  static glm::vec3 GetCameraRayCenter(const gf::Camera& camera, glm::vec3 ScenePos);
  // Where the line through OriPos along direction meets the plane coordinate[axis] == value
  // (axis 0 x, 1 y, 2 z). A line parallel to the plane logs "被除数是0" and gives OriPos.
  static glm::vec3 TruncatedLines(int axis, glm::vec3 OriPos, glm::vec3 direction, float value);
  static glm::vec3 TruncatedLines(glm::vec3 OriPos, glm::vec3 direction, float value) {
    return TruncatedLines(1, OriPos, direction, value);
  }
  // The point of the board plane (z = 0) under a screen point, through CameraMgr's camera; the
  // origin when there is no camera.
  static glm::vec3 BoardPoint(glm::vec2 screen);
  // Whether point lies inside (or on) the quadrilateral p1 p2 p3 p4 taken in order.
  static bool IsPointInsideQuad(glm::vec2 point, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3,
                                glm::vec2 p4);
};
