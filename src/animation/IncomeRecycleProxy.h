// The floating income label: a coin image and a text that rise (EaseAnimProxy) and return
// themselves to the pool. SetLifeTime sets both the rise and the wait, so that crowded labels
// live shorter.
//
// Live labels never cover each other. Each one claims the strip it will rise through; a hit
// whose label would land on a claimed strip adds its amount to that label, which pulses,
// instead of spawning a second number on top of it. A label whose multiplier differs (a
// rainbow ball among plain ones) cannot take the sum, so it gives way to the newer one.
#pragma once

#include "animation/RecycleProxy.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace gf {
class MeshRenderer;
class TextMesh;
}  // namespace gf
class EaseAnimProxy;

class IncomeRecycleProxy : public RecycleProxy {
 public:
  gf::MeshRenderer* image = nullptr;  // the coin, in the object's tree
  gf::TextMesh* text = nullptr;       // the amount, in the object's tree
  EaseAnimProxy* easeAnim = nullptr;  // the rise, on the text's object

  static constexpr float Lift = 0.3f;  // world units from the hit up to the label's origin
  static constexpr float PulseTime = 0.15f;  // seconds of the swell when a sum grows
  static constexpr float PulseGain = 0.3f;   // how much larger the text is at the swell's start

  // The world rectangle (x-y, at the label's depth) a label claims from where its text is now
  // to the top of its rise.
  struct Strip {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool Overlaps(const Strip& o) const;
  };
  // The strip of a label that would start at spot (the hit point), at scale, showing text.
  static Strip StripAt(glm::vec3 spot, float scale, std::string_view shown);

  void SetLifeTime(float seconds);
  // Starts showing amount (times mul) from spot at scale; the label claims its strip from now.
  void Open(glm::vec3 spot, double amount, float mul, float scale);
  // Shows text on the label; its claim follows the text's length. A label's text goes through
  // here, so that the claim's sides can be kept instead of read from the text at every search.
  // True when the longer text widened the claim.
  bool SetShown(const std::string& shown);
  double amount() const { return amount_; }
  float mul() const { return mul_; }
  // Adds a hit's amount and swells the text.
  void Add(double amount);
  // The strip this label still rises through.
  Strip Claimed() const;
  // A label on screen as the search for one in the way reads it, kept in a list beside the
  // others: the search runs many times a frame and reaches into no label.
  struct Listing {
    IncomeRecycleProxy* label;
    const gf::Transform* rise;  // the text's, which rises; null without a text
    glm::vec2 origin;
    float scale;
    size_t glyphs;
    float left;
    float top;
    float right;
  };
  // The first live label whose claim meets strip, or none.
  static IncomeRecycleProxy* FindCovering(const Strip& strip, const IncomeRecycleProxy* after);
  // The shown label with the largest amount, or none.
  static const IncomeRecycleProxy* Largest();
  // Off screen at once and back to the pool on its next update, unless a new label takes its
  // object first (so a busy frame churns no pool objects).
  void GiveWay();
  // A label that gave way this frame, shown again, or none.
  static IncomeRecycleProxy* TakeRetired();
  // With MaxShown labels on screen, the oldest, started over; otherwise none.
  static IncomeRecycleProxy* TakeOldestWhenFull();
  // Labels on screen at most: more would not be read anyway, and the pool stays bounded.
  static constexpr size_t MaxShown = 40;
  // Its life and rise start over, as if just taken from the pool.
  void Restart();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update(float dt) override;

 private:
  void FindParts();
  void Close();
  void Show(bool shown);
  // Brings the label's entry in the live list up to date with its spot, scale and text length.
  void KeepSides();
  // The entry: the claim's sides that do not move with the rise come from the same sums as
  // Claimed's (no contraction), so the search's first tests agree with it.
  Listing Listed();

  double amount_ = 0.0;
  glm::vec3 spot_{0.0f};
  float mul_ = 1.0f;
  float scale_ = 1.0f;
  size_t glyphs_ = 1;  // of the text shown
  float pulse_ = 0.0f;  // 1 at a swell's start, 0 at rest
  bool retired_ = false;
};
