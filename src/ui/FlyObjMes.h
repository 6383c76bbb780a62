// Marks a prop icon of the claim window with the prop it stands for.
#pragma once

#include "persistence/RefEnums.h"
#include "platform/Component.h"

class FlyObjMes : public gf::Component {
 public:
  PropType propType = PropType::Teleport;
};
