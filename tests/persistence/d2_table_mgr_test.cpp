/*
 * Covers the two stages of loading a tab-separated table. LoadTableByText cuts the text into rows
 * that map column names to cells, and LoadByTable turns each row into a typed record in the static
 * cacheMap of its class, where GetRef and Find look it up. Problems in the text are reported in
 * the log while loading goes on, so the tests count messages as well as rows.
 */
#include "persistence/D2TableMgr.h"

#include "persistence/RefProp.h"
#include "persistence/RefShop.h"
#include "persistence/RefUnits.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::pair<std::string, TableRow>>;

ParsedTable Parse(std::string_view text) { return D2TableMgr::LoadTableByText("t", text, 2, 3); }

// Turns each line feed into a carriage return and line feed, so that one text can be checked with
// both line endings.
std::string Crlf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(D2TableMgrTest, ParsesRowsTrimmingCellsAndPaddingShortRows) {
  const std::string text =
      "free description\n"
      " A \tB\tC\n"
      "\n"
      "1\t x \t\textra\n"
      "  \t \n"
      "2\ty\n";
  // In the first row the fourth cell, "extra", has no column and is dropped, and the empty third
  // cell becomes C. The row of blanks disappears without a message. The last row has two cells, so
  // its C is filled with an empty string.
  const Rows expected = {
      {"1", {{"A", "1"}, {"B", "x"}, {"C", ""}}},
      {"2", {{"A", "2"}, {"B", "y"}, {"C", ""}}},
  };
  gf::log::ScopedCapture log;
  EXPECT_EQ(Parse(text).rows, expected);
  EXPECT_EQ(Parse(Crlf(text)).rows, expected);
  EXPECT_EQ(Parse(Crlf(text) + "\r\n\r\n").rows, expected);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(D2TableMgrTest, ReportsOneCellRowsAndDuplicateFirstCells) {
  // Empty lines are not counted, white-space-only lines are: "5" is line 5.
  const std::string text = "d\nItemId\tParam\n\n1\t0.5\n   \n5\n1\t9\n 1\t7\n";
  for (const std::string& variant : {text, Crlf(text)}) {
    gf::log::ScopedCapture log;
    const ParsedTable table = Parse(variant);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].second.at("Param"), "0.5");  // the first "1" stays
    EXPECT_EQ(table.rows[1].first, " 1");                // identity is the untrimmed cell
    // In a table with several columns, a row of one cell is reported as empty even though it holds
    // text.
    EXPECT_EQ(log.Count("这是一个空行,表:t , 行:5"), 1);
    EXPECT_EQ(log.Count("An item with the same key has already been added. table: t, key: 1, "
                        "line: 6"),
              1);
    // The line of blanks is skipped silently, so these two messages are the only ones.
    EXPECT_EQ(log.Lines().size(), 2u);
  }
}

TEST(D2TableMgrTest, OneColumnTableKeepsOneCellRows) {
  // With a single column, a one-cell row is complete, so it is kept and not reported as empty.
  EXPECT_EQ(Parse("d\nKey\nHello\nWorld\n").rows,
            (Rows{{"Hello", {{"Key", "Hello"}}}, {"World", {{"Key", "World"}}}}));
}

TEST(D2TableMgrTest, NoFieldLineIsReported) {
  gf::log::ScopedCapture log;
  EXPECT_TRUE(Parse("d\n \t \n1\t2\n").rows.empty());
  EXPECT_TRUE(log.Contains("ParseTable fieldCnt null(fieldLine: 2), name: t"));
  EXPECT_TRUE(D2TableMgr::LoadTable(nullptr, 2, 3).rows.empty());
}

TEST(D2TableMgrTest, NumbersParseWholeCellsOnly) {
  EXPECT_EQ(D2TableMgr::ParseInt("42"), 42);
  EXPECT_EQ(D2TableMgr::ParseInt("+7"), 7);
  EXPECT_EQ(D2TableMgr::ParseInt("-3"), -3);
  // 2147483648 is one above the largest 32-bit int, and "+-1" makes sure that accepting a leading
  // plus does not let a second sign through.
  for (const char* bad : {"", "4x", "1.5", "2147483648", "+", "+-1"}) {
    EXPECT_EQ(D2TableMgr::ParseInt(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(D2TableMgr::ParseFloat("0.99"), 0.99f);
  EXPECT_EQ(D2TableMgr::ParseFloat("1e3"), 1000.0f);
  // "inf" and "nan" are refused although common float parsers accept them, and 1e40 is beyond the
  // range of a float.
  for (const char* bad : {"", "$1", "1,5", "inf", "nan", "1e40"}) {
    EXPECT_EQ(D2TableMgr::ParseFloat(bad), std::nullopt) << bad;
  }
}

// Loads table text straight into the static caches of the record classes. They outlive a test, so
// TearDown empties them to keep rows from reaching the next one.
class RowLoadTest : public ::testing::Test {
 protected:
  void TearDown() override {
    RefShop::cacheMap.clear();
    RefProp::cacheMap.clear();
    RefUnits::cacheMap.clear();
  }

  template <class R>
  void Load(std::string_view text) {
    // Cleared on each call, so a test can load several variants in a loop without finding rows of
    // the one before.
    R::cacheMap.clear();
    D2TableMgr::LoadByTable<R>(D2TableMgr::LoadTableByText(R::TableName(), text, 2, 3),
                               R::cacheMap);
  }
};

constexpr std::string_view kShopHead =
    "shop\nItemId\tUnLockType\tShopType\tParam\tKey\tReward\tProductType\tIcon\tTitle\n";

TEST_F(RowLoadTest, ShopRowReadsEveryColumnAndEnumsIgnoreCase) {
  gf::log::ScopedCapture log;
  Load<RefShop>(std::string(kShopHead) +
                "2002\tpurchase\tTIMEMONEY\t2.99\tgf.cash8\t8\tconsumable\tShop/Cash\t8 Hours\n");
  const RefShop* row = RefShop::GetRef(2002);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ItemId, 2002);
  EXPECT_EQ(row->UnLockType, UnLockType::Purchase);
  EXPECT_EQ(row->ShopType, ShopType::TimeMoney);
  EXPECT_EQ(row->Param, 2.99f);
  EXPECT_EQ(row->Key, "gf.cash8");
  EXPECT_EQ(row->Reward, 8);
  EXPECT_EQ(row->ProductType, ProductType::Consumable);
  EXPECT_EQ(row->Icon, "Shop/Cash");
  EXPECT_EQ(row->Title, "8 Hours");
  EXPECT_EQ(row->line, 3);
  EXPECT_EQ(log.Lines().back().text, "LoadTable:<shop> end !!! cnt:1");
  EXPECT_EQ(log.Count("错误"), 0);
}

TEST_F(RowLoadTest, BadCellsFallBackToEmptyValuesWithTheirMessages) {
  gf::log::ScopedCapture log;
  // The row stops after Param, so Key and Reward read as empty cells. The empty ShopType becomes
  // None silently, while the unknown "Bogus" becomes None with a message.
  Load<RefShop>(std::string(kShopHead) + "7\tBogus\t\tabc\n");
  const RefShop* row = RefShop::GetRef(7);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->UnLockType, UnLockType::None);
  EXPECT_EQ(row->ShopType, ShopType::None);
  EXPECT_EQ(row->Param, 0.0f);
  EXPECT_EQ(row->Reward, 0);
  EXPECT_EQ(row->Key, "");
  EXPECT_EQ(log.Count("字段名UnLockType:填写错误 UnLockType枚举不存在Bogus这个值, 将返回一个默认值"), 1);
  EXPECT_EQ(log.Lines().size(), 2u);  // the enum and the end line; unparsable numbers are silent
}

TEST_F(RowLoadTest, MissingColumnIsReportedForEveryRow) {
  gf::log::ScopedCapture log;
  Load<RefUnits>("units\nUnitsID\n0\n1\n");
  EXPECT_EQ(RefUnits::cacheMap.size(), 2u);
  EXPECT_EQ(RefUnits::GetRef(1)->Part, "");
  // The message ends with the cell's text, which is empty here because the column does not exist.
  EXPECT_EQ(log.Count("表\"RefUnits\"：第3行第Part列数据填写错误: "), 1);
  EXPECT_EQ(log.Count("表\"RefUnits\"：第4行第Part列数据填写错误: "), 1);
}

TEST_F(RowLoadTest, LaterRowWithTheSameKeyWins) {
  // "0" and "00" differ as text, so both pass the duplicate check on first cells; they meet only
  // as the integer key 0, where the later row replaces the record.
  Load<RefUnits>("units\nUnitsID\tPart\n0\tK\n1\tM\n00\tk2\n");
  ASSERT_EQ(RefUnits::cacheMap.size(), 2u);
  EXPECT_EQ(RefUnits::GetRef(0)->Part, "k2");
  EXPECT_EQ(RefUnits::cacheMap.begin()->first, 0);  // keeps its place in table order
  gf::log::ScopedCapture log;
  EXPECT_EQ(RefUnits::GetRef(5), nullptr);
  EXPECT_TRUE(log.Contains("error RefUnits key:5"));
}

constexpr std::string_view kPropHead =
    "prop\nIndex\tItemType\tUnlockLevel\tPrice\tCanAdGet\tIcon\tUsedTip\n";

TEST_F(RowLoadTest, PropBoolAcceptsOnlyTrueOrFalse) {
  struct Case {
    const char* cell;
    bool expected;
    bool reported;
  };
  // Case does not matter, and an empty cell is false without a message. Anything else, even "1",
  // reads as false and is reported.
  const Case cases[] = {{"True", true, false}, {"false", false, false}, {"TRUE", true, false},
                        {"", false, false},    {"1", false, true},      {"0", false, true},
                        {"yes", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    gf::log::ScopedCapture log;
    Load<RefProp>(std::string(kPropHead) + "1\tSplit\t2\t300\t" + c.cell + "\tProp/Split\ttip\n");
    const RefProp* row = RefProp::cacheMap.Find(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CanAdGet, c.expected);
    EXPECT_EQ(row->ItemType, PropType::Split);
    EXPECT_EQ(row->Price, 300);
    EXPECT_EQ(row->UsedTip, "tip");
    EXPECT_EQ(log.Count(std::string("表\"RefProp\"：第3行第CanAdGet列数据填写错误: ") + c.cell),
              c.reported ? 1 : 0);
  }
}

TEST_F(RowLoadTest, PropTypeMustMatchExactlyOrTheRowFails) {
  gf::log::ScopedCapture log;
  Load<RefProp>(std::string(kPropHead) + "1\tteleport\n2\tTeleport\n3\t\n4\tBalloon\n");
  EXPECT_EQ(RefProp::cacheMap.Find(1), nullptr);
  EXPECT_EQ(RefProp::cacheMap.Find(3), nullptr);
  ASSERT_NE(RefProp::cacheMap.Find(4), nullptr);
  EXPECT_EQ(RefProp::cacheMap.Find(4)->ItemType, PropType::Balloon);
  EXPECT_EQ(log.Count("prop表第3行解析错误 字段填写错误或是枚举不存在或是存在空行"), 1);
  EXPECT_EQ(log.Count("prop表第5行解析错误 字段填写错误或是枚举不存在或是存在空行"), 1);
  EXPECT_TRUE(log.Contains("Requested value 'teleport' was not found in PropType"));
  EXPECT_TRUE(log.Contains("LoadTable:<prop> end !!! cnt:2"));
}

}  // namespace
