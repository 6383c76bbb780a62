// The props standing on the tower's cylinders, by cylinder order: which prop sits on a
// cylinder, and whether it is working.
#pragma once

#include "frame/Singleton.h"
#include "persistence/RefEnums.h"

#include <cstdint>
#include <map>

class PropViewMgr : public Singleton<PropViewMgr> {
 public:
  // What scoring needs to know of a placed prop.
  struct PlacedProp {
    PropType propType = PropType::Teleport;
    float CDTimer = 0.0f;  // seconds of cooldown left; 0 or less means working
  };

  // False when no prop sits on Order; otherwise propType is its type and the answer tells
  // whether it is working.
  bool HasPropInThis(int32_t Order, PropType& propType) const;

  std::map<int32_t, PlacedProp> dictionary;
};
