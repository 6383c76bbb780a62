// Makes the tower's behaviours available to object templates by their type names
// ("CylinderShapeBlockData"). Call once at start-up, before the first template is built.
#pragma once

void RegisterTowerComponents();
