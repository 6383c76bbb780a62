// The targets scripted input can aim at that the game knows how to find: "cell X Y", the screen
// point of a board cell, and "cylinder N", of the tower's cylinder of order N.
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
// Where cylinder order shows on screen; nothing without a camera or for a cylinder not built.
std::optional<glm::vec2> CylinderScreenPoint(int32_t order);
