// Makes the layout components available to object templates by their type names
// ("PileOfStones_Single", "PileOfStones_Square", "PileOfStones_SquareColorMask"). Call once at
// start-up, before the first template is built.
#pragma once

void RegisterWorldComponents();
