/*
 * Converts between drawable pixels, canvas units and world space, and decides the order in which
 * canvases draw. Each canvas enters a registry when constructed and leaves it when destroyed, and
 * Sorted picks the active roots from there. ScaleFactor underlies the screen-space conversions,
 * while world-space ones go through CanvasToWorld and the main camera.
 */
#include "platform/ui/Canvas.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace gf {
namespace {

// Every canvas alive, in order of creation.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

uint64_t gNextSequence = 1;

bool HasCanvasAbove(const GameObject& object) {
  for (const GameObject* up = object.parent(); up; up = up->parent()) {
    if (up->GetComponent<Canvas>()) return true;
  }
  return false;
}

}  // namespace

float CanvasScaleFactor(glm::vec2 screen, glm::vec2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // Blending the logarithms gives a geometric mean of the two ratios. A 1440 x 1280 screen with a
  // 720 x 1280 reference has logs 1 and 0, so match 0.5 gives 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.0f, 1.0f));
}

Canvas::Canvas() : sequence_(gNextSequence++) { Registry().push_back(this); }

Canvas::~Canvas() { std::erase(Registry(), this); }

float Canvas::ScaleFactor(glm::ivec2 screen) const {
  if (renderMode_ == CanvasRenderMode::WorldSpace) return 1.0f;
  return CanvasScaleFactor(glm::vec2(screen), referenceResolution_, match_);
}

UiRect Canvas::Rect(glm::ivec2 screen) const {
  if (renderMode_ == CanvasRenderMode::WorldSpace) return {-0.5f * worldSize_, worldSize_};
  // At 1080 x 2400 with the default reference and match 0, the scale is 1.5 and the rectangle 720
  // x 1600: the width stays at the reference and the height follows the screen.
  return {{0.0f, 0.0f}, glm::vec2(screen) / ScaleFactor(screen)};
}

glm::vec2 Canvas::CanvasToPixels(glm::vec2 p, glm::ivec2 screen) const {
  const float s = ScaleFactor(screen);
  return {p.x * s, float(screen.y) - p.y * s};
}

glm::mat4 Canvas::CanvasToWorld(const Camera* camera) const {
  const Transform& t = transform();
  // Copies the camera's rotation instead of aiming at its position, so the canvas stays parallel
  // to the view plane wherever it stands.
  const glm::quat rotation = faceCamera_ && camera ? camera->transform().rotation() : t.rotation();
  return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(rotation) *
         glm::scale(glm::mat4(1.0f), t.lossyScale() * worldScale_);
}

std::optional<glm::vec2> Canvas::PixelsToCanvas(glm::vec2 pixel, glm::ivec2 screen) const {
  if (renderMode_ == CanvasRenderMode::ScreenSpace) {
    const float s = ScaleFactor(screen);
    return glm::vec2(pixel.x, float(screen.y) - pixel.y) / s;
  }
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const glm::mat4 toWorld = CanvasToWorld(camera);
  // In canvas space the canvas is the plane z = 0, so moving the ray there reduces the hit test to
  // one division.
  const glm::mat4 toCanvas = glm::inverse(toWorld);
  const Ray ray = camera->ScreenPointToRay(pixel);
  const glm::vec3 o = glm::vec3(toCanvas * glm::vec4(ray.origin, 1.0f));
  // With w = 0 the translation does not apply, as a direction needs.
  const glm::vec3 d = glm::vec3(toCanvas * glm::vec4(ray.direction, 0.0f));
  if (std::abs(d.z) < 1e-6f) return std::nullopt;
  // Solves o.z + along * d.z = 0: with o.z = 4 and d.z = -2, along is 2. A negative result puts
  // the plane behind the ray's start.
  const float along = -o.z / d.z;
  if (along < 0.0f) return std::nullopt;
  return glm::vec2(o + d * along);
}

std::optional<glm::vec2> Canvas::ToPixels(glm::vec2 p, glm::ivec2 screen) const {
  if (renderMode_ == CanvasRenderMode::ScreenSpace) return CanvasToPixels(p, screen);
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const glm::vec3 s = camera->WorldToScreenPoint(glm::vec3(CanvasToWorld(camera) * glm::vec4(p, 0.0f, 1.0f)));
  if (s.z <= 0.0f) return std::nullopt;
  return glm::vec2(s);
}

std::vector<Canvas*>& Canvas::Sorted(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : Registry()) {
    if (c->isActiveAndEnabled() && !HasCanvasAbove(c->gameObject())) out.push_back(c);
  }
  // World-space canvases are drawn with the scene, under every screen-space one.
  auto key = [](const Canvas* c) {
    // False sorts before true, which puts world-space canvases first. The sequence number is
    // unique, so no two keys are equal and the order is the same on every call.
    return std::tuple(c->renderMode_ == CanvasRenderMode::ScreenSpace, int(c->layer_), c->sortingOrder_, c->sequence_);
  };
  std::sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
  return out;
}

Canvas* Canvas::Of(const GameObject& object) {
  Canvas* found = nullptr;
  for (const GameObject* at = &object; at; at = at->parent()) {
    // Keeps overwriting found on the way up, so with nested canvases the outermost one wins.
    if (Canvas* c = at->GetComponent<Canvas>()) found = c;
  }
  return found;
}

}  // namespace gf
