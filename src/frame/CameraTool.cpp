/*
 * Turns a screen point into a ray, cuts a line with an axis plane, and tests points against a
 * quadrilateral. BoardPoint() chains the first two: it takes origin and direction from the same
 * camera and screen point, then solves the line for z = 0.
 */
#include "frame/CameraTool.h"

#include "frame/CameraMgr.h"
#include "frame/FloatCompare.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

#include <array>

glm::vec3 CameraTool::GetCameraDir(const gf::Camera& camera, glm::vec3 ScenePos) {
  if (camera.orthographic()) return camera.forward();
  const glm::vec3 onNear =
      camera.ScreenToWorldPoint(glm::vec3(ScenePos.x, ScenePos.y, camera.nearClip()));
  return onNear - camera.transform().position();
}

glm::vec3 CameraTool::GetCameraRayCenter(const gf::Camera& camera, glm::vec3 ScenePos) {
  if (camera.orthographic()) return camera.ScreenToWorldPoint(ScenePos);
  return camera.transform().position();
}

glm::vec3 CameraTool::TruncatedLines(int axis, glm::vec3 OriPos, glm::vec3 direction,
                                     float value) {
  const float along = direction[axis];
  if (Approximately(along, 0.0f)) {
    gf::log::Warn("被除数是0");
    return OriPos;
  }
  // t counts multiples of direction, so an unnormalised ray works: from z = -10 with a z step of
  // 2, the plane at 0 gives t = 5. A negative t is accepted too and yields a point behind OriPos.
  const float t = (value - OriPos[axis]) / along;
  return OriPos + direction * t;
}

glm::vec3 CameraTool::BoardPoint(glm::vec2 screen) {
  const gf::Camera* camera = CameraMgr::Instance().CurCamera();
  if (camera == nullptr) return glm::vec3(0.0f);
  const glm::vec3 p(screen, 0.0f);
  return TruncatedLines(2, GetCameraRayCenter(*camera, p), GetCameraDir(*camera, p), 0.0f);
}

bool CameraTool::IsPointInsideQuad(glm::vec2 point, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3,
                                   glm::vec2 p4) {
  const std::array<glm::vec2, 4> corners{p1, p2, p3, p4};
  auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
  // For each edge, the point must lie on the same side as the next corner, so either winding of a
  // convex quadrilateral works. A product of 0 (on the edge's line) passes.
  for (size_t i = 0; i < corners.size(); ++i) {
    const glm::vec2 from = corners[i];
    const glm::vec2 edge = corners[(i + 1) % 4] - from;
    const glm::vec2 next = corners[(i + 2) % 4];
    if (cross(edge, point - from) * cross(edge, next - from) < 0.0f) return false;
  }
  return true;
}
