// The decoration of a tower's layer object (side walls, braces) that grows with the tower:
// every piece shows from a given layer count on. Authored in a template as
//   {"type": "CylinderShapeBlockData", "ShapeBlock": {"4": "walls/w4", "5": "walls/w5"}}
// (layer count → path of the piece below the object), or filled in code.
#pragma once

#include "platform/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace gf {
class GameObject;
}

class CylinderShapeBlockData : public gf::Component {
 public:
  // Shows the pieces whose layer count is at most layer and hides the rest.
  void SetLayer(int32_t layer);
  // Reads "ShapeBlock"; a malformed entry is logged and skipped.
  void Load(const nlohmann::json& desc);

  std::multimap<int32_t, gf::GameObject*> ShapeBlock;

 private:
  // Authored paths are found on first use: the pieces are children built after this component.
  void ResolvePaths();

  std::multimap<int32_t, std::string> paths_;
};
