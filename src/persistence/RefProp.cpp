/*
 * Fills a prop row from its columns, refusing it when the ItemType text is no PropType name.
 */
#include "persistence/RefProp.h"

bool RefProp::LoadByLine(const TableRow& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Index = GetInt("Index");
  const std::string itemType = GetString("ItemType");
  const std::optional<PropType> type = gf::ParseEnumExact<PropType>(itemType);
  // Index is already set here, while the fields further down keep their defaults.
  if (!type) {
    gf::log::Error("Requested value '{0}' was not found in PropType (column ItemType)", itemType);
    return false;
  }
  ItemType = *type;
  UnlockLevel = GetInt("UnlockLevel");
  Price = GetInt("Price");
  CanAdGet = GetBool("CanAdGet");
  Icon = GetString("Icon");
  UsedTip = GetString("UsedTip");
  return true;
}
