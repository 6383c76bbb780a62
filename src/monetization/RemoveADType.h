// What an advert removal takes away: interstitials only, or every advert (for good, or for a
// number of days).
#pragma once

#include "platform/EnumNames.h"

#include <cstdint>

enum class RemoveADType : int32_t {
  None = 0,
  Inter = 1,  // interstitials removed
  Plus = 2,   // every advert removed, for good
  Limit = 3,  // every advert removed for LimitAD_Days days
};

template <>
struct gf::EnumNames<RemoveADType> {
  static constexpr std::array<std::string_view, 4> names{"None", "Inter", "Plus", "Limit"};
};
