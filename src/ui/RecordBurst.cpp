/*
 * Animates the sunburst and confetti from a single clock, time_, which is negative while stopped.
 * Build makes all the objects and ends hidden; Play rewinds the clock and shows them, and Update
 * then works out each angle, position and alpha from the time since Play. Because nothing is
 * accumulated per frame except time_, a replay starts from the same state without resetting the
 * pieces. Before Build, Play and Stop touch no objects and Update returns early.
 */
#include "ui/RecordBurst.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {
constexpr float kGravity = -1100.0f;  // canvas units per second squared
constexpr glm::vec4 kRayColor{1.0f, 0.97f, 0.86f, 0.12f};  // pale: gold thinned on navy reads olive
// Gold, the accent green, a warm red and white: the game's celebration colours.
constexpr glm::vec4 kConfetti[] = {{1.0f, 0.84f, 0.3f, 1.0f},
                                   {0.36f, 0.85f, 0.5f, 1.0f},
                                   {0.98f, 0.42f, 0.36f, 1.0f},
                                   {1.0f, 1.0f, 1.0f, 1.0f}};

glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

gf::RectTransform* CentredRect(gf::GameObject* o, glm::vec2 size) {
  auto* rect = o->AddComponent<gf::RectTransform>();
  rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
  rect->SetSizeDelta(size);
  return rect;
}
}  // namespace

void RecordBurst::Build(gf::Transform* parent, glm::vec2 centre) {
  rays_ = gf::GameObject::Create("rays", parent);
  CentredRect(rays_, glm::vec2(0.0f))->SetAnchoredPosition(centre);
  for (int i = 0; i < Rays; ++i) {
    gf::GameObject* ray = gf::GameObject::Create("ray", &rays_->transform());
    CentredRect(ray, {44.0f, 500.0f});
    // Each bar reaches out both ways from the centre, so half a turn is enough: six bars at 0, 30
    // ... 150 degrees make twelve spokes 30 degrees apart.
    ray->transform().SetLocalRotation(AboutZ(180.0f * static_cast<float>(i) / Rays));
    rayImages_[i] = ray->AddComponent<gf::Image>();
    rayImages_[i]->SetColor(kRayColor);
    rayImages_[i]->SetCornerRadius(23.0f);
    rayImages_[i]->SetRaycastTarget(false);
  }
  // The rays go first among the parent's children, behind the glow and the model.
  rays_->transform().SetSiblingIndex(0);
  shower_ = gf::GameObject::Create("confetti", parent);
  CentredRect(shower_, glm::vec2(0.0f))->SetAnchoredPosition(centre);
  for (int i = 0; i < Pieces; ++i) {
    Piece& p = pieces_[static_cast<size_t>(i)];
    gf::GameObject* o = gf::GameObject::Create("piece", &shower_->transform());
    // Pieces 0, 3 ... 18 are stars, seven of the twenty; the rest are plain strips.
    const bool star = i % 3 == 0;
    p.rect = CentredRect(o, star ? glm::vec2(34.0f) : glm::vec2(14.0f, 24.0f));
    p.image = o->AddComponent<gf::Image>();
    if (star) p.image->SetSprite("icons/star");
    p.image->SetRaycastTarget(false);
    // A fan over the upper half-circle and a little below, every piece its own speed and spin.
    const float a = glm::radians(-30.0f + 240.0f * static_cast<float>(i) / (Pieces - 1));
    // The remainder runs 0, 2, 4, 1, 3, so neighbours in the fan get unlike speeds: 520, 600, 680,
    // 560, 640, then again from 520.
    const float speed = 520.0f + 160.0f * static_cast<float>((i * 7) % 5) / 4.0f;
    p.velocity = speed * glm::vec2(std::cos(a), std::sin(a));
    // Neighbours spin opposite ways: 200, -240, 280, -320 degrees per second, then the pattern
    // repeats.
    p.spin = (i % 2 == 0 ? 1.0f : -1.0f) * (200.0f + 40.0f * static_cast<float>(i % 4));
  }
  Stop();
}

void RecordBurst::Play() {
  time_ = 0.0f;
  if (rays_ != nullptr) rays_->SetActive(true);
  if (shower_ != nullptr) shower_->SetActive(true);
  // A zero step puts the pieces back at the centre and the rays at alpha 0 at once; otherwise they
  // would keep the last run's pose until the next Update.
  Update(0.0f);
}

void RecordBurst::Stop() {
  time_ = -1.0f;
  if (rays_ != nullptr) rays_->SetActive(false);
  if (shower_ != nullptr) shower_->SetActive(false);
}

void RecordBurst::Update(float dt) {
  if (time_ < 0.0f || rays_ == nullptr) return;
  time_ += dt;
  // Halfway through the fade-in, at 0.2 s, the rays have half of their 0.12 alpha; from 0.4 s on
  // they stay at the full value.
  const float fade = std::min(time_ / RayFadeIn, 1.0f);
  for (gf::Image* ray : rayImages_) ray->SetAlpha(kRayColor.a * fade);
  rays_->transform().SetLocalRotation(AboutZ(RaySpeed * time_));
  // Only the confetti ends by itself, at 1.4 s; the rays keep turning until Stop.
  if (!Showering()) {
    if (shower_->activeSelf()) shower_->SetActive(false);
    return;
  }
  const float t = time_;
  // Opaque for the first 60% of the shower, then fading evenly: 1 until 0.84 s, 0.5 at 1.12 s, 0
  // at 1.4 s.
  const float alpha = std::clamp((ShowerTime - t) / (0.4f * ShowerTime), 0.0f, 1.0f);
  for (size_t i = 0; i < pieces_.size(); ++i) {
    Piece& p = pieces_[i];
    // Straight flight plus the fall under gravity, taken from the total time so that the path does
    // not depend on the frame rate; after 1 s the fall is 550 units.
    p.rect->SetAnchoredPosition(p.velocity * t + glm::vec2(0.0f, 0.5f * kGravity * t * t));
    p.rect->transform().SetLocalRotation(AboutZ(p.spin * t));
    glm::vec4 color = kConfetti[i % std::size(kConfetti)];
    color.a = alpha;
    p.image->SetColor(color);
  }
}
