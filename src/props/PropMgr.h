// The prop types' reference rows, and the one way props come into play: UseProp makes the
// view of a type and places it (on a given or a random free cylinder). At battle start SetUp
// brings back the current world's saved props with the cooldowns they had when the player left.
#pragma once

#include "frame/Singleton.h"
#include "persistence/RefEnums.h"
#include "persistence/RefProp.h"

#include <cstdint>
#include <map>
#include <memory>

class BasePropView;

class PropInfo {
 public:
  explicit PropInfo(const RefProp& row) : refProp(&row) {}
  const RefProp& RefPropRow() const { return *refProp; }
  PropType propType() const { return refProp->ItemType; }
  int GetPrice() const { return refProp->Price; }

 private:
  const RefProp* refProp;
};

class PropMgr : public Singleton<PropMgr> {
 public:
  // One entry per row of the prop table, by its type; a second row of a type is reported and
  // left out.
  void Init();
  // Restores the current world's props.
  void SetUp();
  void SetOff() {}
  void InitMsg() {}
  void ClearMsg() {}

  // Null for a type the table lacks.
  const PropInfo* GetPropInfo(PropType propType) const;
  // The view of the type, placed on cylinder PosIndex (Constant::RandomCylinderPosIndex: a
  // random free one); sends GetProp. Null (after the placement's error) when it could not be
  // placed.
  BasePropView* UseProp(PropType propType, int32_t PosIndex);

  // A new, unplaced view of the type.
  static std::unique_ptr<BasePropView> MakeView(PropType propType);

  const std::map<PropType, PropInfo>& InfoDic() const { return infoDic; }

 private:
  std::map<PropType, PropInfo> infoDic;
};
