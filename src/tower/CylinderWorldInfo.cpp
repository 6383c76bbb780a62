/*
 * Keeps one world's cylinder count and props in memory and in the local save. The constructor
 * loads both, fitting the count to the world type's layout and dropping props of unknown type. The
 * two are saved differently: every count change is written at once, while AddProp and RemoveProp
 * change only memory until SavePropInfos is called. Layer numbers and prices are derived from the
 * count each time.
 */
#include "tower/CylinderWorldInfo.h"

#include "frame/Send.h"
#include "gears/Constant.h"
#include "persistence/DamagedRecord.h"
#include "persistence/LocalSave.h"
#include "platform/EnumNames.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace {

bool KnownPropType(PropType type) {
  // A negative value becomes a huge size_t, so the single comparison refuses it too.
  const auto value = static_cast<size_t>(type);
  return value < gf::EnumNames<PropType>::names.size();
}

// False, with the log line, for text that holds no list; empty text is no list and no fault.
// problem then says what is wrong, for the kept copy.
bool ParsePropList(int32_t world, const std::string& text, CylinderPropInfoList& out,
                   std::string& problem) {
  // problem stays empty here, which tells ReadPropSaveData that there is nothing damaged to keep.
  if (text.empty()) return false;
  try {
    const nlohmann::json doc = nlohmann::json::parse(text);
    if (doc.is_null() || (doc.is_object() && doc.value("Infos", nlohmann::json()).is_null())) {
      gf::log::Warn("反序列化World_{0}的齿轮信息失败，创建了一个新的列表", world);
      problem = "no \"Infos\" list";
      return false;
    }
    if (json_record_detail::FromValue(doc, out, std::string(), problem)) return true;
    gf::log::Error("反序列化World_{0}的齿轮信息时出错: {1}", world, problem);
  } catch (const std::exception& e) {
    gf::log::Error("反序列化World_{0}的齿轮信息时出错: {1}", world, e.what());
    problem = "not valid JSON";
  }
  return false;
}

}  // namespace

CylinderWorldInfo::CylinderWorldInfo(int32_t worldIndex, const CylinderLayout& layout)
    : WorldIndex(worldIndex), layout_(layout) {
  const int32_t saved = LocalSave::GetInt(GetHasCylinederSaveKey(), GetDefaulCylineerNum());
  // Goes through the setter, so a repaired or default count is written back to the save straight
  // away.
  SetHasCylineder(FixCylinerDataChange(saved));
  ReadPropSaveData();
}

void CylinderWorldInfo::SetHasCylineder(int32_t value) {
  _HasCylineder = value;
  Save();
}

int32_t CylinderWorldInfo::LayerNum() const {
  const int32_t layers = TrueLayerNum();
  // 10 layers show as 10, and 12 show as 10 again, so prices and decoration go by TrueLayerNum
  // instead.
  return layers > 10 ? layers - 2 : layers;
}

void CylinderWorldInfo::AddCylineder() {
  gf::log::Info("{0}", layout_.addLayerLog);
  SetHasCylineder(layout_.NextCount(_HasCylineder));
  // Sent after the new count is stored, so a listener that reads the record sees the added layer.
  Send::SendMsg(SendType::UnlockCylineder, MsgArgs{WorldIndex, LayerNum()});
}

double CylinderWorldInfo::BuyPrice() const {
  // The table starts at 3 layers, so the tower must have at least that many: 3 gives step 0 and 9,
  // 11 gives step 8 and 77. This is the nine-entry table of this class, not the longer one of the
  // same name in CylinderWorldInfoW1.
  const int32_t step = TrueLayerNum() - 3;
  const auto tableSize = static_cast<int32_t>(UpGroup_W1.size());
  // Past the table the price count grows by 12 a layer: 89 at 12 layers, 101 at 13, ...
  const int32_t n =
      step < tableSize ? UpGroup_W1[static_cast<size_t>(step)] : 12 * (TrueLayerNum() - 12) + 89;
  return Constant::GetCylinerPrice(n);
}

bool CylinderWorldInfo::AddProp(int32_t order, PropType propType) {
  const bool taken =
      std::any_of(propInfos.begin(), propInfos.end(),
                  [&](const CylinderPropInfo& info) { return info.belong == order; });
  if (taken) return false;
  propInfos.push_back(CylinderPropInfo{propType, order});
  return true;
}

void CylinderWorldInfo::RemoveProp(int32_t order) {
  std::erase_if(propInfos, [&](const CylinderPropInfo& info) { return info.belong == order; });
}

void CylinderWorldInfo::SavePropInfos() const {
  SaveRecord(GetPropSaveKey(), CylinderPropInfoList{propInfos});
}

void CylinderWorldInfo::Save() const { LocalSave::SetInt(GetHasCylinederSaveKey(), _HasCylineder); }

std::string CylinderWorldInfo::GetPropSaveKey() const {
  return fmt::format(fmt::runtime(_SAVE_KEY), WorldIndex);
}

std::string CylinderWorldInfo::GetHasCylinederSaveKey() const {
  return fmt::format(fmt::runtime(HasCylineder_SAVE_KEY), WorldIndex);
}

void CylinderWorldInfo::ReadPropSaveData() {
  propInfos.clear();
  CylinderPropInfoList list;
  std::string problem;
  const std::string key = GetPropSaveKey();
  if (!ParsePropList(WorldIndex, LocalSave::GetString(key), list, problem)) {
    if (!problem.empty()) KeepDamagedRecord(key, problem, "the tower starts without props");
    return;
  }
  int32_t dropped = 0;
  for (const CylinderPropInfo& info : list.Infos) {
    if (KnownPropType(info.propType)) {
      // One unknown type costs only that prop. The dropped entry is missing from the text the next
      // SavePropInfos writes, which is why the record is kept below.
      propInfos.push_back(info);
    } else {
      gf::log::Warn("World_{0}: dropped a saved prop of unknown type {1} on cylinder {2}",
                    WorldIndex, static_cast<int32_t>(info.propType), info.belong);
      ++dropped;
    }
  }
  if (dropped > 0) {
    KeepDamagedRecord(key, fmt::format("{0} of its props are of no known type", dropped),
                      "the others are kept");
  }
}
