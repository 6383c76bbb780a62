/*
 * Makes, lists, prunes and restores dated copies of the save, with the file name as the sole
 * record of when and why a copy was made. DailyName and MakeBefore build the names and ParseName
 * reads them back, so their formats must change together with NamePattern. A restore reads the
 * backup into a JSON document, copies the current save, then imports the document into the store.
 */
#include "persistence/SaveBackups.h"

#include "platform/DatabaseFile.h"
#include "platform/DateTime.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <tuple>
#include <utility>

namespace {

constexpr std::string_view kFolderName = "backups";

// save-YYYYMMDD[-HHMMSS-(import|restore)[-N]].db
const std::regex& NamePattern() {
  // Groups 1 to 3 are the date, 4 the whole optional time part, 5 to 7 the time, 8 the reason and
  // 9 the sequence with its dash. ParseName relies on these numbers.
  static const std::regex pattern(R"(save-(\d{4})(\d{2})(\d{2}))"
                                  R"((-(\d{2})(\d{2})(\d{2})-(import|restore)(-[1-9]\d{0,3})?)?\.db)");
  return pattern;
}

std::optional<SaveBackup> ParseName(std::string_view name) {
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(name.begin(), name.end(), m, NamePattern())) return std::nullopt;
  auto number = [&](size_t i) { return m[i].matched ? std::stoi(m[i].str()) : 0; };
  SaveBackup backup;
  backup.name = std::string(name);
  backup.taken = {number(1), number(2), number(3), number(5), number(6), number(7)};
  backup.daily = !m[4].matched;
  // "-2" loses its dash and gives 2; a name without a sequence counts as 1. The pattern allows at
  // most four digits, so stoi cannot overflow.
  backup.sequence = m[9].matched ? std::stoi(m[9].str().substr(1)) : 1;
  return backup;
}

std::string DailyName(const gf::LocalDateTime& t) {
  return fmt::format("save-{:04}{:02}{:02}.db", t.year, t.month, t.day);
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as a taken name.
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

void RemoveDatabase(const std::filesystem::path& file) {
  std::error_code ec;
  // SQLite finds the side files by the database's name, so one left behind could be applied to a
  // later database of that name. Files that do not exist are no error.
  for (const std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::remove(std::filesystem::path(file.string() + std::string(suffix)), ec);
  }
}

// The whole store of a backup in the export form, read from a scratch copy: opening the
// backup itself as a store would change it.
std::optional<nlohmann::ordered_json> ReadBackup(const std::filesystem::path& file,
                                                 std::string& error) {
  if (!gf::CheckDatabase(file, error)) return std::nullopt;
  const std::filesystem::path scratch(file.string() + ".reading");
  // An interrupted run may have left a scratch copy behind.
  RemoveDatabase(scratch);
  if (!gf::CopyDatabase(file, scratch, error)) return std::nullopt;
  std::optional<nlohmann::ordered_json> doc;
  // The scratch store's own lines would only say that a copy opened.
  const gf::log::Level level = gf::log::GetLevel();
  // The level is global, so it is put back below; max keeps a level that is already stricter than
  // Warn.
  gf::log::SetLevel(std::max(level, gf::log::Level::Warn));
  {
    // The inner block destroys the store before its files are removed.
    gf::KeyValueStore store;
    if (store.Open(scratch)) {
      doc = store.Export();
    } else {
      error = "it holds no save";
    }
  }
  gf::log::SetLevel(level);
  RemoveDatabase(scratch);
  return doc;
}

// The value member of key in an export, when it has the given type.
const nlohmann::ordered_json* Member(const nlohmann::ordered_json& doc, const std::string& key,
                                     std::string_view type) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_object() || it->value("type", "") != type) return nullptr;
  const auto value = it->find("value");
  return value != it->end() ? &*value : nullptr;
}

// The save keys of the current world, its cash and its gear list.
std::string Summary(const nlohmann::ordered_json& doc) {
  // The saved index counts from 0 and the summary from 1: index 1 reads the keys "1_Gold" and
  // "World_1_SAVEKEY" and is shown as "world 2".
  const auto* worldValue = Member(doc, "CurWorldIndex_SAVE_KEY", "int");
  const int world = worldValue != nullptr ? worldValue->get<int>() : 0;
  const auto* cash = Member(doc, fmt::format("{0}_Gold", world), "string");
  const auto* gears = Member(doc, fmt::format("World_{0}_SAVEKEY", world), "string");
  std::string gearCount = "0";
  if (gears != nullptr && !gears->get_ref<const std::string&>().empty()) {
    // With exceptions off, bad JSON gives a discarded value that is no object, so the count
    // becomes "?". A missing or empty list stays "0".
    const auto list = nlohmann::json::parse(gears->get_ref<const std::string&>(), nullptr, false);
    const auto infos = list.is_object() ? list.find("gearInfos") : list.end();
    gearCount = infos != list.end() && infos->is_array() ? std::to_string(infos->size()) : "?";
  }
  // Widened first, so that adding 1 to the largest int does not overflow.
  return fmt::format("world {0}, cash {1}, gears {2}", static_cast<int64_t>(world) + 1,
                     cash != nullptr ? cash->get<std::string>() : "0", gearCount);
}

}  // namespace

std::string DescribeBackup(const SaveBackup& backup) {
  const gf::LocalDateTime& t = backup.taken;
  const std::string time =
      backup.daily ? std::string() : fmt::format("{:02}:{:02}:{:02}", t.hour, t.minute, t.second);
  // A daily backup's empty time is padded to 8 characters like "09:30:00", which keeps the
  // summaries in one column.
  return fmt::format("{0:<34} {1:04}-{2:02}-{3:02} {4:<8}  {5}", backup.name, t.year, t.month,
                     t.day, time, backup.summary);
}

// folder_ is computed from the member, since the parameter has been moved from by then; saveFile_
// must therefore stay declared before folder_.
SaveBackups::SaveBackups(std::filesystem::path saveFile)
    : saveFile_(std::move(saveFile)), folder_(saveFile_.parent_path() / kFolderName) {}

bool SaveBackups::IsBackupName(std::string_view name) { return ParseName(name).has_value(); }

bool SaveBackups::Copy(const std::string& name, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    error = fmt::format("cannot make the folder {0}: {1}", folder_.string(), ec.message());
    return false;
  }
  if (!gf::CopyDatabase(saveFile_, folder_ / name, error)) {
    // The old error text is formatted into the new one before the assignment replaces it.
    error = fmt::format("cannot copy {0} to {1}: {2}", saveFile_.string(),
                        (folder_ / name).string(), error);
    return false;
  }
  gf::log::Info("Save backup: {0}", (folder_ / name).string());
  return true;
}

void SaveBackups::MakeDaily() {
  if (!Exists(saveFile_)) return;
  // Midnight of today, so that the age of a daily backup below is a whole number of calendar days.
  const gf::LocalDateTime today = gf::DateOf(gf::GetClock().Now());
  std::string error;
  // The first copy of a day stays: a later start on the same day finds the name and makes none.
  if (!Exists(folder_ / DailyName(today)) && !Copy(DailyName(today), error)) {
    gf::log::Warn("Save backup: today's backup was not made ({0})", error);
  }
  for (const SaveBackup& backup : Found()) {
    // On 7 March 2025 the backup of 1 March is 6 days old and kept, that of 28 February is 7 days
    // old and removed. Copies made before an import or a restore are not pruned.
    if (!backup.daily || gf::WholeDaysBetween(backup.taken, today) < KeptDays) continue;
    RemoveDatabase(folder_ / backup.name);
    gf::log::Info("Save backup: removed {0}, older than {1} days", backup.name, KeptDays);
  }
}

bool SaveBackups::MakeBefore(std::string_view reason, std::string& error) {
  if (!Exists(saveFile_)) return true;
  const gf::LocalDateTime t = gf::GetClock().Now();
  // The reason becomes part of the name, so one that NamePattern does not know would give a file
  // that Found skips and Restore refuses.
  const std::string stem = fmt::format("save-{:04}{:02}{:02}-{:02}{:02}{:02}-{}", t.year, t.month,
                                       t.day, t.hour, t.minute, t.second, reason);
  std::string name = stem + ".db";
  // CopyDatabase replaces an existing target, so a free name is searched for first: "-2", then
  // "-3" and so on.
  for (int n = 2; Exists(folder_ / name); ++n) name = fmt::format("{0}-{1}.db", stem, n);
  return Copy(name, error);
}

std::vector<SaveBackup> SaveBackups::Found() const {
  std::vector<SaveBackup> backups;
  std::error_code ec;
  // A missing folder sets ec and gives an empty range, hence an empty list. Scratch and partial
  // files drop out because their names do not match the whole pattern.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    if (auto backup = ParseName(entry.path().filename().string())) {
      backups.push_back(std::move(*backup));
    }
  }
  auto key = [](const SaveBackup& b) {
    const gf::LocalDateTime& t = b.taken;
    // Within one date !daily puts the timed copies above the daily one. The sequence is compared
    // as a number, so "-10" ranks above "-2"; the name settles what is left, such as an import and
    // a restore in the same second.
    return std::tuple(t.year, t.month, t.day, !b.daily, t.hour, t.minute, t.second, b.sequence,
                      b.name);
  };
  std::sort(backups.begin(), backups.end(),
            [&](const SaveBackup& a, const SaveBackup& b) { return key(a) > key(b); });
  return backups;
}

std::vector<SaveBackup> SaveBackups::List() const {
  std::vector<SaveBackup> backups = Found();
  for (SaveBackup& backup : backups) {
    std::string error;
    if (const auto doc = ReadBackup(folder_ / backup.name, error)) {
      backup.summary = Summary(*doc);
    } else {
      // A damaged backup stays in the list with its reason, so the user can see it.
      backup.summary = fmt::format("damaged: {0}", error);
      backup.damaged = true;
    }
  }
  return backups;
}

bool SaveBackups::Restore(std::string_view name, std::string& error) {
  // The pattern admits no path separator, so the name cannot lead out of the backup folder.
  if (!IsBackupName(name)) {
    error = fmt::format("\"{0}\" is not the name of a backup (\"save backups\" lists them)", name);
    return false;
  }
  std::string why;
  // The backup is read completely before the save is touched, so a damaged one ends the restore
  // here.
  const std::optional<nlohmann::ordered_json> doc = ReadBackup(folder_ / std::string(name), why);
  if (!doc) {
    error = fmt::format("backup {0} cannot be restored: {1}", name, why);
    return false;
  }
  // This must come before the import, which overwrites what the copy is meant to keep.
  if (!MakeBefore("restore", why)) {
    error = fmt::format("the save could not be backed up first ({0})", why);
    return false;
  }
  gf::KeyValueStore store;
  if (!store.Open(saveFile_)) {
    error = fmt::format("the save {0} cannot be opened", saveFile_.string());
    return false;
  }
  if (!store.Import(*doc, why)) {
    error = fmt::format("the save could not be written ({0})", why);
    return false;
  }
  gf::log::Info("Save backup: restored {0}", name);
  return true;
}
