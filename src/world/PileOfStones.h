// An authored layout: a list of placements stored on a layout object, read back as world
// positions (board cells, cylinder positions). Placements are in the component's local space;
// the placed objects themselves, when built, live under Root (the object itself by default).
#pragma once

#include "platform/Component.h"

#include <nlohmann/json_fwd.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace gf {
class Transform;
}

// One stored placement.
struct TransData {
  std::string Name;  // the object it was captured from
  glm::vec3 LocalPos{0.0f};
  glm::vec3 LocalRotate{0.0f};  // Euler degrees
  glm::vec3 LocalScale{1.0f};
};

class PileOfStones : public gf::Component {
 public:
  std::vector<TransData> TranDatas;  // layout order

  int32_t MaxNum() const { return static_cast<int32_t>(TranDatas.size()); }
  bool HasData() const { return MaxNum() > 0; }
  // Placement index in world space, times mul component-wise; an index past the end reads the
  // last placement. (0, 0, 0) with an error for an empty layout.
  glm::vec3 GetPileWorldPos(int32_t index, glm::vec3 mul) const;
  // The placement with the same clamp; a default placement with an error for an empty layout.
  const TransData& GetTransData(int32_t index) const;

  // The transform the placed objects live under: the child at the authored path, else the
  // object itself.
  gf::Transform& Root() const;

  // Reads the authored fields from a template's component description ("Root", "TranDatas"
  // and the variant's own); a field of the wrong form warns and keeps its default.
  virtual void Load(const nlohmann::json& desc);

 private:
  std::string rootPath_;
};
