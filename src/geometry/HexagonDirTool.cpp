#include "geometry/HexagonDirTool.h"

#include "geometry/DirMath.h"
#include "geometry/HexagonTool.h"

namespace {

int32_t ToNum(HexagonDir dir) { return static_cast<int32_t>(dir); }
HexagonDir ToDir(int32_t num) { return static_cast<HexagonDir>(num); }

float Row(CellIndex c) {
  return static_cast<float>(c.y) + (c.x % 2 != 0 ? HexagonTool::YIndexOffset : 0.0f);
}

}  // namespace

CellIndex HexagonDirTool::GetByDir(CellIndex baseIndex, HexagonDir Dir, int32_t lenght) {
  return dirmath::Walk(baseIndex, Dir, lenght, &HexagonTool::GetByDir);
}

glm::vec3 HexagonDirTool::GetVector3ByDir(HexagonDir Dir) {
  return dirmath::VectorOf(ToNum(Dir), PerAngle);
}

glm::vec3 HexagonDirTool::GetEulerAngles(HexagonDir Dir) {
  return dirmath::EulerOf(ToNum(Dir), PerAngle);
}

HexagonDir HexagonDirTool::HexagonDirRotate(HexagonDir Dir, bool isRight, int32_t RotateTime) {
  return ToDir(dirmath::Rotate(ToNum(Dir), isRight, RotateTime, DirNum));
}

HexagonDir HexagonDirTool::HexagonDirReverse(HexagonDir Dir) {
  return ToDir(dirmath::Reverse(ToNum(Dir), DirNum));
}

HexagonDir HexagonDirTool::CalDir(CellIndex ori, CellIndex to) {
  const float dx = 1.5f * static_cast<float>(to.x - ori.x);
  const float dz = 2.0f * HexagonTool::Sin60 * (Row(to) - Row(ori));
  return ToDir(dirmath::DirOfVector(dx, dz, PerAngle, DirNum));
}

HexagonDir HexagonDirTool::CalDir(glm::vec3 EulerAngles) {
  return ToDir(dirmath::DirOfRotation(EulerAngles.y, PerAngle));
}
