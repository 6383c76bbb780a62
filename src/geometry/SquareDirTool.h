// Direction arithmetic on a square layout, the four-direction twin of HexagonDirTool.
#pragma once

#include "geometry/DirToolBase.h"
#include "geometry/SquareDir.h"
#include "geometry/SquareTool.h"

struct SquareDirTool : DirToolBase<SquareDir, SquareTool, 4, 90> {
  using DirToolBase::CalDir;

  static SquareDir SquareDirRotate(SquareDir Dir, bool isRight, int32_t RotateTime) {
    return Rotate(Dir, isRight, RotateTime);
  }
  static SquareDir SquareDirReverse(SquareDir Dir) { return Reverse(Dir); }
  // Direction from ori to to, wrapped; equal cells give Top.
  static SquareDir CalDir(CellIndex ori, CellIndex to) {
    return OfVector(static_cast<float>(to.x - ori.x), static_cast<float>(to.y - ori.y));
  }
};
