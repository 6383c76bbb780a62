/*
 * Loads the reference tables through RefDataMgr and checks their order, their contents and the
 * links between them. InitBasic fills the static cacheMap of the table types, so the tests that
 * look at rows call it first. Shop and prop rows name texts by key, and each such key has to exist
 * in the language table. The last two tests cover tables and templates that cannot be found, where
 * the log must name the path.
 */
#include "persistence/RefDataMgr.h"

#include "frame/Singleton.h"
#include "persistence/LocalAssetMgr.h"
#include "persistence/RefLanguage.h"
#include "persistence/RefProp.h"
#include "persistence/RefShop.h"
#include "persistence/RefUnits.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "support/FreshGameTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using RefDataMgrTest = FreshGameTest;

TEST_F(RefDataMgrTest, ShippedTablesLoadInOrderWithoutAWarning) {
  gf::log::ScopedCapture log;
  RefDataMgr::Instance().InitBasic();
  // Nothing may be left pending once InitBasic returns, so callers can read the tables straight
  // away.
  EXPECT_EQ(RefDataMgr::Instance().pendings(), 0);
  for (const gf::log::Line& line : log.Lines()) {
    EXPECT_EQ(line.level, gf::log::Level::Info) << line.text;
  }
  std::vector<std::string> starts;
  for (const gf::log::Line& line : log.Lines()) {
    // Only the start lines are kept, so other lines logged between them do not disturb the
    // comparison of the order.
    if (line.text.find("start ...") != std::string::npos) starts.push_back(line.text);
  }
  EXPECT_EQ(starts, (std::vector<std::string>{"LoadTable:<shop> start ...", "LoadTable:<units> start ...",
                                              "LoadTable:<prop> start ...",
                                              "LoadTable:<language> start ..."}));
}

TEST_F(RefDataMgrTest, UnitsCoverEveryDouble) {
  RefDataMgr::Instance().InitBasic();
  const std::vector<std::string> first = {"K", "M", "B", "T", "aa", "ab"};
  // K sits at key 0 and ab at key 5. The null check has to stop the test, because the next line
  // reads through the pointer.
  for (int i = 0; i < static_cast<int>(first.size()); ++i) {
    ASSERT_NE(RefUnits::GetRef(i), nullptr);
    EXPECT_EQ(RefUnits::GetRef(i)->Part, first[i]);
  }
  // Unit number n uses key n - 1 and needs n below the row count; the largest double has 102.
  const int largest = static_cast<int>(std::floor(std::log10(1.7976931348623157e308) / 3));
  // The logarithm of the largest double is about 308.25, a third of that is about 102.75, and the
  // floor is 102. The table therefore needs at least 103 rows.
  EXPECT_GT(static_cast<int>(RefUnits::cacheMap.size()), largest);
  std::set<std::string> parts;
  for (const auto& [key, row] : RefUnits::cacheMap) {
    EXPECT_EQ(key, row.UnitsID);
    parts.insert(row.Part);
  }
  // The set drops duplicates, so equal sizes mean that no two units share a text; otherwise two
  // amounts of different size could look the same.
  EXPECT_EQ(parts.size(), RefUnits::cacheMap.size());
}

TEST_F(RefDataMgrTest, PropTableHasEachTypeOnceAndShopTheFixedIds) {
  RefDataMgr::Instance().InitBasic();
  std::set<PropType> types;
  for (const auto& [key, row] : RefProp::cacheMap) {
    types.insert(row.ItemType);
    EXPECT_NE(RefLanguage::cacheMap.Find(row.UsedTip), nullptr) << row.UsedTip;
    // The name of the enumerator is itself a key of the language table, so renaming a PropType
    // value needs the matching change there.
    EXPECT_NE(RefLanguage::cacheMap.Find(gf::EnumName(row.ItemType)), nullptr);
  }
  // Both counts are needed: eight types in nine rows would mean a repeated type, and eight rows
  // with seven types a missing one.
  EXPECT_EQ(types.size(), 8u);
  EXPECT_EQ(RefProp::cacheMap.size(), 8u);

  const std::pair<int, ShopType> ids[] = {
      {1001, ShopType::ADSkinTicket}, {1002, ShopType::ADSkinTicket}, {2001, ShopType::TimeMoney},
      {2002, ShopType::TimeMoney},    {2003, ShopType::TimeMoney},    {3001, ShopType::DoubleIncome},
      {3002, ShopType::DoubleIncome}, {3003, ShopType::DoubleIncome}};
  // The equal count, together with the lookup of each id below, rules out rows that are not listed
  // here.
  EXPECT_EQ(RefShop::cacheMap.size(), std::size(ids));
  std::set<std::string> productKeys;
  for (const auto& [id, type] : ids) {
    const RefShop* row = RefShop::GetRef(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->ShopType, type);
    EXPECT_EQ(row->UnLockType, UnLockType::Purchase);
    EXPECT_GT(row->Param, 0.0f);
    EXPECT_GT(row->Reward, 0);
    EXPECT_NE(RefLanguage::cacheMap.Find(row->Title), nullptr) << row->Title;
    productKeys.insert(row->Key);
  }
  EXPECT_EQ(productKeys.size(), std::size(ids));
}

TEST_F(RefDataMgrTest, EveryLanguageRowIsTranslatedInEveryColumn) {
  RefDataMgr::Instance().InitBasic();
  ASSERT_NE(RefLanguage::cacheMap.Find("Loading"), nullptr);
  for (const auto& [key, row] : RefLanguage::cacheMap) {
    EXPECT_EQ(row.GetText("Key"), key);
    for (const auto& [column, member] : RefLanguage::kColumns) {
      // The member pointer reads the field directly, and GetText must reach the same field by its
      // column name.
      EXPECT_FALSE((row.*member).empty()) << key << " " << column;
      EXPECT_EQ(row.GetText(column), row.*member);
    }
  }
  EXPECT_EQ(RefLanguage::cacheMap.Find("Loading")->GetText("JA"), "読み込み中");
  // The loop above demands a text in every column of kColumns, so this empty answer shows that EN
  // is not one of them and that an unknown column gives an empty text.
  EXPECT_EQ(RefLanguage::cacheMap.Find("Loading")->GetText("EN"), "");
}

TEST_F(RefDataMgrTest, MissingTablesAreReportedAndLoadingGoesOn) {
  TempDir empty;
  // With an empty folder as the root none of the four tables can be found. Each must still log its
  // end with a count of 0, which shows that one failure does not stop the next load.
  gf::resources::SetRoot(empty.path());
  gf::log::ScopedCapture log;
  RefDataMgr::Instance().InitBasic();
  for (const char* name : {"shop", "units", "prop", "language"}) {
    EXPECT_TRUE(log.Contains(std::string("Failed Load_RefData from refdata/") + name + ".txt"));
    EXPECT_TRUE(log.Contains(std::string("LoadTable:<") + name + "> end !!! cnt:0"));
  }
  EXPECT_TRUE(RefShop::cacheMap.empty());
  EXPECT_TRUE(RefLanguage::cacheMap.empty());
  EXPECT_EQ(RefDataMgr::Instance().pendings(), 0);
}

TEST_F(RefDataMgrTest, TemplateLoadersNameThePathWhenNothingIsFound) {
  gf::log::ScopedCapture log;
  auto& assets = LocalAssetMgr::Instance();
  EXPECT_EQ(assets.Load_UI("NoSuchWindow"), nullptr);
  EXPECT_EQ(assets.LoadTemplate("NoSuch/Thing"), nullptr);
  EXPECT_EQ(assets.LoadUITemplate("NoSuchMask"), nullptr);
  // Load_UI puts ui/Win_ before the name and LoadUITemplate puts ui/ before it, so the log has to
  // show the path that was built and not just the argument.
  EXPECT_TRUE(log.Contains("Failed UIPrb_Local from ui/Win_NoSuchWindow"));
  EXPECT_TRUE(log.Contains("NoSuch/Thing"));
  EXPECT_TRUE(log.Contains("ui/NoSuchMask"));
}

}  // namespace
