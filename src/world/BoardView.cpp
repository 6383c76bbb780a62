#include "world/BoardView.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "world/BoardBackdrop.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFieldOfView = 40.0f;  // vertical, degrees
constexpr float kGearDepth = -1.1f;    // the plane of the gear models, nearest to the camera
// The board's gears span x −5 … 5 and reach y 13.2 (cells −4.2 … 4.2 and 4 … 12.4, tips 0.8).
constexpr float kHalfWidth = 5.35f;
constexpr float kBoardTop = 13.4f;
constexpr float kTopBarShare = 0.1f;  // of the screen height, kept free for the cash bar
constexpr float kMinHalfHeight = 8.0f;  // wide screens still show the first tower rows

}  // namespace

gf::Camera* CreateBoardCamera(float aspect) {
  const float halfHeight = std::max(kHalfWidth / std::max(aspect, 0.1f), kMinHalfHeight);
  const float centreY = kBoardTop + kTopBarShare * 2.0f * halfHeight - halfHeight;
  const float distance = halfHeight / std::tan(glm::radians(0.5f * kFieldOfView));

  gf::GameObject* object = gf::GameObject::Create("Main Camera");
  object->transform().SetPosition({0.0f, centreY, kGearDepth - distance});
  auto* camera = object->AddComponent<gf::Camera>();
  camera->SetFieldOfView(kFieldOfView);
  camera->SetClipPlanes(1.0f, 200.0f);
  PaintBoardBackground(*camera);
  return camera;
}
