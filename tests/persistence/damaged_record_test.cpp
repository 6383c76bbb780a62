/*
 * Runs KeepDamagedRecord on a fresh store and checks the copy it leaves, the name it returns and
 * the line it logs. The fixture pins the fake clock to one moment, so copy names that carry the
 * time can be compared as literal text. The tests store a value, make the call and then look at
 * both the store and the captured log.
 */
#include "persistence/DamagedRecord.h"

#include "persistence/LocalSave.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

namespace {

class DamagedRecordTest : public FreshGameTest {
 protected:
  // The time 10:30:05 on 7 March 2025 becomes the suffix 20250307-103005 that the tests spell out.
  void SetUp() override {
    FreshGameTest::SetUp();
    UseFakeClock().now = {2025, 3, 7, 10, 30, 5};
  }
  // Finds copies by the prefix key plus ".damaged-", which matches a numbered copy ending in -2 as
  // well but not the original key.
  static std::vector<std::string> Kept(std::string_view key) {
    return gf::KeyValueStore::Get().KeysWithPrefix(std::string(key) + ".damaged-");
  }
};

TEST_F(DamagedRecordTest, CopiesTheTextAsideWithOneLineAndLeavesTheRestAlone) {
  LocalSave::SetString("World_2_SAVEKEY", "{broken");
  LocalSave::SetString("World_3_SAVEKEY", "{\"gearInfos\":[]}");
  gf::log::ScopedCapture log;

  const std::string aside = KeepDamagedRecord("World_2_SAVEKEY", "not valid JSON", "the board starts empty");

  EXPECT_EQ(aside, "World_2_SAVEKEY.damaged-20250307-103005");
  EXPECT_EQ(LocalSave::GetString(aside), "{broken");
  // The text is copied and not moved, so the original key still holds it.
  EXPECT_EQ(LocalSave::GetString("World_2_SAVEKEY"), "{broken");
  EXPECT_EQ(LocalSave::GetString("World_3_SAVEKEY"), "{\"gearInfos\":[]}");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, gf::log::Level::Error);
  EXPECT_EQ(log.Lines()[0].text,
            "World_2_SAVEKEY is damaged (not valid JSON: \"{broken\"); the board starts empty; its "
            "text is kept under World_2_SAVEKEY.damaged-20250307-103005");
}

// A damaged key that nobody rewrites is read again at every start: it is kept once, while a new
// damaged text of the same key gets a copy of its own, even within the same second.
TEST_F(DamagedRecordTest, EachDistinctTextIsKeptOnce) {
  LocalSave::SetString("0_Gold", "12abc");
  KeepDamagedRecord("0_Gold", "no amount", "the balance reads as 0");
  // A copy made now would be named 103105. Getting the 103005 name back shows that the match is by
  // text and not by time.
  clock_->now.minute = 31;
  gf::log::ScopedCapture log;
  EXPECT_EQ(KeepDamagedRecord("0_Gold", "no amount", "the balance reads as 0"),
            "0_Gold.damaged-20250307-103005");
  EXPECT_TRUE(log.Contains("was kept under 0_Gold.damaged-20250307-103005 before"));
  EXPECT_EQ(Kept("0_Gold").size(), 1u);

  LocalSave::SetString("0_Gold", "7e");
  // With the clock back at the first copy's second, the new text 7e would get the name that 12abc
  // already holds; the -2 keeps both.
  clock_->now.minute = 30;
  EXPECT_EQ(KeepDamagedRecord("0_Gold", "no amount", "the balance reads as 0"),
            "0_Gold.damaged-20250307-103005-2");
  EXPECT_EQ(LocalSave::GetString("0_Gold.damaged-20250307-103005"), "12abc");
  EXPECT_EQ(LocalSave::GetString("0_Gold.damaged-20250307-103005-2"), "7e");
}

TEST_F(DamagedRecordTest, AKeyWithoutTextIsReportedAndNothingKept) {
  // An int has no text to copy, so the returned name is empty, yet each of the two calls still
  // logs its line.
  LocalSave::SetInt("World_5_SAVEKEY", 3);
  gf::log::ScopedCapture log;
  EXPECT_EQ(KeepDamagedRecord("World_5_SAVEKEY", "not a text", "the board starts empty"), "");
  EXPECT_EQ(KeepDamagedRecord("missing", "not a text", "nothing"), "");
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("World_5_SAVEKEY is damaged (not a text); the board starts empty"));
  EXPECT_TRUE(Kept("World_5_SAVEKEY").empty());
  EXPECT_TRUE(Kept("missing").empty());
}

TEST_F(DamagedRecordTest, LongRecordsAreNotQuotedInTheLine) {
  // The short {broken is quoted in full in its log line, while these 500 bytes appear only as a
  // count. The copy still holds the whole text.
  const std::string list(500, '[');
  LocalSave::SetString("World_0_CylinderProp_SAVEKEY", list);
  gf::log::ScopedCapture log;
  KeepDamagedRecord("World_0_CylinderProp_SAVEKEY", "not valid JSON", "the tower starts without props");
  EXPECT_TRUE(log.Contains("(not valid JSON: 500 bytes)"));
  EXPECT_EQ(LocalSave::GetString(Kept("World_0_CylinderProp_SAVEKEY").at(0)), list);
}

}  // namespace
