// The enumerations that the reference tables name by member: how a shop product is unlocked,
// what it grants, the store's product kind, and the prop types. Each also carries its type
// name (typeName) for the table readers' messages.
#pragma once

#include "platform/EnumNames.h"

enum class UnLockType { None = 0, Gold = 1, Task = 2, AD = 3, Diamond = 4, Purchase = 5 };

// Also the reward-type names exchanged with the purchase layer.
enum class ShopType { None = 0, ADSkinTicket = 1, TimeMoney = 2, DoubleIncome = 3 };

// The purchase service's kind of product.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The names also serve as the language keys of a prop reward's title.
enum class PropType {
  Teleport = 0,
  X5Income = 1,
  Split = 2,
  GarbageCan = 3,
  Rainbow = 4,
  GoldenEggs = 5,
  Balloon = 6,
  NewGear = 7,
};

template <>
struct gf::EnumNames<UnLockType> {
  static constexpr std::string_view typeName = "UnLockType";
  static constexpr std::array<std::string_view, 6> names{"None", "Gold",    "Task",
                                                         "AD",   "Diamond", "Purchase"};
};

template <>
struct gf::EnumNames<ShopType> {
  static constexpr std::string_view typeName = "ShopType";
  static constexpr std::array<std::string_view, 4> names{"None", "ADSkinTicket", "TimeMoney",
                                                         "DoubleIncome"};
};

template <>
struct gf::EnumNames<ProductType> {
  static constexpr std::string_view typeName = "ProductType";
  static constexpr std::array<std::string_view, 3> names{"Consumable", "NonConsumable",
                                                         "Subscription"};
};

template <>
struct gf::EnumNames<PropType> {
  static constexpr std::string_view typeName = "PropType";
  static constexpr std::array<std::string_view, 8> names{
      "Teleport", "X5Income", "Split", "GarbageCan", "Rainbow", "GoldenEggs", "Balloon", "NewGear"};
};
