// A set of cells placed in the world: the shared body of SquareArea and HexagonalArea, which
// differ only in the cell tool (Layout) that turns cells into local points and back. The
// component's transform carries the local layout into the world (columns along local x, rows
// along local z, local y the normal).
#pragma once

#include "geometry/CellIndex.h"
#include "platform/Component.h"
#include "platform/Transform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

template <class Layout>
class LatticeArea : public gf::Component {
 public:
  glm::vec2 range{0.0f};  // extent along world x and world z
  float GridLenght = 1.0f;
  glm::vec3 dir{0.0f};
  std::vector<CellIndex> Lattices;  // insertion order

  const glm::vec3& Dir() const { return dir; }

  glm::vec3 GetPos(CellIndex index) const {
    return transform().TransformPoint(Layout::Index2Vector3(index, GridLenght));
  }
  CellIndex GetIndex(glm::vec3 WorldPos) const {
    return Layout::Vector32Index(transform().InverseTransformPoint(WorldPos), GridLenght);
  }

  bool Contains(CellIndex index) const {
    return std::find(Lattices.begin(), Lattices.end(), index) != Lattices.end();
  }
  void AddLattice(CellIndex index) {
    if (!Contains(index)) Lattices.push_back(index);
  }
  void RemoveLattice(CellIndex index) { std::erase(Lattices, index); }
  void ClearAll() { Lattices.clear(); }
  void SwitchIndex(CellIndex index) {
    if (Contains(index)) {
      RemoveLattice(index);
    } else {
      Lattices.push_back(index);
    }
  }
  // Toggles the cell under a world point, taken at the area's own height.
  void SwitchIndex(glm::vec3 WorldPos) {
    WorldPos.y = transform().position().y;
    SwitchIndex(GetIndex(WorldPos));
  }
  // Inside or on the border of the world rectangle range centred on the area (x and z only).
  bool InEdge(glm::vec3 pos) const {
    const glm::vec3 centre = transform().position();
    return std::abs(pos.x - centre.x) <= range.x / 2.0f &&
           std::abs(pos.z - centre.z) <= range.y / 2.0f;
  }
};
