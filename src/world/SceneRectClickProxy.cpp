#include "world/SceneRectClickProxy.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"

#include <algorithm>

glm::vec3 SceneRectClickProxy::GetCenter() const {
  return gameObject().transform().position() + CenterOffset;
}

bool SceneRectClickProxy::isSceneClick(const gf::Camera& main, glm::vec2 ScenePos) const {
  const glm::vec3 c = GetCenter();
  const glm::vec3 half(Rect.x / 2.0f, Rect.y / 2.0f, 0.0f);
  const glm::vec3 a = main.WorldToScreenPoint(c + half);
  const glm::vec3 b = main.WorldToScreenPoint(c - half);
  // The screen's y runs downward, so the corners' order on screen is not the world's.
  return ScenePos.x >= std::min(a.x, b.x) && ScenePos.x <= std::max(a.x, b.x) &&
         ScenePos.y >= std::min(a.y, b.y) && ScenePos.y <= std::max(a.y, b.y);
}
