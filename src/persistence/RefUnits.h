// A unit suffix of the number display ("refdata/units"): key n is the suffix for n + 1
// divisions by one thousand. Keyed by UnitsID.
#pragma once

#include "persistence/RefBase.h"

class RefUnits : public RefRow<RefUnits, int> {
 public:
  static constexpr std::string_view kClassName = "RefUnits";

  int UnitsID = 0;
  std::string Part;

  std::string_view GetFirstKeyName() const override { return "UnitsID"; }
  bool LoadByLine(const TableRow& _value, int _line) override;
};
