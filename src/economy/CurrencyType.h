// The kinds of currency. Only cash is spent; diamonds exist as a kind but are never granted.
#pragma once

#include "platform/EnumNames.h"

#include <cstdint>

enum class CurrencyType : int32_t { Cash = 0, Diamond = 1 };

template <>
struct gf::EnumNames<CurrencyType> {
  static constexpr std::string_view typeName = "CurrencyType";
  static constexpr std::array<std::string_view, 2> names{"Cash", "Diamond"};
};
