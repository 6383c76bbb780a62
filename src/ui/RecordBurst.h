// The celebration behind a new record gear: a slowly turning sunburst that fades in and stays,
// and a shower of confetti that bursts from the gear, falls and fades. Built once under a
// centred parent and played again for every record: nothing is made while it plays.
#pragma once

#include <glm/vec2.hpp>

#include <array>

namespace gf {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace gf

class RecordBurst {
 public:
  static constexpr int Pieces = 20;
  static constexpr int Rays = 6;            // each a bar through the centre: twice as many spokes
  static constexpr float ShowerTime = 1.4f;  // seconds the confetti lives
  static constexpr float RayFadeIn = 0.4f;   // seconds
  static constexpr float RaySpeed = 18.0f;   // degrees per second

  // Under parent, centred at centre (canvas units from the parent's centre); the rays go first
  // among its children, so that they stand behind what the parent holds.
  void Build(gf::Transform* parent, glm::vec2 centre);
  void Play();
  void Update(float dt);
  void Stop();
  bool Showering() const { return time_ >= 0.0f && time_ < ShowerTime; }

 private:
  struct Piece {
    gf::RectTransform* rect = nullptr;
    gf::Image* image = nullptr;
    glm::vec2 velocity{0.0f};
    float spin = 0.0f;  // degrees per second
  };
  std::array<Piece, Pieces> pieces_{};
  gf::GameObject* rays_ = nullptr;
  gf::Image* rayImages_[Rays]{};
  gf::GameObject* shower_ = nullptr;
  float time_ = -1.0f;  // seconds since Play; below 0 when stopped
};
