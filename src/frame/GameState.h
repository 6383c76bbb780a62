// The kinds of the three state machines: the game, the battle sub-states and the input modes.
#pragma once

#include "platform/EnumNames.h"

enum class GameState { None = 0, Loading = 1, Menu = 2, Battle = 3 };
enum class BattleStateType { None = 0, InBattle = 1, PropChangePos = 2 };
enum class PlayerInputEnum { BlockInput = 0, GuideInput = 1, GameState = 2, PropDragPos = 3 };

template <>
struct gf::EnumNames<GameState> {
  static constexpr std::array<std::string_view, 4> names{"None", "Loading", "Menu", "Battle"};
};
template <>
struct gf::EnumNames<BattleStateType> {
  static constexpr std::array<std::string_view, 3> names{"None", "InBattle", "PropChangePos"};
};
template <>
struct gf::EnumNames<PlayerInputEnum> {
  static constexpr std::array<std::string_view, 4> names{"BlockInput", "GuideInput", "GameState",
                                                         "PropDragPos"};
};
