/*
 * Turns gains in the balance into coin images that arc to the cash counter. OnGoldChange gathers
 * the gains and, when they are large enough and the last flight is old enough, has free slots of
 * the fixed coin set marked as flying; Update then ages, moves and lands them and drives the
 * counter's swell. Build has to come first, since the layer and the coin objects are made there.
 */
#include "ui/CoinFlights.h"

#include "animation/IncomeRecycleProxy.h"
#include "frame/SoundMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kCoinSize = 46.0f;  // canvas units, the counter's icon is about this
constexpr float kEndScale = 0.7f;

glm::vec2 Bezier(glm::vec2 a, glm::vec2 b, glm::vec2 c, float t) {
  const float u = 1.0f - t;
  return u * u * a + 2.0f * u * t * b + t * t * c;
}

glm::vec2 CanvasCenter(const gf::RectTransform* rect) {
  if (rect == nullptr) return glm::vec2(0.0f);
  const auto r = rect->CanvasRect();
  return r ? r->center() : glm::vec2(0.0f);
}

glm::vec2 CanvasMin(const gf::RectTransform* rect) {
  if (rect == nullptr) return glm::vec2(0.0f);
  const auto r = rect->CanvasRect();
  return r ? r->min : glm::vec2(0.0f);
}
}  // namespace

void CoinFlights::Build(gf::Transform* parent, gf::RectTransform* counter, gf::RectTransform* icon) {
  counter_ = counter;
  icon_ = icon;
  gf::GameObject* layer = gf::GameObject::Create("CoinFlights", parent);
  parent_ = layer->AddComponent<gf::RectTransform>();
  parent_->Stretch();
  for (Coin& coin : coins_) {
    coin.object = gf::GameObject::Create("coin", &layer->transform());
    coin.rect = coin.object->AddComponent<gf::RectTransform>();
    // With both anchors at the corner, the anchored position is a plain offset from the layer's
    // lower-left corner, which Update relies on.
    coin.rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    coin.rect->SetSizeDelta(glm::vec2(kCoinSize));
    auto* image = coin.object->AddComponent<gf::Image>();
    image->SetSprite("icons/coin");
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);  // taps go through to the board
    coin.object->SetActive(false);
  }
}

// With a balance of 1000 the threshold is 30: earning 100 gives 1 + floor(4 * 0.52) = 3 coins, and
// 300 or more gives 8 of the 12, which leaves slots for a flight that starts while this one is in
// the air.
int CoinFlights::CoinsFor(double earned, double balance) {
  const double notice = std::max(NoticeShare * balance, MinNotice);
  // The negated test makes a NaN sum give 0 as well.
  if (!(earned >= notice)) return 0;
  if (earned >= BurstFactor * notice) return MaxCoins / 2 + 2;
  // One coin at the threshold, up to four as the sum nears a burst.
  return 1 + static_cast<int>(std::floor(4.0 * std::log(earned / notice) / std::log(BurstFactor)));
}

// Gains keep adding up during the gap between flights. Spending adds nothing but is still tested
// against the new balance: 20 gathered is too little at 1000 (threshold 30) yet flies once the
// balance drops to 500 (threshold 15).
void CoinFlights::OnGoldChange(double change, double balance) {
  if (change > 0.0) earned_ += change;
  if (sinceFlight_ < MinGap) return;
  const int count = CoinsFor(earned_, balance);
  if (count == 0) return;
  earned_ = 0.0;
  sinceFlight_ = 0.0f;
  Launch(count);
}

// Takes only idle slots, so fewer than count coins may leave while earlier ones are still flying.
void CoinFlights::Launch(int count) {
  if (parent_ == nullptr) return;
  const glm::vec2 from = SourcePoint();
  ++flights_;
  int waiting = 0;
  for (Coin& coin : coins_) {
    if (coin.flying || waiting >= count) continue;
    // A fan of arcs: alternate sides, wider for later coins.
    const float side = ((flights_ + static_cast<uint32_t>(waiting)) % 2 == 0) ? 1.0f : -1.0f;
    coin.from = from + glm::vec2(side * 14.0f * static_cast<float>(waiting % 3), 0.0f);
    coin.bend = glm::vec2(side * (90.0f + 30.0f * static_cast<float>(waiting)), 160.0f);
    // A negative age is the wait before take-off: the fourth coin starts at -0.18 and stays hidden
    // until Update brings it to 0.
    coin.age = -Stagger * static_cast<float>(waiting);
    coin.flying = true;
    ++waiting;
  }
}

glm::vec2 CoinFlights::SourcePoint() const {
  const IncomeRecycleProxy* label = IncomeRecycleProxy::Largest();
  const gf::Camera* camera = gf::Camera::Main();
  const gf::Canvas* canvas = parent_ != nullptr ? gf::Canvas::Of(parent_->gameObject()) : nullptr;
  const glm::ivec2 screen = gf::app::ScreenSize();
  if (label != nullptr && label->text != nullptr && camera != nullptr && canvas != nullptr) {
    const glm::vec3 p = camera->WorldToScreenPoint(label->text->transform().position());
    if (p.z > 0.0f) {
      if (const auto onCanvas = canvas->PixelsToCanvas(glm::vec2(p), screen)) return *onCanvas;
    }
  }
  return canvas != nullptr ? canvas->Rect(screen).center() : glm::vec2(0.0f);
}

glm::vec2 CoinFlights::TargetPoint() const { return CanvasCenter(icon_ != nullptr ? icon_ : counter_); }

int CoinFlights::Flying() const {
  return static_cast<int>(std::count_if(coins_.begin(), coins_.end(), [](const Coin& c) { return c.flying; }));
}

void CoinFlights::Update(float dt) {
  sinceFlight_ += dt;
  if (pulse_ > 0.0f) pulse_ = std::max(0.0f, pulse_ - dt / PulseTime);
  if (counter_ != nullptr) counter_->transform().SetLocalScale(glm::vec3(CounterScale(), CounterScale(), 1.0f));
  // Coins sit on their parent's lower-left corner: canvas points less that corner.
  const glm::vec2 corner = CanvasMin(parent_);
  // Read anew each frame, so coins in the air follow the icon if the layout moves.
  const glm::vec2 to = TargetPoint();
  for (Coin& coin : coins_) {
    if (!coin.flying) continue;
    coin.age += dt;
    if (coin.age < 0.0f) continue;
    const float t = std::min(coin.age / FlightTime, 1.0f);
    if (t >= 1.0f) {
      coin.flying = false;
      coin.object->SetActive(false);
      Land();
      continue;
    }
    if (!coin.object->activeSelf()) coin.object->SetActive(true);
    const float eased = t * t;  // slow off the spot, fast into the counter
    const glm::vec2 bend = coin.from + coin.bend;
    coin.rect->SetAnchoredPosition(Bezier(coin.from, bend, to, eased) - corner);
    const float s = 1.0f + (kEndScale - 1.0f) * eased;
    coin.rect->transform().SetLocalScale(glm::vec3(s, s, 1.0f));
  }
}

void CoinFlights::Land() {
  // A landing sets the pulse to 1, and 0.06 s later it has fallen only to about 0.76, so at a
  // steady frame rate the coins of one burst share a single sound.
  if (pulse_ < 0.5f) SoundMgr::PlaySound(gf::audio::Sound::Cash, 1.0f, 0.6f);
  pulse_ = 1.0f;
}

// sinceFlight_ is kept, so the gap between flights holds across a reset.
void CoinFlights::Reset() {
  earned_ = 0.0;
  pulse_ = 0.0f;
  for (Coin& coin : coins_) {
    coin.flying = false;
    if (coin.object != nullptr) coin.object->SetActive(false);
  }
}
