// One gear's record: type, level and board cell. The world's saved list and the live gear view
// share the same record, so a level or cell changed through the view is what gets saved.
// GearInfoList is the saved form of a world's list: {"gearInfos": [{"GearType": 1, "LV": 3,
// "PosIndex": {"x": 2, "y": 5}}]}.
#pragma once

#include "gears/GearType.h"
#include "geometry/CellIndex.h"
#include "persistence/JsonRecord.h"

#include <cstdint>
#include <vector>

struct GearInfo {
  ::GearType GearType = ::GearType::Income;
  int32_t LV = 1;  // 1 ... Constant::MaxLV
  CellIndex PosIndex{0, 0};  // (0, 0) until the gear is placed

  GearInfo() = default;
  GearInfo(::GearType _GearType, int32_t lv) : GearType(_GearType), LV(lv) {}

  void SetNewPosIndex(CellIndex posIndex) { PosIndex = posIndex; }
};

struct GearInfoList {
  std::vector<GearInfo> gearInfos;
};

template <>
struct JsonFields<CellIndex> {
  static constexpr auto fields =
      std::tuple{JsonField{"x", &CellIndex::x}, JsonField{"y", &CellIndex::y}};
};

template <>
struct JsonFields<GearInfo> {
  static constexpr auto fields = std::tuple{JsonField{"GearType", &GearInfo::GearType},
                                            JsonField{"LV", &GearInfo::LV},
                                            JsonField{"PosIndex", &GearInfo::PosIndex}};
};

template <>
struct JsonFields<GearInfoList> {
  static constexpr auto fields = std::tuple{JsonField{"gearInfos", &GearInfoList::gearInfos}};
};
