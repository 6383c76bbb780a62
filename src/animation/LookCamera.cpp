#include "animation/LookCamera.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace {
// The rotation that turns +z to forward with y as near world up as it can be.
glm::quat LookRotation(const glm::vec3& forward) {
  const glm::vec3 z = glm::normalize(forward);
  const glm::vec3 side = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), z);
  // Looking straight up or down: any roll will do.
  const glm::vec3 x = glm::length(side) > 1e-6f ? glm::normalize(side) : glm::vec3(1.0f, 0.0f, 0.0f);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}
}  // namespace

void LookCamera::OnEnable() {
  gf::Camera* camera = gf::Camera::Main();
  CameraTr = camera != nullptr ? &camera->transform() : nullptr;
}

void LookCamera::Update(float /*dt*/) {
  if (CameraTr == nullptr) return;
  transform().SetRotation(LookRotation(CameraTr->rotation() * glm::vec3(0.0f, 0.0f, 1.0f)));
}
