// Coins that fly from where cash was earned to the cash counter, which swells as they land.
// The main window owns one. Earnings are gathered and shown only when they are worth noticing
// against the balance, at most one flight per MinGap, so a steady rain of small hits sends a
// coin now and then and a big reward (a crate, a sale) a burst. A fixed set of coin images is
// made once and reused: a flight allocates nothing.
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>

namespace gf {
class GameObject;
class RectTransform;
class Transform;
}  // namespace gf

class CoinFlights {
 public:
  static constexpr int MaxCoins = 12;
  static constexpr float FlightTime = 0.6f;   // seconds from the spot to the counter
  static constexpr float Stagger = 0.06f;     // seconds between the coins of one burst
  static constexpr float MinGap = 0.5f;       // seconds between two flights
  static constexpr double NoticeShare = 0.03;  // of the balance: earnings worth a coin
  static constexpr double MinNotice = 5.0;     // cash: the least worth a coin, near an empty wallet
  static constexpr double BurstFactor = 10.0;  // times the least worth a coin: a full burst
  static constexpr float PulseTime = 0.25f;   // seconds of the counter's swell
  static constexpr float PulseGain = 0.18f;   // the counter's extra size at a landing

  // Makes the coin images under parent; counter swells when they land, icon is where they go.
  void Build(gf::Transform* parent, gf::RectTransform* counter, gf::RectTransform* icon);
  // A change of the balance to balance (negative changes are spending and fly nothing).
  void OnGoldChange(double change, double balance);
  void Update(float dt);
  // Drops every flight and the gathered earnings (the window closes).
  void Reset();

  // How many coins a flight of earned cash sends against balance: 0 while not worth noticing.
  static int CoinsFor(double earned, double balance);
  int Flying() const;
  float CounterScale() const { return 1.0f + PulseGain * pulse_; }

 private:
  struct Coin {
    gf::GameObject* object = nullptr;
    gf::RectTransform* rect = nullptr;
    glm::vec2 from{0.0f}, bend{0.0f};
    float age = -1.0f;  // seconds since it set off; below 0 while waiting or idle
    bool flying = false;
  };
  void Launch(int count);
  // Where the earned cash shows on the canvas: the largest income label, else the centre.
  glm::vec2 SourcePoint() const;
  glm::vec2 TargetPoint() const;
  void Land();

  std::array<Coin, MaxCoins> coins_{};
  gf::RectTransform* parent_ = nullptr;
  gf::RectTransform* counter_ = nullptr;
  gf::RectTransform* icon_ = nullptr;
  double earned_ = 0.0;
  float sinceFlight_ = MinGap;
  float pulse_ = 0.0f;
  uint32_t flights_ = 0;  // varies the paths without the game's random sequence
};
