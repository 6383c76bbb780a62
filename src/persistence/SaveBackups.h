// The save's rotating backups, kept in the folder "backups" beside the save file: one a day for
// the last seven days (taken when the game starts and today's is missing) and one before every
// import and every restore. A backup is a SQLite copy of the store, so that a save in WAL mode is
// copied whole; names tell when it was taken, in the wall clock's local time:
//   "save-20250307.db"                  the daily backup of 7 March 2025
//   "save-20250307-093000-import.db"    taken at 09:30:00 before an import ("-restore" before a
//                                       restore; "-2", "-3" ... when the second is taken)
#pragma once

#include "platform/Clock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SaveBackup {
  std::string name;
  gf::LocalDateTime taken;  // midnight for a daily backup
  bool daily = false;
  int sequence = 1;     // 2, 3 ... for the later backups of one second
  // "world 2, cash 1500, gears 6", or why the backup cannot be used.
  std::string summary;
  bool damaged = false;
};

// One line of the list: the name, when it was taken and the summary.
std::string DescribeBackup(const SaveBackup& backup);

class SaveBackups {
 public:
  static constexpr int KeptDays = 7;

  // saveFile is the store's database; nothing is touched until an operation is called.
  explicit SaveBackups(std::filesystem::path saveFile);

  // Takes today's backup when it is missing and removes daily backups older than KeptDays days.
  // Without a save file there is nothing to keep. A failure is logged; the game plays on.
  void MakeDaily();
  // Backs up the save before an import or a restore (reason "import" or "restore"); true with
  // nothing done when there is no save file yet, false with the reason in error.
  bool MakeBefore(std::string_view reason, std::string& error);
  // Every backup, newest first, each checked and summarised.
  std::vector<SaveBackup> List() const;
  // Replaces the save with backup `name` after backing the save up; false, with the reason in
  // error and the save unchanged, for a name that is no backup's, a damaged backup or a save
  // that cannot be backed up or written.
  bool Restore(std::string_view name, std::string& error);

  // True only for names of the forms above: no folder, no other file.
  static bool IsBackupName(std::string_view name);
  const std::filesystem::path& folder() const { return folder_; }

 private:
  bool Copy(const std::string& name, std::string& error);
  // The backups by name alone, newest first, neither checked nor summarised.
  std::vector<SaveBackup> Found() const;

  std::filesystem::path saveFile_;
  std::filesystem::path folder_;
};
