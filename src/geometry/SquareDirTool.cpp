/*
 * Turns square directions into plain numbers, lets the shared dirmath functions do the arithmetic
 * and casts the result back. The square layout contributes only its angle, its direction count and
 * SquareTool's single-cell step.
 */
#include "geometry/SquareDirTool.h"

#include "geometry/DirMath.h"
#include "geometry/SquareTool.h"

namespace {

int32_t ToNum(SquareDir dir) { return static_cast<int32_t>(dir); }
// The cast checks nothing, and 3 comes back as Left and None alike.
SquareDir ToDir(int32_t num) { return static_cast<SquareDir>(num); }

}  // namespace

CellIndex SquareDirTool::GetByDir(CellIndex baseIndex, SquareDir Dir, int32_t lenght) {
  return dirmath::Walk(baseIndex, Dir, lenght, &SquareTool::GetByDir);
}

glm::vec3 SquareDirTool::GetVector3ByDir(SquareDir Dir) {
  return dirmath::VectorOf(ToNum(Dir), PerAngle);
}

glm::vec3 SquareDirTool::GetEulerAngles(SquareDir Dir) {
  return dirmath::EulerOf(ToNum(Dir), PerAngle);
}

SquareDir SquareDirTool::SquareDirRotate(SquareDir Dir, bool isRight, int32_t RotateTime) {
  return ToDir(dirmath::Rotate(ToNum(Dir), isRight, RotateTime, DirNum));
}

SquareDir SquareDirTool::SquareDirReverse(SquareDir Dir) {
  return ToDir(dirmath::Reverse(ToNum(Dir), DirNum));
}

SquareDir SquareDirTool::CalDir(CellIndex ori, CellIndex to) {
  const float dx = static_cast<float>(to.x - ori.x);
  // A cell's y counts along local z, so it feeds the z component.
  const float dz = static_cast<float>(to.y - ori.y);
  return ToDir(dirmath::DirOfVector(dx, dz, PerAngle, DirNum));
}

SquareDir SquareDirTool::CalDir(glm::vec3 EulerAngles) {
  // Only the turn about the y axis counts; pitch and roll are ignored.
  return ToDir(dirmath::DirOfRotation(EulerAngles.y, PerAngle));
}
