// A layout that places one object template at every placement (the cylinder positions). The
// template is only needed to rebuild the placed objects while authoring.
#pragma once

#include "world/PileOfStones.h"

#include <string>

class PileOfStones_Single : public PileOfStones {
 public:
  std::string Template;  // template path, e.g. "BallModule/Cylinder"

  // Copies the template under Root at every placement, unless Root already has children.
  void Rebuild();

  void Load(const nlohmann::json& desc) override;
};
