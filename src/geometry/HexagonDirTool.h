// Direction arithmetic on a hexagonal layout: walking, rotating and reversing directions, and
// reading a direction from two cells or from a rotation.
#pragma once

#include "geometry/DirToolBase.h"
#include "geometry/HexagonDir.h"
#include "geometry/HexagonTool.h"

struct HexagonDirTool : DirToolBase<HexagonDir, HexagonTool, 6, 60> {
  using DirToolBase::CalDir;

  static HexagonDir HexagonDirRotate(HexagonDir Dir, bool isRight, int32_t RotateTime) {
    return Rotate(Dir, isRight, RotateTime);
  }
  static HexagonDir HexagonDirReverse(HexagonDir Dir) { return Reverse(Dir); }
  // Direction from ori's centre to to's centre, wrapped; equal cells give Top.
  static HexagonDir CalDir(CellIndex ori, CellIndex to);
};
