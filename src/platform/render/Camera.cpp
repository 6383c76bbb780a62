/*
 * Converts between world space and top-left pixel coordinates, with the view and projection
 * matrices as the shared basis. Cameras register themselves in a list on construction and leave it
 * on destruction, which is how Main finds one. Matrices are computed on each call from the
 * transform and settings, so there is no cache to invalidate.
 */
#include "platform/render/Camera.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <vector>

namespace gf {
namespace {

std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() { std::erase(Cameras(), this); }

Camera* Camera::Main() {
  for (Camera* camera : Cameras()) {
    if (camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
  // Near is fixed first because far is measured against it: planes (5, 2) become 5 and 5.001, so
  // the depth range is never empty.
  near_ = std::max(nearClip, 1e-4f);
  far_ = std::max(farClip, near_ + 1e-3f);
}

void Camera::SetBackground(const glm::vec4& top, const glm::vec4& bottom) {
  backgroundTop_ = top;
  backgroundBottom_ = bottom;
}

// At least one pixel each way, so aspect() and the screen conversions never divide by zero.
void Camera::SetPixelSize(glm::ivec2 size) { pixelSize_ = glm::max(size, glm::ivec2(1)); }

glm::vec3 Camera::forward() const { return transform().rotation() * glm::vec3(0, 0, 1); }

// Only position and rotation enter, so the object's scale doesn't distort the view.
glm::mat4 Camera::viewMatrix() const {
  const glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  // Our eye space looks along +z; GL's looks along −z with the same x and y.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic_) {
    const float h = orthographicSize_, w = h * aspect();
    return glm::ortho(-w, w, -h, h, near_, far_);
  }
  return glm::perspective(glm::radians(fieldOfView_), aspect(), near_, far_);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 clip = projectionMatrix() * viewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec2 ndc = glm::vec2(clip) / (clip.w != 0.0f ? clip.w : 1e-6f);
  const glm::vec2 size(pixelSize_);
  // NDC y points up and pixel y down, hence the flipped sign: in a 720 by 1280 picture NDC (0, 0)
  // maps to (360, 640) and y = 1 to the top row. A negative z marks a point behind the camera.
  return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y,
          glm::dot(world - transform().position(), forward())};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec2 size(pixelSize_);
  const glm::vec2 ndc(screen.x / size.x * 2.0f - 1.0f, 1.0f - screen.y / size.y * 2.0f);
  const glm::mat4 clipToWorld = glm::inverse(projectionMatrix() * viewMatrix());
  // Takes a depth in GL's clip range, -1 for the near plane and 1 for the far one. The division by
  // w undoes the perspective.
  auto unproject = [&](float z) {
    const glm::vec4 p = clipToWorld * glm::vec4(ndc, z, 1.0f);
    return glm::vec3(p) / p.w;
  };
  const glm::vec3 nearPoint = unproject(-1.0f), farPoint = unproject(1.0f);
  const glm::vec3 origin = orthographic_ ? nearPoint : transform().position();
  return {origin, glm::normalize(farPoint - nearPoint)};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const Ray ray = ScreenPointToRay(glm::vec2(screen));
  const glm::vec3 fwd = forward();
  const float along = glm::dot(ray.direction, fwd);
  const float start = glm::dot(ray.origin - transform().position(), fwd);
  // Depth is measured along forward, but the ray may slant, so it is converted to a length on the
  // ray. In perspective start is 0: with along 0.8, depth 8 needs length 10. In orthographic mode
  // the ray starts on the near plane, so with near 0.3 depth 5 needs 4.7.
  return ray.GetPoint((screen.z - start) / along);
}

}  // namespace gf
