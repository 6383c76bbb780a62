#include "platform/KeyValueStore.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using gf::KeyValueStore;

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& p, const std::string& bytes, std::streamoff at = 0) {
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
  std::sort(found.begin(), found.end());
  return found;
}

class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto clock = std::make_unique<gf::FakeClock>();
    clock->now = {2024, 3, 9, 14, 5, 7};
    gf::SetClock(std::move(clock));
  }
  void TearDown() override { gf::SetClock(nullptr); }

  TempDir dir;
  std::filesystem::path file = dir / "save.db";
};

TEST_F(KeyValueStoreTest, SaveAllCommitsEveryTypeAndAReopenedStoreReadsItBack) {
  {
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
  store.Set("k", int32_t{3});
  EXPECT_EQ(store.PendingCount(), 0u);
  store.Set("k", 3.0f);  // same number, another type: a change
  EXPECT_EQ(store.PendingCount(), 1u);
}

TEST_F(KeyValueStoreTest, NonFiniteFloatIsRefused) {
  KeyValueStore store;
  store.OpenInMemory();
  store.Set("f", 1.0f);
  gf::log::ScopedCapture log;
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
      {"corrupt page", [](const std::filesystem::path& p) {
         {
           KeyValueStore store;
           ASSERT_TRUE(store.Open(p));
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
    const std::string before = ReadFile(damaged);

    gf::log::ScopedCapture log;
    KeyValueStore store;
    EXPECT_TRUE(store.Open(damaged));
    const std::string aside = damaged.string() + ".corrupt-20240309-140507";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(ReadFile(aside), before);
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
    WriteFile(file, "garbage garbage garbage garbage garbage garbage garbage garbage " +
                        std::to_string(round));
    KeyValueStore store;
    store.Open(file);
  }
  const auto aside = FilesStartingWith(dir.path(), "save.db.corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_EQ(aside[0].filename(), "save.db.corrupt-20240309-140507");
  EXPECT_EQ(aside[1].filename(), "save.db.corrupt-20240309-140507-2");
  EXPECT_NE(ReadFile(aside[0]), ReadFile(aside[1]));
}

TEST_F(KeyValueStoreTest, ExportIsSortedAndImportRoundTrips) {
  KeyValueStore store;
  ASSERT_TRUE(store.Open(file));
  store.Set("b", 0.1f);
  store.Set("a", int32_t{-2147483647 - 1});
  store.Set("c", std::string("Vàng \"1\""));
  const nlohmann::ordered_json doc = store.Export();
  EXPECT_EQ(doc.dump(),
            R"({"a":{"type":"int","value":-2147483648},"b":{"type":"float","value":0.1},)"
            R"("c":{"type":"string","value":"Vàng \"1\""}})");

  TempDir other;
  KeyValueStore target;
  ASSERT_TRUE(target.Open(other / "target.db"));
  target.Set("stale", int32_t{9});
  std::string error;
  ASSERT_TRUE(target.Import(nlohmann::json::parse(doc.dump()), error)) << error;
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
  };
  KeyValueStore store;
  ASSERT_TRUE(store.Open(file));
  store.Set("keep", int32_t{1});
  ASSERT_TRUE(store.SaveAll());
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

}  // namespace
