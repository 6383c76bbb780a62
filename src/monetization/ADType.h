// The advert kinds. A kind's name is also its placement name at the advert layer and the
// suffix of its daily-count key ("Reward_Plus_FreeUpgrade").
#pragma once

#include "platform/EnumNames.h"

#include <cstdint>

enum class ADType : int32_t {
  None = 0,
  Spin = 1,
  FreeUpgrade = 2,          // rewarded: the upgrade panel's free upgrade
  Cach = 3,                 // rewarded: a cash crate
  Prop = 4,                 // rewarded: a prop crate
  WhenAddCylinerLayer = 5,  // interstitial: after a tower layer is bought
  WhenUpgrade = 6,          // interstitial: after a gear upgrade
  WhenAddArea = 7,          // interstitial: after a board area is unlocked
  ShowNewGear = 8,          // interstitial: when the new-gear window closes
};

template <>
struct gf::EnumNames<ADType> {
  static constexpr std::array<std::string_view, 9> names{
      "None",        "Spin",        "FreeUpgrade", "Cach",       "Prop",
      "WhenAddCylinerLayer", "WhenUpgrade", "WhenAddArea", "ShowNewGear"};
};
