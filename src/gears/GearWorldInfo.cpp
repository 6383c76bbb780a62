/*
 * Loads one world's gears and area count from the save, repairs or drops what the game could not
 * use, and writes the whole state back after each change. Loading runs in stages: ParseGears
 * decides whether the text is a gear list at all, Sanitise judges the gears one by one, and
 * LoadGears collects the survivors in saved order. Damaged text is reported to KeepDamagedRecord
 * during loading, before a later Save can replace it. The changing methods alter memory first and
 * then call Save.
 */
#include "gears/GearWorldInfo.h"

#include "gears/Constant.h"
#include "persistence/DamagedRecord.h"
#include "persistence/LocalSave.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <optional>

namespace {

constexpr std::string_view EmptyBoard = "the board starts empty";

// No board comes near this; beyond it the neighbour or the distance of two cells overflows.
constexpr int32_t MaxCellCoordinate = 1'000'000;

bool OnAnyBoard(CellIndex cell) {
  auto fits = [](int32_t v) { return v >= -MaxCellCoordinate && v <= MaxCellCoordinate; };
  return fits(cell.x) && fits(cell.y);
}

// Capped and Dropped both count as changes to the record, but only Dropped keeps the gear off the
// board.
enum class SavedGear { AsSaved, Capped, Dropped };

// A gear of another type or off any board is dropped and one of an impossible level capped, with
// a warning, so that the board never meets a value the curves were not made for.
SavedGear Sanitise(int32_t world, GearInfo& info) {
  if (info.GearType != GearType::Income && info.GearType != GearType::Ball) {
    gf::log::Warn("World_{0}: dropped a saved gear of unknown type {1}", world,
                  static_cast<int32_t>(info.GearType));
    return SavedGear::Dropped;
  }
  if (!OnAnyBoard(info.PosIndex)) {
    gf::log::Warn("World_{0}: dropped a saved gear on the cell {1}, which no board has", world,
                  info.PosIndex);
    return SavedGear::Dropped;
  }
  // Checked last, because a level can be repaired while a bad type or cell cannot. Level 0 becomes
  // 1, and anything above MaxLV becomes MaxLV.
  if (info.LV < 1 || info.LV > Constant::MaxLV) {
    const int32_t capped = std::clamp(info.LV, 1, Constant::MaxLV);
    gf::log::Warn("World_{0}: saved gear level {1} read as {2}", world, info.LV, capped);
    info.LV = capped;
    return SavedGear::Capped;
  }
  return SavedGear::AsSaved;
}

// Empty when the text is no list, with the design's line and the problem for the kept copy.
std::optional<GearInfoList> ParseGears(int32_t world, const std::string& text, std::string& problem) {
  GearInfoList list;
  try {
    const nlohmann::json doc = nlohmann::json::parse(text);
    // The text "null" is valid JSON and does not throw, so it needs a test of its own.
    if (doc.is_null()) {
      gf::log::Warn("反序列化World_{0}的齿轮信息失败，创建了一个新的列表", world);
      problem = "null";
      return std::nullopt;
    }
    // A list filled halfway before the failure is discarded with the return, so the caller gets a
    // complete list or none.
    if (!json_record_detail::FromValue(doc, list, std::string(), problem)) {
      gf::log::Error("反序列化World_{0}的齿轮信息时出错: {1}", world, problem);
      return std::nullopt;
    }
  } catch (const std::exception& e) {
    gf::log::Error("反序列化World_{0}的齿轮信息时出错: {1}", world, e.what());
    problem = "not valid JSON";
    return std::nullopt;
  }
  return list;
}

// Empty text means that nothing was saved and is no error. Of five saved gears, one of unknown
// type and one of level 0, four are returned, and two are reported as changed.
std::vector<std::shared_ptr<GearInfo>> LoadGears(int32_t world, const std::string& key) {
  std::vector<std::shared_ptr<GearInfo>> gears;
  const std::string text = LocalSave::GetString(key);
  if (text.empty()) return gears;
  std::string problem;
  std::optional<GearInfoList> list = ParseGears(world, text, problem);
  if (!list) {
    // The copy has to be made here: the board now starts empty, and its first Save overwrites this
    // key.
    KeepDamagedRecord(key, problem, EmptyBoard);
    return gears;
  }
  int32_t changed = 0;
  for (GearInfo& info : list->gearInfos) {
    const SavedGear outcome = Sanitise(world, info);
    if (outcome != SavedGear::AsSaved) ++changed;
    if (outcome != SavedGear::Dropped) gears.push_back(std::make_shared<GearInfo>(info));
  }
  if (changed > 0) {
    KeepDamagedRecord(key, fmt::format("{0} of its gears cannot stand on a board as saved", changed),
                      "the board keeps what it can of them");
  }
  return gears;
}

}  // namespace

// WorldIndex is set in the initialiser list because both key methods read it in the body. A saved
// area count of 7 is held as 5, and the save itself changes only with the next Save.
GearWorldInfo::GearWorldInfo(int32_t worldIndex) : WorldIndex(worldIndex) {
  gearInfos = LoadGears(WorldIndex, Get_SAVE_KEY());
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

// Writes the gears by value, so changes made through a shared record reach the save only when this
// runs. The list and the area count are written together under their two keys.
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

// Saves even when no gear stood on the cell. Records still shared with others outlive their
// removal from the list.
void GearWorldInfo::RemoveGearInfo(CellIndex posIndex) {
  std::erase_if(gearInfos, [posIndex](const auto& info) { return info->PosIndex == posIndex; });
  Save();
}

// Takes no payment and does not report when the maximum is already reached; CallUnlockArea checks
// both beforehand.
void GearWorldInfo::UnlockArea() {
  HasUnlockGearArea = std::min(HasUnlockGearArea + 1, MaxArea);
  Save();
}
