// Drops balls through a shipped tower from every board cell, where a full ball gear on that cell
// releases its ball, and records what each ball did on its way down: the rows it touched, its
// cylinder contacts, its time in the tower and its longest rest. The drop test asserts the
// tower's targets on it; the drop-probe program prints it and draws the paths.
#pragma once

#include "geometry/CellIndex.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

struct DropProbeCase {
  int32_t worldType = 0;
  int32_t layers = 3;
  // Balls per cell: the first from the gear's ball itself, the others a little to either side,
  // to show how much a path depends on where exactly it starts.
  int32_t ballsPerCell = 3;
  bool keepPaths = false;
};

struct BallTrace {
  CellIndex cell;
  glm::vec3 start{0.0f};
  int32_t rowsTouched = 0;
  std::vector<bool> touched;  // per row, top down
  int32_t contacts = 0;
  float timeInTower = 0.0f;  // seconds from the top of the first layer to below the last
  float longestRest = 0.0f;  // seconds, the longest spell below a crawl
  bool leftTower = false;
  std::vector<glm::vec2> path;  // every physics step, when kept
};

struct DropProbeResult {
  DropProbeCase probe;
  std::vector<BallTrace> balls;
  float wallHalfWidth = 0.0f;  // the widest wall, for drawing

  // The least, over the board's cells, of the share of rows the cell's balls touch on average.
  float MinRowsFraction() const;
  // The least share of rows any one ball touched.
  float MinBallRowsFraction() const;
  float MeanContactsPerRow() const;
  float MaxRest() const;
  float MedianTimePerLayer() const;  // seconds; a ball that never left counts as endless
  int32_t Stuck() const;
};

// Sets up a fresh game with the shipped board and tower models (no window, no save on disk).
// Call before every probe run; it resets every singleton and the scene.
void PrepareDropProbe();
// Builds the tower of the case in world `worldType` and drops the balls.
DropProbeResult RunDropProbe(const DropProbeCase& probe);
// Where a full ball gear on each board cell of the world type releases its ball (every cell of
// the layout but the start cell).
std::vector<std::pair<CellIndex, glm::vec3>> BallDropPoints(int32_t worldType);
