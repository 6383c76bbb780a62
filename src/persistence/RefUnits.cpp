/*
 * Fills a units row from its two columns.
 */
#include "persistence/RefUnits.h"

bool RefUnits::LoadByLine(const TableRow& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  UnitsID = GetInt("UnitsID");
  Part = GetString("Part");
  return true;
}
