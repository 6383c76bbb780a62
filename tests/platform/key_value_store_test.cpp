/*
 * Exercises the store against real SQLite files: commits and reopening, import and export, damaged
 * files, and faults at open, at a commit and in a background commit. Tests that care about the
 * disk write through one store and then judge the result from outside it, through a second store,
 * a separate SQLite connection or the raw bytes. Faults come from a VFS with switchable errors or
 * from a forked process that sits on a lock, and they are lifted before the file is examined. The
 * fixture pins the clock, because the name of a file moved aside contains the time.
 */
#include "platform/KeyValueStore.h"

#include "FaultyVfs.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "support/AllocCounter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using gf::KeyValueStore;

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites bytes in place starting at offset at, and leaves the rest of an existing file as it
// is.
void WriteFile(const std::filesystem::path& p, const std::string& bytes, std::streamoff at = 0) {
  // Opening for reading and writing together does not truncate, but it fails when the file does
  // not exist; the second open then creates it.
  std::fstream out(p, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(p, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Files in dir whose name starts with prefix.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir,
                                                     const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  // A directory iterator gives no particular order, and callers compare the entries by index.
  std::sort(found.begin(), found.end());
  return found;
}

// Runs sql on file through a connection of its own.
void RawExec(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
  // on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Another process holding a lock on the database until it is destroyed: a write transaction,
// or with blocksReading an exclusive lock that keeps readers out too.
class LockingProcess {
 public:
  // Two pipes keep the processes in step. Over ready the child sends one byte once it has tried to
  // take the lock, and a read on done then holds it until the destructor. The constructor waits
  // for that byte, so when it returns without a failed check the lock is in place.
  LockingProcess(const std::filesystem::path& file, bool blocksReading) {
    int ready[2], done[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(done), 0);
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(done[1]);  // else the end of the test never reaches the read below
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      const char* sql = blocksReading
                            ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                              "INSERT OR REPLACE INTO kv VALUES ('other', 'int', 1);"
                            : "BEGIN IMMEDIATE; INSERT OR REPLACE INTO kv VALUES ('other', 'int', 1);";
      const char ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? 1 : 0;
      (void)!write(ready[1], &ok, 1);
      char byte;
      (void)!read(done[0], &byte, 1);
      // _exit also skips the exit handlers and destructors that the child inherited from the test
      // runner, which belong to the parent alone.
      _exit(0);  // the lock goes with the process; nothing is committed
    }
    // With the parent's copy of the write end closed, the read below returns 0 instead of hanging
    // if the child dies before it reports.
    close(ready[1]);
    close(done[0]);
    char ok = 0;
    EXPECT_EQ(read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 1) << "the other process could not take its lock";
    close(ready[0]);
    done_ = done[1];
  }
  ~LockingProcess() {
    // No byte is ever sent on this pipe: closing its write end makes the child's read return at
    // end of file, and the child then exits.
    close(done_);
    // Waiting for the exit means the lock is gone once the destructor returns, so a test may open
    // or read the file right after it.
    waitpid(pid_, nullptr, 0);
  }
  LockingProcess(const LockingProcess&) = delete;
  LockingProcess& operator=(const LockingProcess&) = delete;

 private:
  pid_t pid_ = -1;
  int done_ = -1;
};

class KeyValueStoreTest : public ::testing::Test {
 protected:
  // With the time fixed at 2024-03-09 14:05:07, the suffix of a file moved aside is known in
  // advance as 20240309-140507.
  void SetUp() override {
    auto clock = std::make_unique<gf::FakeClock>();
    clock->now = {2024, 3, 9, 14, 5, 7};
    gf::SetClock(std::move(clock));
  }
  // Takes the fake clock out again so that it does not reach into the next test.
  void TearDown() override { gf::SetClock(nullptr); }

  TempDir dir;
  std::filesystem::path file = dir / "save.db";
};

TEST_F(KeyValueStoreTest, SaveAllCommitsEveryTypeAndAReopenedStoreReadsItBack) {
  {
    // The inner scope destroys this store before the file is opened again, so the values below can
    // only come from the disk.
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    store.Set("i", int32_t{-7});
    store.Set("f", 0.25f);
    store.Set("s", std::string("金币 \"x\"\n"));
    store.Set("gone", int32_t{1});
    EXPECT_EQ(store.PendingCount(), 4u);
    ASSERT_TRUE(store.SaveAll());
    EXPECT_EQ(store.PendingCount(), 0u);
    store.Set("i", int32_t{8});  // replaces a committed key
    ASSERT_TRUE(store.SaveAll());
  }
  KeyValueStore reopened;
  ASSERT_TRUE(reopened.Open(file));
  EXPECT_EQ(reopened.GetInt("i"), 8);
  EXPECT_EQ(reopened.GetFloat("f"), 0.25f);
  EXPECT_EQ(reopened.GetString("s"), "金币 \"x\"\n");
  EXPECT_EQ(reopened.GetString("i"), std::nullopt);  // another type
  EXPECT_FALSE(reopened.HasKey("missing"));
}

TEST_F(KeyValueStoreTest, DeleteAllAndNewKeysLandInOneCommit) {
  {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    store.Set("old", int32_t{1});
    ASSERT_TRUE(store.SaveAll());
    // Not committed on its own: the deletion and the new key wait together for the one SaveAll
    // below, while HasKey already answers as if it were done.
    store.DeleteAll();
    store.Set("new", int32_t{2});
    EXPECT_FALSE(store.HasKey("old"));
    ASSERT_TRUE(store.SaveAll());
  }
  KeyValueStore reopened;
  ASSERT_TRUE(reopened.Open(file));
  EXPECT_FALSE(reopened.HasKey("old"));
  EXPECT_EQ(reopened.GetInt("new"), 2);
}

TEST_F(KeyValueStoreTest, UnchangedWritesLeaveNothingPending) {
  KeyValueStore store;
  store.OpenInMemory();
  store.Set("k", int32_t{3});
  ASSERT_TRUE(store.SaveAll());
  // The value equals the committed one, so the key does not become pending again.
  store.Set("k", int32_t{3});
  EXPECT_EQ(store.PendingCount(), 0u);
  store.Set("k", 3.0f);  // same number, another type: a change
  EXPECT_EQ(store.PendingCount(), 1u);
}

// A long value rewritten every frame (cash beyond 1e15 saved as text) reuses its buffer, and
// a string over a key of another type still replaces it and reads back after a commit.
TEST_F(KeyValueStoreTest, SetStringRewritesInPlaceAndCommitsLikeSet) {
  {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    store.Set("n", int32_t{1});
    // The key holds a pending int at this point, so the string has to replace the type along with
    // the value.
    store.SetString("n", "now a string");
    store.SetString("cash", "1234567890123456789012345678901234567890");
    ASSERT_TRUE(store.SaveAll());
    // This first change after the commit may still allocate, since the key becomes pending again;
    // counting starts after it.
    store.SetString("cash", "1234567890123456789012345678901234567891");
    EXPECT_EQ(store.PendingCount(), 1u);
    // Both rewrites counted here hit a key that is already pending and are no longer than the 40
    // characters it holds, first 40 and then 20, so the existing buffer has room for them.
    AllocCounter allocations;
    store.SetString("cash", "9234567890123456789012345678901234567891");
    store.SetString("cash", "92345678901234567890");
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(store.PendingCount(), 1u);
    ASSERT_TRUE(store.SaveAll());
    store.SetString("cash", "92345678901234567890");
    EXPECT_EQ(store.PendingCount(), 0u);  // unchanged
  }
  KeyValueStore reopened;
  ASSERT_TRUE(reopened.Open(file));
  EXPECT_EQ(reopened.GetString("n"), "now a string");
  EXPECT_EQ(reopened.GetString("cash"), "92345678901234567890");
}

TEST_F(KeyValueStoreTest, NonFiniteFloatIsRefused) {
  KeyValueStore store;
  store.OpenInMemory();
  store.Set("f", 1.0f);
  // Capturing starts just before the refused write, so the message found below belongs to it.
  gf::log::ScopedCapture log;
  // The write is dropped with a log line and the earlier value stays; JSON has no number for
  // infinity either.
  store.Set("f", std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.GetFloat("f"), 1.0f);
  EXPECT_TRUE(log.Contains("non-finite"));
}

// A damaged file is renamed aside untouched, an error line names both paths, and a new save
// starts in its place.
TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsFresh) {
  struct Case {
    const char* name;
    void (*damage)(const std::filesystem::path&);
  };
  const Case cases[] = {
      {"not a database", [](const std::filesystem::path& p) {
         WriteFile(p, "these are not the bytes of a database, just a saved note\n");
       }},
      {"kv table without its primary key", [](const std::filesystem::path& p) {
         // SQLite opens this file without complaint. Only the table is wrong: with no primary key
         // it can hold key1 twice, which a store's own table must not.
         RawExec(p, "CREATE TABLE kv (key TEXT, type TEXT, value);"
                    "INSERT INTO kv VALUES ('key1', 'int', 1), ('key1', 'int', 2);");
       }},
      {"corrupt page", [](const std::filesystem::path& p) {
         {
           KeyValueStore store;
           ASSERT_TRUE(store.Open(p));
           // 400 values of 40 bytes are 16000 bytes, nearly four pages of 4096 before keys and
           // overhead, so the file reaches past the three pages overwritten below.
           for (int i = 0; i < 400; ++i) store.Set("key" + std::to_string(i), std::string(40, 'v'));
           ASSERT_TRUE(store.SaveAll());
         }
         // Fold the log into the file so the damage is not hidden behind it.
         KeyValueStore checkpoint;
         ASSERT_TRUE(checkpoint.Open(p));
         checkpoint.Close();
         WriteFile(p, std::string(3 * 4096, '\x5a'), 4096);  // pages 2 to 4
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path damaged = dir / (std::string(c.name) + ".db");
    c.damage(damaged);
    // Read before Open, since the store puts a new file under the same name.
    const std::string before = ReadFile(damaged);

    gf::log::ScopedCapture log;
    KeyValueStore store;
    // Open reports success although the old content is gone: the store is usable again, just
    // empty.
    EXPECT_TRUE(store.Open(damaged));
    const std::string aside = damaged.string() + ".corrupt-20240309-140507";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(ReadFile(aside), before);
    // Lines that mention "opened" are subtracted, which leaves exactly one line for the damage,
    // and the check after this wants it to come first.
    ASSERT_EQ(log.Lines().size() - static_cast<size_t>(log.Count("opened")), 1u);
    EXPECT_EQ(log.Lines()[0].level, gf::log::Level::Error);
    EXPECT_TRUE(log.Contains(damaged.string() + " is damaged"));
    EXPECT_TRUE(log.Contains("moved it to " + aside));

    EXPECT_FALSE(store.HasKey("key1"));
    store.Set("fresh", int32_t{1});
    ASSERT_TRUE(store.SaveAll());
    store.Close();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(damaged));
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
  }
}

TEST_F(KeyValueStoreTest, SecondDamagedFileInTheSameSecondGetsACounter) {
  for (int round = 0; round < 2; ++round) {
    // In the second round this writes over the start of whatever the first store left under the
    // name, so that file is damaged too. The round number makes the two texts differ, which lets
    // the last check tell whether one replaced the other.
    WriteFile(file, "garbage garbage garbage garbage garbage garbage garbage garbage " +
                        std::to_string(round));
    KeyValueStore store;
    store.Open(file);
  }
  const auto aside = FilesStartingWith(dir.path(), "save.db.corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_EQ(aside[0].filename(), "save.db.corrupt-20240309-140507");
  // The clock stands still, so both files would get the same name; the second takes -2 instead of
  // overwriting the first.
  EXPECT_EQ(aside[1].filename(), "save.db.corrupt-20240309-140507-2");
  EXPECT_NE(ReadFile(aside[0]), ReadFile(aside[1]));
}

TEST_F(KeyValueStoreTest, ExportIsSortedAndImportRoundTrips) {
  KeyValueStore store;
  ASSERT_TRUE(store.Open(file));
  store.Set("b", 0.1f);
  // The smallest int32, written as a subtraction because 2147483648 by itself does not fit an int.
  store.Set("a", int32_t{-2147483647 - 1});
  store.Set("c", std::string("Vàng \"1\""));
  const nlohmann::ordered_json doc = store.Export();
  // Keys were set in the order b, a, c and come out sorted. The float appears as 0.1 and not as
  // the longer 0.10000000149 that a plain widening to double would print.
  EXPECT_EQ(doc.dump(),
            R"({"a":{"type":"int","value":-2147483648},"b":{"type":"float","value":0.1},)"
            R"("c":{"type":"string","value":"Vàng \"1\""}})");

  TempDir other;
  KeyValueStore target;
  ASSERT_TRUE(target.Open(other / "target.db"));
  // An import replaces the whole content, so this key must be gone when the exports are compared.
  target.Set("stale", int32_t{9});
  std::string error;
  ASSERT_TRUE(target.Import(nlohmann::json::parse(doc.dump()), error)) << error;
  // Import has committed by the time it returns; no SaveAll is needed, and the reopened store
  // below confirms it.
  EXPECT_EQ(target.PendingCount(), 0u);
  EXPECT_EQ(target.Export(), doc);
  target.Close();
  KeyValueStore reopened;
  ASSERT_TRUE(reopened.Open(other / "target.db"));
  EXPECT_EQ(reopened.Export(), doc);
  EXPECT_EQ(reopened.GetFloat("b"), 0.1f);
}

TEST_F(KeyValueStoreTest, InvalidImportChangesNothingAndSaysWhere) {
  struct Case {
    const char* doc;
    const char* error;
  };
  // Each error text is only a fragment to be found in the message. In the second case a valid
  // entry stands before the bad one, so an import that applied entries as it read them would leave
  // "ok" behind. The two int limits are missed by exactly one: 2147483648 and -2147483649.
  const Case cases[] = {
      {R"([1, 2])", "not a JSON object"},
      {R"({"ok": {"type": "int", "value": 1}, "k": 5})", "key \"k\" is not an object"},
      {R"({"k": {"value": 1}})", "key \"k\" has no \"type\""},
      {R"({"k": {"type": "int"}})", "key \"k\" has no \"value\""},
      {R"({"k": {"type": "double", "value": 1}})", "key \"k\" has an unknown type \"double\""},
      {R"({"k": {"type": "int", "value": 1.5}})", "key \"k\" \"int\" value"},
      {R"({"k": {"type": "int", "value": 2147483648}})", "key \"k\" \"int\" value"},
      {R"({"k": {"type": "int", "value": -2147483649}})", "key \"k\" \"int\" value"},
      {R"({"k": {"type": "float", "value": "1"}})", "key \"k\" \"float\" value"},
      {R"({"k": {"type": "float", "value": 1e300}})", "key \"k\" \"float\" value"},
      {R"({"k": {"type": "string", "value": 3}})", "key \"k\" \"string\" value"},
      // Keys the database would cut at a NUL, escapes that do not decode, two names for one key.
      {R"({"0_Gold\u0000": {"type": "string", "value": "9"}})",
       R"(key "0_Gold\u0000" holds a NUL byte)"},
      {R"({"bytes:305f476f6c6400": {"type": "string", "value": "9"}})",
       R"(key "bytes:305f476f6c6400" holds a NUL byte)"},
      {R"({"bytes:6": {"type": "int", "value": 1}})", R"(key "bytes:6" is not "bytes:" followed)"},
      {R"({"bytes:zz": {"type": "int", "value": 1}})", R"(key "bytes:zz" is not "bytes:" followed)"},
      {R"({"k": {"type": "bytes", "value": "f"}})", R"(key "k" "bytes" value is not hexadecimal)"},
      {R"({"k": {"type": "bytes", "value": 15}})", R"(key "k" "bytes" value is not hexadecimal)"},
      {R"({"ab": {"type": "int", "value": 1}, "bytes:6162": {"type": "int", "value": 2}})",
       R"(key "bytes:6162" names a key that is already in the document)"},
  };
  KeyValueStore store;
  ASSERT_TRUE(store.Open(file));
  store.Set("keep", int32_t{1});
  ASSERT_TRUE(store.SaveAll());
  // The store stays open through all the cases, so a change that slipped in with one of them would
  // fail the later comparisons too.
  const auto before = store.Export();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc);
    std::string error;
    EXPECT_FALSE(store.Import(nlohmann::json::parse(c.doc), error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(store.Export(), before);
    EXPECT_EQ(store.PendingCount(), 0u);
  }
}

// The int under key as the file holds it, read through a connection of its own.
std::optional<int> RawInt(const std::filesystem::path& file, const char* key) {
  // Opened read-only, so looking at the file between two commits does not write to it.
  sqlite3* db = nullptr;
  std::optional<int> value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?", -1, &s, nullptr);
    // SQLITE_STATIC makes SQLite use the caller's text without copying it, which holds here
    // because key outlives the statement.
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
  }
  // SQLite usually hands out a handle even when the open fails, so it is closed on both paths;
  // closing null does nothing.
  sqlite3_close(db);
  return value;
}

int ErrorLines(const gf::log::ScopedCapture& log) {
  int n = 0;
  for (const gf::log::Line& line : log.Lines()) n += line.level == gf::log::Level::Error ? 1 : 0;
  return n;
}

class KeyValueStoreTroubleTest : public KeyValueStoreTest {
 protected:
  // A save holding gold 1, closed, so that the file alone holds it.
  void SetUp() override {
    // The base has to run first, as it installs the fake clock.
    KeyValueStoreTest::SetUp();
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    store.Set("gold", int32_t{1});
    ASSERT_TRUE(store.SaveAll());
    store.Close();
    // Taken after Close, when nothing is left to be written, so any later difference comes from
    // the test itself.
    before = ReadFile(file);
  }
  // Call it only after faults and locks are lifted: it wants the same bytes as before and no file
  // moved aside.
  void ExpectUntouched() {
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_TRUE(FilesStartingWith(dir.path(), "save.db.corrupt").empty());
  }

  // Tests switch a fault on by setting a field and end it by setting the field back, with
  // SQLITE_OK meaning no error.
  FaultyVfs vfs;
  std::string before;
};

// Trouble at open: nothing is moved aside, the game is told why, and neither the play that
// follows nor the quit writes over the file.
TEST_F(KeyValueStoreTroubleTest, AtOpenTheFileIsLeftAsItWasAndTheQuitDoesNotCrash) {
  struct Case {
    const char* name;
    bool blocksReading;  // a lock held by another process
    bool readOnly;
    int readError;
    bool loaded;         // the file's values are in memory
    const char* why;
  };
  // Only the read-only file still loads its values, so Open returns true there and the message
  // speaks of saving rather than reading. A lock against readers and a read error both leave the
  // store without values.
  const Case cases[] = {
      {"locked by another process", true, false, SQLITE_OK, false, "locked"},
      {"read-only file", false, true, SQLITE_OK, true, "read-only"},
      {"read error", false, false, SQLITE_IOERR_READ, false, "I/O error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<LockingProcess> other;
    // The lock has to be in place before Open, and it stays until the store has been destroyed.
    if (c.blocksReading) other.emplace(file, true);
    vfs.readOnly = c.readOnly;
    vfs.readError = c.readError;
    gf::log::ScopedCapture log;
    {
      KeyValueStore store;
      EXPECT_EQ(store.Open(file), c.loaded);
      EXPECT_EQ(store.GetInt("gold"), c.loaded ? std::optional<int32_t>(1) : std::nullopt);
      EXPECT_NE(store.Trouble().find(c.why), std::string::npos) << store.Trouble();
      EXPECT_EQ(ErrorLines(log), 1);
      EXPECT_TRUE(log.Contains(c.loaded ? "cannot save to " + file.string()
                                        : "cannot read " + file.string()));
      store.Set("gold", int32_t{5});
      // Called twice on purpose: the second failure has the same cause and must not add another
      // error line.
      EXPECT_FALSE(store.SaveAll());
      EXPECT_FALSE(store.SaveAll());
      EXPECT_EQ(ErrorLines(log), 1) << "one line for one trouble";
      // Failed commits keep the change pending, which gives the destructor something to try once
      // more at the end of the scope.
      EXPECT_EQ(store.PendingCount(), 1u);
    }  // the quit: its last write fails too
    EXPECT_TRUE(log.Contains(c.loaded ? "could not be written" : "were not saved"));
    vfs.readOnly = false;
    vfs.readError = SQLITE_OK;
    // The other process must be gone before the bytes are compared and RawInt reads, as its
    // exclusive lock would keep the reader out.
    other.reset();
    ExpectUntouched();
    EXPECT_EQ(RawInt(file, "gold"), 1);
  }
}

// Trouble at a commit: the changes stay pending and the file keeps its last commit; once the
// trouble is gone the next commit writes them, and a quit in trouble does not crash.
TEST_F(KeyValueStoreTroubleTest, AFailedCommitKeepsTheChangesAndTheNextOneAfterTheTroubleWrites) {
  struct Case {
    const char* name;
    int writeError;  // else a lock held by another process
    const char* why;
  };
  const Case cases[] = {
      {"full disk", SQLITE_FULL, "full"},
      {"I/O error", SQLITE_IOERR_WRITE, "I/O error"},
      {"locked by another process", SQLITE_OK, "locked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<LockingProcess> other;
    // Switches the case's fault on or off. A case without a write error uses the lock instead, and
    // one that does not block reading, so the store can still serve and check its values.
    auto trouble = [&](bool on) {
      if (c.writeError != SQLITE_OK) {
        vfs.writeError = on ? c.writeError : SQLITE_OK;
      } else if (on) {
        other.emplace(file, false);
      } else {
        other.reset();
      }
    };
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    // The file carries over from case to case. Each case commits saved + 1 and fails to commit
    // saved + 2, so gold starts at 1, 2 and 3 in turn.
    const int32_t saved = store.GetInt("gold").value_or(0);
    gf::log::ScopedCapture log;
    trouble(true);
    store.Set("gold", saved + 1);
    EXPECT_FALSE(store.SaveAll());
    EXPECT_FALSE(store.SaveAll());
    EXPECT_EQ(store.PendingCount(), 1u);
    EXPECT_NE(store.Trouble().find(c.why), std::string::npos) << store.Trouble();
    EXPECT_EQ(ErrorLines(log), 1);
    EXPECT_TRUE(log.Contains("cannot save to " + file.string()));
    EXPECT_EQ(store.GetInt("gold"), saved + 1) << "the game plays on with its changes";

    trouble(false);
    // Checked before the retry, to show that the two failed commits left the file at its last good
    // value.
    EXPECT_EQ(RawInt(file, "gold"), saved);
    EXPECT_TRUE(store.SaveAll());
    EXPECT_TRUE(store.Trouble().empty());
    EXPECT_TRUE(log.Contains("saved again"));
    EXPECT_EQ(RawInt(file, "gold"), saved + 1);

    trouble(true);
    store.Set("gold", saved + 2);
    // Close tries a last commit, fails, logs how many changes are lost and returns normally.
    store.Close();
    EXPECT_TRUE(log.Contains("1 changes could not be written"));
    trouble(false);
    EXPECT_EQ(RawInt(file, "gold"), saved + 1);
    EXPECT_TRUE(FilesStartingWith(dir.path(), "save.db.corrupt").empty());
  }
}

// A background commit that fails puts its changes back to pending, to go with the next one.
TEST_F(KeyValueStoreTroubleTest, AFailedBackgroundCommitPutsItsChangesBack) {
  KeyValueStore store;
  ASSERT_TRUE(store.Open(file));
  // Polls until the commit is over and returns its outcome. Once PollCommit has reported the
  // failure, the changes are pending again.
  auto finish = [&store] {
    KeyValueStore::CommitState state;
    while ((state = store.PollCommit()) == KeyValueStore::CommitState::Running) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return state;
  };
  gf::log::ScopedCapture log;
  vfs.writeError = SQLITE_FULL;
  store.Set("gold", int32_t{2});
  // True only says that the commit was started; its failure shows up later through PollCommit.
  ASSERT_TRUE(store.CommitInBackground());
  // The change has been handed to the running commit, so it no longer counts as pending until that
  // commit fails.
  EXPECT_EQ(store.PendingCount(), 0u);
  EXPECT_EQ(finish(), KeyValueStore::CommitState::Failed);
  EXPECT_EQ(store.PendingCount(), 1u);
  EXPECT_NE(store.Trouble().find("full"), std::string::npos);
  EXPECT_EQ(ErrorLines(log), 1);

  vfs.writeError = SQLITE_OK;
  store.Set("other", int32_t{3});
  ASSERT_TRUE(store.CommitInBackground());
  EXPECT_EQ(finish(), KeyValueStore::CommitState::Done);
  EXPECT_TRUE(store.Trouble().empty());
  // Gold was not set a second time, so its 2 can only have come from the changes put back after
  // the failure.
  EXPECT_EQ(RawInt(file, "gold"), 2);
  EXPECT_EQ(RawInt(file, "other"), 3);
}

TEST_F(KeyValueStoreTest, KeysWithANulByteAndFloatsBeyondTheirRangeAreNotLoadedOrStored) {
  {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    store.Set("ok", 1.5f);
    gf::log::ScopedCapture log;
    // The explicit length of 7 keeps the text after the NUL; a plain literal would make this the
    // key "0", which HasKey checks for below.
    store.Set(std::string_view("0\0_Gold", 7), std::string("1"));
    EXPECT_FALSE(store.HasKey("0"));
    // The one pending change is "ok". It is not saved explicitly, so it reaches the file when the
    // store goes out of scope.
    EXPECT_EQ(store.PendingCount(), 1u);
    EXPECT_TRUE(log.Contains("NUL byte"));
  }
  // Rows no store of ours writes, as a crafted file may hold them.
  RawExec(file, "INSERT INTO kv VALUES ('big', 'float', 1e308), ('-big', 'float', -1e39), "
                "(CAST(x'305f476f6c640031' AS TEXT), 'int', 7)");
  gf::log::ScopedCapture log;
  KeyValueStore store;
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetFloat("ok"), 1.5f);
  EXPECT_FALSE(store.HasKey("big"));
  EXPECT_FALSE(store.HasKey("-big"));
  EXPECT_FALSE(store.HasKey("0_Gold"));
  // One line for each of the three rejected rows; the good row beside them still loads.
  EXPECT_EQ(log.Count("is ignored"), 3);
}

}  // namespace
