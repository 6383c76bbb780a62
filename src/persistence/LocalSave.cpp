/*
 * Forwards each call to the one shared key-value store and fills in the caller's default when a
 * typed read returns nothing. Booleans pass through the int functions, so they share the ints'
 * storage form.
 */
#include "persistence/LocalSave.h"

#include "platform/KeyValueStore.h"

namespace {
gf::KeyValueStore& Store() { return gf::KeyValueStore::Get(); }
}  // namespace

int LocalSave::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key).value_or(defaultValue);
}

void LocalSave::SetInt(std::string_view key, int value) { Store().Set(key, int32_t{value}); }

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key).value_or(defaultValue);
}

void LocalSave::SetFloat(std::string_view key, float value) { Store().Set(key, value); }

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> value = Store().GetString(key);
  // The default replaces only an absent value; a stored empty string comes back empty.
  return value ? std::move(*value) : std::string(defaultValue);
}

void LocalSave::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
  // The default takes the same route as a stored value: true becomes 1 and compares equal. A
  // stored 2 reads as false, even with a default of true.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void LocalSave::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool LocalSave::HasKey(std::string_view key) { return Store().HasKey(key); }

void LocalSave::SaveAll() { Store().SaveAll(); }

void LocalSave::DeleteAll() { Store().DeleteAll(); }
