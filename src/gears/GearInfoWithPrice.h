// The saved form of one store offer: {"GearType": 1, "LV": 3, "price": 5061.4}. The price is
// the one fixed when the offer was made and is not recomputed on loading.
#pragma once

#include "gears/GearType.h"
#include "persistence/JsonRecord.h"

#include <cstdint>

struct GearInfoWithPrice {
  ::GearType GearType = ::GearType::Ball;
  int32_t LV = 1;
  double price = 0.0;
};

template <>
struct JsonFields<GearInfoWithPrice> {
  static constexpr auto fields = std::tuple{JsonField{"GearType", &GearInfoWithPrice::GearType},
                                            JsonField{"LV", &GearInfoWithPrice::LV},
                                            JsonField{"price", &GearInfoWithPrice::price}};
};
