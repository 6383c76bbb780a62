/*
 * Reads a saved moment and returns a value from 0 to LastMoment, handing other text to
 * KeepDamagedRecord and returning 0 for it.
 */
#include "persistence/SavedMoment.h"

#include "persistence/DamagedRecord.h"
#include "persistence/LocalSave.h"

#include <charconv>
#include <string>

namespace {
constexpr int64_t LastMoment = 253'402'300'799;  // 9999-12-31 23:59:59 UTC
}  // namespace

int64_t LoadSavedMoment(std::string_view key) {
  const std::string stored = LocalSave::GetString(key, "0");
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
  // from_chars stops quietly at the "x" of "12x", so the end is compared too; empty text fails
  // with an error code.
  if (ec != std::errc() || end != stored.data() + stored.size()) {
    KeepDamagedRecord(key, "not a whole number of seconds", "read as never");
    return 0;
  }
  if (value < 0 || value > LastMoment) {
    KeepDamagedRecord(key, "a moment before 1970 or after the year 9999", "read as never");
    return 0;
  }
  return value;
}
