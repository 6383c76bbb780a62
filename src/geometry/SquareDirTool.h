// Direction arithmetic on a square layout, the four-direction twin of HexagonDirTool.
#pragma once

#include "geometry/CellIndex.h"
#include "geometry/SquareDir.h"

#include <glm/vec3.hpp>

struct SquareDirTool {
  static constexpr int32_t DirNum = 4;
  static constexpr float PerAngle = 90.0f;

  // lenght steps along Dir; 0 or less leaves baseIndex.
  static CellIndex GetByDir(CellIndex baseIndex, SquareDir Dir, int32_t lenght);
  // Unit vector of Dir in the layout plane: (sin a, 0, cos a).
  static glm::vec3 GetVector3ByDir(SquareDir Dir);
  // Euler angles (degrees) that turn local +z onto Dir.
  static glm::vec3 GetEulerAngles(SquareDir Dir);
  static SquareDir SquareDirRotate(SquareDir Dir, bool isRight, int32_t RotateTime);
  static SquareDir SquareDirReverse(SquareDir Dir);
  // Direction from ori to to, wrapped; equal cells give Top.
  static SquareDir CalDir(CellIndex ori, CellIndex to);
  // round(EulerAngles.y / 90), not wrapped: 330 degrees gives 4.
  static SquareDir CalDir(glm::vec3 EulerAngles);
};
