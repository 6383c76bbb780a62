// A prop type's row of the prop table ("refdata/prop"), keyed by Index. ItemType must be the
// exact member name of PropType: a row with any other text is left out.
#pragma once

#include "persistence/RefBase.h"
#include "persistence/RefEnums.h"

class RefProp : public RefRow<RefProp, int> {
 public:
  static constexpr std::string_view kClassName = "RefProp";

  int Index = 0;
  PropType ItemType = PropType::Teleport;
  int UnlockLevel = 0;
  int Price = 0;
  bool CanAdGet = false;
  std::string Icon;
  std::string UsedTip;  // language key of the description shown with a prop reward

  std::string_view GetFirstKeyName() const override { return "Index"; }
  bool LoadByLine(const TableRow& _value, int _line) override;
};
