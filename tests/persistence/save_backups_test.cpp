/*
 * Checks the backups of a save file: the daily one, the one made before a step such as an import,
 * the listing and the restore. The fixture gives each test a temporary save and a fake clock,
 * since backup names are built from the date and time. The tests write a save, run a backup call
 * and compare names, summaries or the whole exported store. A restore first backs up the current
 * save, so it can be undone by another restore.
 */
#include "persistence/SaveBackups.h"

#include "platform/Clock.h"
#include "platform/KeyValueStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using gf::KeyValueStore;

class SaveBackupsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDay(1); }
  // The clock is set for the whole process, so the fake one must not outlive the test.
  void TearDown() override { gf::SetClock(nullptr); }

  // Noon of the given day of March 2025.
  void SetDay(int day) {
    auto clock = std::make_unique<gf::FakeClock>();
    clock->now = {2025, 3, day, 12, 0, 0};
    gf::SetClock(std::move(clock));
  }

  void WriteSave(const std::string& gold, int gears) {
    // The store is local to this call, so the daily backup that follows does not meet a store
    // still held by the test.
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    Fill(store, gold, gears);
  }

  static void Fill(KeyValueStore& store, const std::string& gold, int gears) {
    // The stored index 1 appears as world 2 in a summary. The gold text appears as the cash, and
    // the number of list entries as the gears.
    store.Set("CurWorldIndex_SAVE_KEY", int32_t{1});
    store.Set("1_Gold", gold);
    std::string list = R"({"gearInfos":[)";
    for (int i = 0; i < gears; ++i) {
      list += (i > 0 ? "," : "") + std::string(R"({"GearType":1,"LV":2,"PosIndex":{"x":0,"y":0}})");
    }
    store.Set("World_1_SAVEKEY", list + "]}");
    ASSERT_TRUE(store.SaveAll());
  }

  // Exports the whole store, so comparing two results also notices added or lost keys.
  nlohmann::ordered_json Saved() {
    KeyValueStore store;
    EXPECT_TRUE(store.Open(file));
    return store.Export();
  }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const SaveBackup& b : backups.List()) names.push_back(b.name + " " + b.summary);
    return names;
  }

  // Members are initialised in the order they are declared: file needs dir, and backups needs
  // file, so these three must stay in this order.
  TempDir dir;
  std::filesystem::path file = dir / "save.db";
  SaveBackups backups{file};
};

TEST_F(SaveBackupsTest, OneBackupADayIsKeptForSevenDays) {
  // Without a save there is nothing to copy, and not even the folder is made.
  backups.MakeDaily();
  EXPECT_FALSE(std::filesystem::exists(backups.folder())) << "a backup of no save";
  std::string error;
  for (int day = 1; day <= 10; ++day) {
    SetDay(day);
    WriteSave(std::to_string(day * 100), day);
    backups.MakeDaily();
    if (day == 1) {
      ASSERT_TRUE(backups.MakeBefore("import", error)) << error;
    }
    WriteSave("999", 0);  // later play the same day leaves that day's backup as it was
    backups.MakeDaily();
  }
  // The newest comes first. Days 4 to 10 make the seven daily backups, and days 1 to 3 are
  // dropped, while the import backup of day 1 stays because it does not count among them. The cash
  // is the day times 100 and not 999, so the second MakeDaily of a day changed nothing.
  EXPECT_EQ(Names(), (std::vector<std::string>{
                         "save-20250310.db world 2, cash 1000, gears 10",
                         "save-20250309.db world 2, cash 900, gears 9",
                         "save-20250308.db world 2, cash 800, gears 8",
                         "save-20250307.db world 2, cash 700, gears 7",
                         "save-20250306.db world 2, cash 600, gears 6",
                         "save-20250305.db world 2, cash 500, gears 5",
                         "save-20250304.db world 2, cash 400, gears 4",
                         "save-20250301-120000-import.db world 2, cash 100, gears 1",
                     }));
}

TEST_F(SaveBackupsTest, RestoreBringsTheBackupBackAfterBackingUpTheSave) {
  std::string error;
  nlohmann::ordered_json before;
  {
    // Taken while the game holds the store open: the commits still sit in its write-ahead log.
    KeyValueStore open;
    ASSERT_TRUE(open.Open(file));
    Fill(open, "1500", 3);
    before = open.Export();
    ASSERT_TRUE(backups.MakeBefore("import", error)) << error;
    ASSERT_TRUE(backups.MakeBefore("import", error)) << error;  // same second: a second name
    // Both backups exist by now, so these two changes are what sets the save apart from them.
    open.Set("1_Gold", std::string("7"));
    open.Set("added", int32_t{4});
  }
  const nlohmann::ordered_json changed = Saved();
  ASSERT_NE(changed, before);

  // The next day gives the backup made by the restore a date of its own, 20250302, which puts it
  // first in the list.
  SetDay(2);
  ASSERT_TRUE(backups.Restore("save-20250301-120000-import-2.db", error)) << error;
  // The key "added" must be gone as well: a restore replaces the save and does not merge into it.
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(Names(), (std::vector<std::string>{
                         "save-20250302-120000-restore.db world 2, cash 7, gears 3",
                         "save-20250301-120000-import-2.db world 2, cash 1500, gears 3",
                         "save-20250301-120000-import.db world 2, cash 1500, gears 3",
                     }));
  // Restoring the backup that the first restore made brings back the 7 and the added key.
  ASSERT_TRUE(backups.Restore("save-20250302-120000-restore.db", error)) << error;
  EXPECT_EQ(Saved(), changed);
}

TEST_F(SaveBackupsTest, NamesThatAreNoBackupAndDamagedBackupsAreRefused) {
  WriteSave("1500", 3);
  std::string error;
  ASSERT_TRUE(backups.MakeBefore("import", error));
  // x.db is a good backup outside the folder, so refusing the paths to it cannot rest on its
  // contents.
  std::filesystem::copy_file(backups.folder() / "save-20250301-120000-import.db", dir / "x.db");
  // This one has the name of a daily backup but is no database, so it gets past a check of the
  // name and has to fail on its contents.
  std::ofstream(backups.folder() / "save-20250302.db") << "not a database, just text";
  const nlohmann::ordered_json before = Saved();
  const char* names[] = {
      "../x.db", "../save.db", "/etc/passwd", "save-20250301-120000-import.db/../../x.db",
      "backups/save-20250301-120000-import.db", "", "save.db", "save-20250301.db.partial",
      "save-2025030.db", "save-20250301-120000-export.db",
      "save-20250303.db",  // the form of a name, but no such backup
      "save-20250302.db",  // damaged
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    error.clear();
    EXPECT_FALSE(backups.Restore(name, error));
    EXPECT_FALSE(error.empty());
    // A refused restore must leave the save exactly as it was.
    EXPECT_EQ(Saved(), before);
  }
  const std::vector<SaveBackup> listed = backups.List();
  ASSERT_EQ(listed.size(), 2u) << "a refused restore backed the save up";
  // The damaged file is dated a day later than the import backup, so it is listed first. It stays
  // in the list, marked as damaged, and is not hidden.
  EXPECT_TRUE(listed[0].damaged) << listed[0].name;
  EXPECT_EQ(listed[0].summary.rfind("damaged: ", 0), 0u) << listed[0].summary;
}

}  // namespace
