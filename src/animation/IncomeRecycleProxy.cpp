#include "animation/IncomeRecycleProxy.h"

#include "animation/EaseAnimProxy.h"
#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {
// Room for more labels than are ever shown (MaxShown), reserved once: warm frames never grow it.
template <typename T>
std::vector<T> ReservedList() {
  std::vector<T> v;
  v.reserve(128);
  return v;
}

// Every label on screen, as the search for a label in the way reads it (see Listing).
using LiveLabel = IncomeRecycleProxy::Listing;

std::vector<LiveLabel>& LiveLabels() {
  static std::vector<LiveLabel> labels = ReservedList<LiveLabel>();
  return labels;
}

std::vector<LiveLabel>::iterator FindLive(const IncomeRecycleProxy* label) {
  auto& live = LiveLabels();
  return std::find_if(live.begin(), live.end(), [label](const LiveLabel& l) { return l.label == label; });
}

// Labels that gave way and wait for their next update to go back to the pool.
std::vector<IncomeRecycleProxy*>& RetiredLabels() {
  static std::vector<IncomeRecycleProxy*> labels = ReservedList<IncomeRecycleProxy*>();
  return labels;
}

// In world units at scale 1, measured on the label's model: the coin sits left of the text.
constexpr float kFontSize = 0.46f;
constexpr float kCoinLeft = 0.36f;    // from the label's origin to the coin's left edge
constexpr float kGlyphWidth = 0.6f;   // ems: a bold digit or unit letter, rounded up
constexpr float kLineHeight = 1.0f;   // ems, cap height and a little air
constexpr float kRise = 0.6f;         // the rise of the text
constexpr float kOvershoot = 1.1f;    // the rise's ease goes a tenth past its end

IncomeRecycleProxy::Strip MakeStrip(glm::vec2 origin, float scale, size_t glyphs, float fromY) {
  const float half = 0.5f * kLineHeight * kFontSize * scale;
  return {{origin.x - kCoinLeft * scale, origin.y + fromY * scale - half},
          {origin.x + static_cast<float>(glyphs) * kGlyphWidth * kFontSize * scale,
           origin.y + kRise * kOvershoot * scale + half}};
}

// A label's claim: from its origin, scale and text length, and as far as its text has risen.
IncomeRecycleProxy::Strip ClaimAt(glm::vec2 origin, float scale, size_t glyphs, const gf::Transform* rise) {
  const float risen = rise != nullptr ? rise->localPosition().y : 0.0f;
  return MakeStrip(origin, scale, glyphs, std::min(risen, kRise));
}
}  // namespace

bool IncomeRecycleProxy::Strip::Overlaps(const Strip& o) const {
  return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
}

IncomeRecycleProxy::Strip IncomeRecycleProxy::StripAt(glm::vec3 spot, float scale,
                                                      std::string_view shown) {
  return MakeStrip({spot.x, spot.y + IncomeRecycleProxy::Lift}, scale, shown.size(), 0.0f);
}

// Not on creation: the parts are children that a template adds after this behaviour.
void IncomeRecycleProxy::FindParts() {
  if (easeAnim != nullptr) return;
  image = gameObject().GetComponentInChildren<gf::MeshRenderer>(true);
  text = gameObject().GetComponentInChildren<gf::TextMesh>(true);
  easeAnim = gameObject().GetComponentInChildren<EaseAnimProxy>(true);
  glyphs_ = text != nullptr ? text->text().size() : 1;
}

bool IncomeRecycleProxy::SetShown(const std::string& shown) {
  if (text == nullptr) return false;
  text->SetText(shown);
  const bool wider = shown.size() > glyphs_;
  glyphs_ = shown.size();
  KeepSides();
  return wider;
}

IncomeRecycleProxy::Listing IncomeRecycleProxy::Listed() {
  const glm::vec2 origin{spot_.x, spot_.y + IncomeRecycleProxy::Lift};
  const Strip reach = MakeStrip(origin, scale_, glyphs_, 0.0f);
  return {this, text != nullptr ? &text->transform() : nullptr, origin, scale_, glyphs_,
          reach.min.x, reach.max.y, reach.max.x};
}

void IncomeRecycleProxy::KeepSides() {
  const auto it = FindLive(this);
  if (it != LiveLabels().end()) *it = Listed();
}

void IncomeRecycleProxy::OnEnable() {
  FindParts();
  RecycleProxy::OnEnable();
}

void IncomeRecycleProxy::SetLifeTime(float seconds) {
  // The lifetime may be set before the first enable, so the parts are looked up here too.
  FindParts();
  waitTime = seconds;
  if (easeAnim != nullptr) easeAnim->AnimTime = seconds;
}

void IncomeRecycleProxy::Open(glm::vec3 spot, double amount, float mul, float scale) {
  spot_ = spot;
  amount_ = amount;
  mul_ = mul;
  scale_ = scale;
  pulse_ = 0.0f;
  Show(true);
  if (text != nullptr) {  // a label back from the pool starts low again
    text->transform().SetLocalScale(glm::vec3(1.0f));
    text->transform().SetLocalPosition(glm::vec3(0.0f));
  }
  const auto it = FindLive(this);
  if (it == LiveLabels().end()) {
    LiveLabels().push_back(Listed());
  } else {
    *it = Listed();  // a label opened again while on screen
  }
}

void IncomeRecycleProxy::Add(double amount) {
  amount_ += amount;
  pulse_ = 1.0f;
}

IncomeRecycleProxy::Strip IncomeRecycleProxy::Claimed() const {
  return ClaimAt({spot_.x, spot_.y + IncomeRecycleProxy::Lift}, scale_, glyphs_,
                 text != nullptr ? &text->transform() : nullptr);
}

IncomeRecycleProxy* IncomeRecycleProxy::FindCovering(const Strip& strip,
                                                     const IncomeRecycleProxy* after) {
  const auto& live = LiveLabels();
  size_t from = 0;
  if (after != nullptr) {
    const auto it = FindLive(after);
    from = it != live.end() ? static_cast<size_t>(it - live.begin()) + 1 : live.size();
  }
  // Most labels stand in another column or row: the kept sides settle them without reaching into
  // the text's rise. Which ones do is a coin toss, so they are marked without branches first.
  constexpr size_t kMarks = 64;
  for (size_t base = from; base < live.size(); base += kMarks) {
    const size_t count = std::min(kMarks, live.size() - base);
    uint64_t near = 0;
    for (size_t k = 0; k < count; ++k) {
      const LiveLabel& l = live[base + k];
      const bool meets = (l.left < strip.max.x) & (strip.min.y < l.top) & (strip.min.x < l.right);
      near |= uint64_t{meets} << k;
    }
    for (; near != 0; near &= near - 1) {
      const LiveLabel& l = live[base + static_cast<size_t>(std::countr_zero(near))];
      if (ClaimAt(l.origin, l.scale, l.glyphs, l.rise).Overlaps(strip)) return l.label;
    }
  }
  return nullptr;
}

const IncomeRecycleProxy* IncomeRecycleProxy::Largest() {
  const auto& live = LiveLabels();
  const auto it = std::max_element(live.begin(), live.end(), [](const LiveLabel& a, const LiveLabel& b) {
    return a.label->amount_ * a.label->mul_ < b.label->amount_ * b.label->mul_;
  });
  return it != live.end() ? it->label : nullptr;
}

void IncomeRecycleProxy::GiveWay() {
  Close();
  Show(false);
  retired_ = true;
  waitTime = 0.0f;
  RetiredLabels().push_back(this);
}

IncomeRecycleProxy* IncomeRecycleProxy::TakeRetired() {
  auto& retired = RetiredLabels();
  if (retired.empty()) return nullptr;
  IncomeRecycleProxy* label = retired.back();
  retired.pop_back();
  label->retired_ = false;
  label->Restart();
  return label;
}

IncomeRecycleProxy* IncomeRecycleProxy::TakeOldestWhenFull() {
  auto& live = LiveLabels();
  if (live.size() < MaxShown) return nullptr;
  IncomeRecycleProxy* oldest = live.front().label;
  live.erase(live.begin());
  oldest->Restart();
  return oldest;
}

void IncomeRecycleProxy::Show(bool shown) {
  if (text != nullptr) text->gameObject().SetActive(shown);
}

void IncomeRecycleProxy::Restart() {
  RecycleProxy::OnEnable();
  if (easeAnim != nullptr) easeAnim->OnEnable();
}

void IncomeRecycleProxy::Update(float dt) {
  if (pulse_ > 0.0f && text != nullptr) {
    pulse_ = std::max(0.0f, pulse_ - dt / PulseTime);
    text->transform().SetLocalScale(glm::vec3(1.0f + PulseGain * pulse_));
  }
  RecycleProxy::Update(dt);
}

void IncomeRecycleProxy::Close() {
  const auto it = FindLive(this);
  if (it != LiveLabels().end()) LiveLabels().erase(it);
  if (retired_) std::erase(RetiredLabels(), this);
  retired_ = false;
}

void IncomeRecycleProxy::OnDisable() { Close(); }

void IncomeRecycleProxy::OnDestroy() { Close(); }
