// One world's tower as it is saved: how many cylinders it has (and so how many layers), the
// price of the next layer, the props placed on its cylinders and, while the player is in
// another world, the cooldowns those props have left. The layer structure depends on the world
// type, so a record is always one of the variants CylinderWorldInfoW1, W2 or W3.
//
// Save keys, {0} the world index: "HasCylineder_{0}_SAVE_KEY" (int, the cylinder count) and
// "World_{0}_CylinderProp_SAVEKEY" (text, the prop list as JSON).
#pragma once

#include "tower/CylinderLayout.h"
#include "tower/CylinderPropInfo.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CylinderWorldInfo {
 public:
  static constexpr std::string_view _SAVE_KEY = "World_{0}_CylinderProp_SAVEKEY";
  static constexpr std::string_view HasCylineder_SAVE_KEY = "HasCylineder_{0}_SAVE_KEY";
  // Cylinder counts that set the price of layers 3 to 11, whatever the world type.
  static constexpr std::array<int32_t, 9> UpGroup_W1{9, 14, 20, 27, 35, 44, 54, 65, 77};

  virtual ~CylinderWorldInfo() = default;
  CylinderWorldInfo(const CylinderWorldInfo&) = delete;
  CylinderWorldInfo& operator=(const CylinderWorldInfo&) = delete;

  int32_t HasCylineder() const { return _HasCylineder; }
  // Saved at once.
  void SetHasCylineder(int32_t value);

  int32_t TrueLayerNum() const { return layout_.TrueLayerNum(_HasCylineder); }
  // The layer number shown and reported: above 10 it is two less (so 11 shows as 9).
  int32_t LayerNum() const;
  int32_t MulAddOneLayerHacCylinder() const { return layout_.MaxAddPerTime; }
  int32_t GetDefaulCylineerNum() const { return layout_.DefaultCount(); }
  // Adds one layer, saves the count and sends SendType::UnlockCylineder [WorldIndex, LayerNum].
  void AddCylineder();
  // A saved count repaired to a layer boundary above it (see CylinderLayout::FixCount).
  int32_t FixCylinerDataChange(int32_t SaveDataNum) const { return layout_.FixCount(SaveDataNum); }
  // Cash for the next layer.
  double BuyPrice() const;

  // Copies of the placed props.
  std::vector<CylinderPropInfo> PropInfos() const { return propInfos; }
  // False, and nothing changes, when a prop already sits on that cylinder.
  bool AddProp(int32_t order, PropType propType);
  void RemoveProp(int32_t order);
  void SavePropInfos() const;
  void Save() const;

  std::string GetPropSaveKey() const;
  std::string GetHasCylinederSaveKey() const;

  const int32_t WorldIndex;
  // Seconds of cooldown left, by cylinder order, of the props of a world the player left;
  // kept in memory only.
  std::map<int32_t, float> PropCDData;

 protected:
  // Reads (and repairs) the saved count and the prop list; layout must outlive the record.
  CylinderWorldInfo(int32_t worldIndex, const CylinderLayout& layout);

 private:
  void ReadPropSaveData();

  const CylinderLayout& layout_;
  std::vector<CylinderPropInfo> propInfos;
  int32_t _HasCylineder = 0;
};
