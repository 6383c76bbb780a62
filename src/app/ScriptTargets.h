// The targets scripted input can aim at that the game knows how to find. "cell X Y" is the
// screen point of a board cell; the interface and the tower add theirs when they exist.
#pragma once

#include "geometry/CellIndex.h"

#include <glm/vec2.hpp>

#include <optional>

// Registers the game's resolvers with the platform's target table.
void RegisterScriptTargets();

// Where the cell's centre on the board shows on screen; nothing without a camera or for a cell
// the layout does not hold.
std::optional<glm::vec2> CellScreenPoint(CellIndex cell);
