// The props standing on the tower's cylinders, by cylinder order. For now it answers the one
// question scoring asks (which prop sits on a cylinder, and is it working); placing, moving and
// running props come with the prop views.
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
