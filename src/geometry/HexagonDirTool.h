// Direction arithmetic on a hexagonal layout: walking, rotating and reversing directions, and
// reading a direction from two cells or from a rotation.
#pragma once

#include "geometry/CellIndex.h"
#include "geometry/HexagonDir.h"

#include <glm/vec3.hpp>

struct HexagonDirTool {
  static constexpr int32_t DirNum = 6;
  static constexpr float PerAngle = 60.0f;

  // lenght steps along Dir; 0 or less leaves baseIndex.
  static CellIndex GetByDir(CellIndex baseIndex, HexagonDir Dir, int32_t lenght);
  // Unit vector of Dir in the layout plane: (sin a, 0, cos a).
  static glm::vec3 GetVector3ByDir(HexagonDir Dir);
  // Euler angles (degrees) that turn local +z onto Dir.
  static glm::vec3 GetEulerAngles(HexagonDir Dir);
  static HexagonDir HexagonDirRotate(HexagonDir Dir, bool isRight, int32_t RotateTime);
  static HexagonDir HexagonDirReverse(HexagonDir Dir);
  // Direction from ori's centre to to's centre, wrapped; equal cells give Top.
  static HexagonDir CalDir(CellIndex ori, CellIndex to);
  // round(EulerAngles.y / 60), not wrapped: 330 degrees gives 6.
  static HexagonDir CalDir(glm::vec3 EulerAngles);
};
