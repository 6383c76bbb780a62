// The direction arithmetic HexagonDirTool and SquareDirTool share: the same operations over
// DirNum directions PerAngle degrees apart, stepping cells with Layout::GetByDir.
#pragma once

#include "geometry/CellIndex.h"
#include "geometry/DirMath.h"

#include <glm/vec3.hpp>

#include <cstdint>

template <class DirEnum, class Layout, int32_t Count, int32_t Angle>
struct DirToolBase {
  static constexpr int32_t DirNum = Count;
  static constexpr float PerAngle = static_cast<float>(Angle);

  // lenght steps along Dir; 0 or less leaves baseIndex.
  static CellIndex GetByDir(CellIndex baseIndex, DirEnum Dir, int32_t lenght) {
    return dirmath::Walk(baseIndex, Dir, lenght, &Layout::GetByDir);
  }
  // Unit vector of the direction in the layout plane: (sin a, 0, cos a).
  static glm::vec3 GetVector3ByDir(DirEnum Dir) { return dirmath::VectorOf(Num(Dir), PerAngle); }
  // Euler angles (degrees) that turn local +z onto the direction.
  static glm::vec3 GetEulerAngles(DirEnum Dir) { return dirmath::EulerOf(Num(Dir), PerAngle); }
  // round(EulerAngles.y / PerAngle), not wrapped: 330 degrees gives DirNum.
  static DirEnum CalDir(glm::vec3 EulerAngles) {
    return Make(dirmath::DirOfRotation(EulerAngles.y, PerAngle));
  }

 protected:
  static int32_t Num(DirEnum d) { return static_cast<int32_t>(d); }
  static DirEnum Make(int32_t num) { return static_cast<DirEnum>(num); }
  static DirEnum Rotate(DirEnum d, bool isRight, int32_t times) {
    return Make(dirmath::Rotate(Num(d), isRight, times, DirNum));
  }
  static DirEnum Reverse(DirEnum d) { return Make(dirmath::Reverse(Num(d), DirNum)); }
  // The direction of the layout-plane vector (dx, dz), wrapped; a zero vector gives 0.
  static DirEnum OfVector(float dx, float dz) {
    return Make(dirmath::DirOfVector(dx, dz, PerAngle, DirNum));
  }
};
