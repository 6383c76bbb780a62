#include "props/PropViewMgr.h"

bool PropViewMgr::HasPropInThis(int32_t Order, PropType& propType) const {
  const auto it = dictionary.find(Order);
  if (it == dictionary.end()) return false;
  propType = it->second.propType;
  return it->second.CDTimer <= 0.0f;
}
