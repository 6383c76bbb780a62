#include "persistence/DamagedRecord.h"

#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <optional>

namespace {

// "<key>.damaged-YYYYmmdd-HHMMSS", with "-2", "-3" ... when that key is taken.
std::string AsideKey(const gf::KeyValueStore& store, std::string_view key) {
  const gf::LocalDateTime t = gf::GetClock().Now();
  const std::string base = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", key, t.year,
                                       t.month, t.day, t.hour, t.minute, t.second);
  std::string candidate = base;
  for (int n = 2; store.HasKey(candidate); ++n) candidate = fmt::format("{}-{}", base, n);
  return candidate;
}

// A copy kept by an earlier read (this run or an earlier one) of the same text.
std::optional<std::string> KeptBefore(const gf::KeyValueStore& store, std::string_view key,
                                      const std::string& text) {
  for (std::string& aside : store.KeysWithPrefix(fmt::format("{}.damaged-", key))) {
    if (store.GetString(aside) == text) return std::move(aside);
  }
  return std::nullopt;
}

// Short texts are quoted in the error line; a long record only has its size told.
std::string Described(const std::string& text) {
  constexpr size_t Quoted = 40;
  if (text.size() <= Quoted) return fmt::format("\"{}\"", text);
  return fmt::format("{} bytes", text.size());
}

}  // namespace

std::string KeepDamagedRecord(std::string_view key, std::string_view problem,
                              std::string_view fallback) {
  gf::KeyValueStore& store = gf::KeyValueStore::Get();
  const std::optional<std::string> text = store.GetString(key);
  if (!text) {
    gf::log::Error("{0} is damaged ({1}); {2}", key, problem, fallback);
    return {};
  }
  if (std::optional<std::string> kept = KeptBefore(store, key, *text)) {
    gf::log::Error("{0} is damaged ({1}: {2}); {3}; its text was kept under {4} before", key,
                   problem, Described(*text), fallback, *kept);
    return std::move(*kept);
  }
  std::string aside = AsideKey(store, key);
  store.Set(aside, *text);
  gf::log::Error("{0} is damaged ({1}: {2}); {3}; its text is kept under {4}", key, problem,
                 Described(*text), fallback, aside);
  return aside;
}
