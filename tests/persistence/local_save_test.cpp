/*
 * Checks the typed reads and writes of LocalSave on the shared key-value store. A value comes back
 * only through the reader of the type it was stored with; otherwise the caller's default is
 * returned. A bool has no type of its own and is kept as an int. The last test moves the store to
 * a real file and opens it again to see what was written out.
 */
#include "persistence/LocalSave.h"

#include "platform/KeyValueStore.h"
#include "support/FreshGameTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using LocalSaveTest = FreshGameTest;

TEST_F(LocalSaveTest, ReadersGiveTheirDefaultForMissingKeysAndOtherTypes) {
  LocalSave::SetInt("int", 5);
  LocalSave::SetFloat("float", 2.5f);
  LocalSave::SetString("string", "text");

  EXPECT_EQ(LocalSave::GetInt("int", -1), 5);
  // The default -1 is neither 2 nor 0, so a float converted to an int or a plain zero could not
  // pass for it.
  EXPECT_EQ(LocalSave::GetInt("float", -1), -1);
  EXPECT_EQ(LocalSave::GetInt("string", -1), -1);
  EXPECT_EQ(LocalSave::GetInt("missing", -1), -1);

  EXPECT_EQ(LocalSave::GetFloat("float", -1.0f), 2.5f);
  EXPECT_EQ(LocalSave::GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(LocalSave::GetFloat("missing"), 0.0f);

  EXPECT_EQ(LocalSave::GetString("string", "d"), "text");
  EXPECT_EQ(LocalSave::GetString("int", "d"), "d");
  EXPECT_EQ(LocalSave::GetString("missing"), "");
  EXPECT_TRUE(LocalSave::HasKey("float"));
  EXPECT_FALSE(LocalSave::HasKey("missing"));
}

TEST_F(LocalSaveTest, BoolIsTrueOnlyForTheInt1) {
  struct Case {
    const char* what;
    void (*store)();
    bool defaultValue;
    bool expected;
  };
  // In the rows that store an int or a bool, the default is the opposite of the expected result,
  // so falling back on it would fail: 2 with the default true must still read as false.
  const Case cases[] = {
      {"missing, default false", [] {}, false, false},
      {"missing, default true", [] {}, true, true},
      {"1", [] { LocalSave::SetInt("b", 1); }, false, true},
      {"0", [] { LocalSave::SetInt("b", 0); }, true, false},
      {"2", [] { LocalSave::SetInt("b", 2); }, true, false},
      {"-1", [] { LocalSave::SetInt("b", -1); }, true, false},
      {"float 1", [] { LocalSave::SetFloat("b", 1.0f); }, false, false},
      {"SetBool true", [] { LocalSave::SetBool("b", true); }, false, true},
      {"SetBool false", [] { LocalSave::SetBool("b", false); }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share the key b, so the value of the row before has to go first.
    LocalSave::DeleteAll();
    c.store();
    EXPECT_EQ(LocalSave::GetBool("b", c.defaultValue), c.expected);
  }
  LocalSave::SetBool("b", true);
  EXPECT_EQ(LocalSave::GetInt("b"), 1);
}

TEST_F(LocalSaveTest, SaveAllReachesTheFileAndDeleteAllEmptiesIt) {
  TempDir dir;
  auto& store = gf::KeyValueStore::Get();
  ASSERT_TRUE(store.Open(dir / "save.db"));
  LocalSave::SetString("0_Gold", "1500");
  LocalSave::SetBool("GuideBuy", true);
  LocalSave::SaveAll();
  // Opening the same path again makes the reads below depend on what reached the file.
  ASSERT_TRUE(store.Open(dir / "save.db"));
  EXPECT_EQ(LocalSave::GetString("0_Gold"), "1500");
  EXPECT_TRUE(LocalSave::GetBool("GuideBuy"));

  LocalSave::DeleteAll();
  LocalSave::SaveAll();
  ASSERT_TRUE(store.Open(dir / "save.db"));
  EXPECT_FALSE(LocalSave::HasKey("0_Gold"));
}

}  // namespace
