#include "gears/GearWorldInfo.h"

#include "gears/Constant.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace {

// A gear of another type or of an impossible level is dropped or capped, with a warning, so
// that the board never meets a value the curves were not made for.
bool Sanitise(int32_t world, GearInfo& info) {
  if (info.GearType != GearType::Income && info.GearType != GearType::Ball) {
    gf::log::Warn("World_{0}: dropped a saved gear of unknown type {1}", world,
                  static_cast<int32_t>(info.GearType));
    return false;
  }
  if (info.LV < 1 || info.LV > Constant::MaxLV) {
    const int32_t capped = std::clamp(info.LV, 1, Constant::MaxLV);
    gf::log::Warn("World_{0}: saved gear level {1} read as {2}", world, info.LV, capped);
    info.LV = capped;
  }
  return true;
}

std::vector<std::shared_ptr<GearInfo>> LoadGears(int32_t world, const std::string& text) {
  std::vector<std::shared_ptr<GearInfo>> gears;
  if (text.empty()) return gears;
  GearInfoList list;
  try {
    const nlohmann::json doc = nlohmann::json::parse(text);
    if (doc.is_null()) {
      gf::log::Warn("反序列化World_{0}的齿轮信息失败，创建了一个新的列表", world);
      return gears;
    }
    std::string error;
    if (!json_record_detail::FromValue(doc, list, std::string(), error)) {
      gf::log::Error("反序列化World_{0}的齿轮信息时出错: {1}", world, error);
      return gears;
    }
  } catch (const std::exception& e) {
    gf::log::Error("反序列化World_{0}的齿轮信息时出错: {1}", world, e.what());
    return gears;
  }
  for (GearInfo& info : list.gearInfos) {
    if (Sanitise(world, info)) gears.push_back(std::make_shared<GearInfo>(info));
  }
  return gears;
}

}  // namespace

GearWorldInfo::GearWorldInfo(int32_t worldIndex) : WorldIndex(worldIndex) {
  gearInfos = LoadGears(WorldIndex, LocalSave::GetString(Get_SAVE_KEY()));
  const int32_t area = LocalSave::GetInt(Get_AreaData_SAVE_KEY(), 0);
  HasUnlockGearArea = std::clamp(area, 0, MaxArea);
  if (area != HasUnlockGearArea) {
    gf::log::Warn("World_{0}: saved area count {1} read as {2}", WorldIndex, area,
                  HasUnlockGearArea);
  }
}

std::string GearWorldInfo::Get_SAVE_KEY() const {
  return fmt::format(fmt::runtime(SAVE_KEY), WorldIndex);
}

std::string GearWorldInfo::Get_AreaData_SAVE_KEY() const {
  return fmt::format(fmt::runtime(SAVEAreaData_KEY), WorldIndex);
}

void GearWorldInfo::Save() {
  GearInfoList list;
  list.gearInfos.reserve(gearInfos.size());
  for (const auto& info : gearInfos) list.gearInfos.push_back(*info);
  SaveRecord(Get_SAVE_KEY(), list);
  LocalSave::SetInt(Get_AreaData_SAVE_KEY(), HasUnlockGearArea);
}

void GearWorldInfo::AddGearInfo(std::shared_ptr<GearInfo> gearInfo) {
  gearInfos.push_back(std::move(gearInfo));
  Save();
}

void GearWorldInfo::RemoveGearInfo(CellIndex posIndex) {
  std::erase_if(gearInfos, [posIndex](const auto& info) { return info->PosIndex == posIndex; });
  Save();
}

void GearWorldInfo::UnlockArea() {
  HasUnlockGearArea = std::min(HasUnlockGearArea + 1, MaxArea);
  Save();
}
