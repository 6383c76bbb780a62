// Which prop sits on which cylinder of a world's tower, and the list of them as it is saved:
// {"Infos":[{"propType":2,"belong":5}]}.
#pragma once

#include "persistence/JsonRecord.h"
#include "persistence/RefEnums.h"

#include <cstdint>
#include <vector>

struct CylinderPropInfo {
  PropType propType = PropType::Teleport;
  int32_t belong = 0;  // cylinder order
};

struct CylinderPropInfoList {
  std::vector<CylinderPropInfo> Infos;
};

template <>
struct JsonFields<CylinderPropInfo> {
  static constexpr auto fields = std::tuple{JsonField{"propType", &CylinderPropInfo::propType},
                                            JsonField{"belong", &CylinderPropInfo::belong}};
};

template <>
struct JsonFields<CylinderPropInfoList> {
  static constexpr auto fields = std::tuple{JsonField{"Infos", &CylinderPropInfoList::Infos}};
};
