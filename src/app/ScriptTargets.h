// The targets scripted input can aim at that the game knows how to find. "cell X Y" is the
// screen point of a board cell; "cylinder N" the tower's cylinder of order N, or for N one past
// the last owned cylinder the button that buys it; "lock N" the middle of the tap area of board
// area N's lock. The interface adds "ui PATH" itself.
#pragma once

#include "geometry/CellIndex.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>

// Registers the game's resolvers with the platform's target table.
void RegisterScriptTargets();

// Where the cell's centre on the board shows on screen; nothing without a camera or for a cell
// the layout does not hold.
std::optional<glm::vec2> CellScreenPoint(CellIndex cell);
// Where cylinder `order` (or, one past the last, the layer button) shows; nothing while it is
// off screen or not there.
std::optional<glm::vec2> CylinderScreenPoint(int32_t order);
// Where the lock of area n (1 ... 5) shows; nothing while it is hidden (its area is open).
std::optional<glm::vec2> LockScreenPoint(int32_t n);
