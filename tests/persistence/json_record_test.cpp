#include "persistence/JsonRecord.h"

#include "platform/KeyValueStore.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

enum class TestKind { Income = 0, Ball = 1 };

struct TestCell {
  int x = 0;
  int y = 0;
};

struct TestGear {
  TestKind GearType = TestKind::Income;
  int LV = 1;
  TestCell PosIndex;
};

struct TestGearList {
  std::vector<TestGear> gearInfos;
};

struct TestPriced {
  TestKind GearType = TestKind::Income;
  int LV = 0;
  double price = 0.0;
  bool flag = false;
  std::string note = "default";
};

}  // namespace

template <>
struct JsonFields<TestCell> {
  static constexpr auto fields = std::tuple{JsonField{"x", &TestCell::x}, JsonField{"y", &TestCell::y}};
};
template <>
struct JsonFields<TestGear> {
  static constexpr auto fields =
      std::tuple{JsonField{"GearType", &TestGear::GearType}, JsonField{"LV", &TestGear::LV},
                 JsonField{"PosIndex", &TestGear::PosIndex}};
};
template <>
struct JsonFields<TestGearList> {
  static constexpr auto fields = std::tuple{JsonField{"gearInfos", &TestGearList::gearInfos}};
};
template <>
struct JsonFields<TestPriced> {
  static constexpr auto fields =
      std::tuple{JsonField{"GearType", &TestPriced::GearType}, JsonField{"LV", &TestPriced::LV},
                 JsonField{"price", &TestPriced::price}, JsonField{"flag", &TestPriced::flag},
                 JsonField{"note", &TestPriced::note}};
};

namespace {

TEST(JsonRecordTest, WritesCompactMembersInDeclarationOrderWithEnumsAsNumbers) {
  const TestGearList list{{{TestKind::Ball, 3, {2, 5}}}};
  EXPECT_EQ(WriteRecord(list), R"({"gearInfos":[{"GearType":1,"LV":3,"PosIndex":{"x":2,"y":5}}]})");
  EXPECT_EQ(WriteRecord(TestGearList{}), R"({"gearInfos":[]})");
  EXPECT_EQ(WriteRecord(TestPriced{TestKind::Income, 30, 1.5e20, true, "a"}),
            R"({"GearType":0,"LV":30,"price":1.5e+20,"flag":true,"note":"a"})");
}

TEST(JsonRecordTest, ReadsBackWhatItWrote) {
  const TestGearList list{{{TestKind::Ball, 3, {2, 5}}, {TestKind::Income, 30, {-1, 6}}}};
  const auto back = ReadRecord<TestGearList>(WriteRecord(list), "k");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->gearInfos.size(), 2u);
  EXPECT_EQ(back->gearInfos[1].GearType, TestKind::Income);
  EXPECT_EQ(back->gearInfos[1].LV, 30);
  EXPECT_EQ(back->gearInfos[1].PosIndex.x, -1);
  EXPECT_EQ(back->gearInfos[1].PosIndex.y, 6);
}

TEST(JsonRecordTest, IgnoresUnknownMembersAndLeavesMissingOnesAtDefaults) {
  gf::log::ScopedCapture log;
  const auto back = ReadRecord<TestPriced>(R"({"price": 12, "extra": [1, {"a": 2}], "LV": 4})", "k");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->LV, 4);
  EXPECT_EQ(back->price, 12.0);
  EXPECT_EQ(back->note, "default");
  EXPECT_FALSE(back->flag);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(JsonRecordTest, EmptyTextIsNoRecordWithoutAMessage) {
  gf::log::ScopedCapture log;
  EXPECT_FALSE(ReadRecord<TestGearList>("", "World_0_SAVEKEY"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(JsonRecordTest, MalformedTextIsReportedAndReadAsNoRecord) {
  struct Case {
    const char* text;
    const char* where;  // expected in the error line
  };
  const Case cases[] = {
      {R"({"gearInfos":[{"LV":3})", "not valid JSON"},
      {R"([])", "the record: expected an object"},
      {R"({"gearInfos":{}})", "gearInfos: expected an array"},
      {R"({"gearInfos":[{"LV":"3"}]})", "gearInfos[0].LV: expected an integer"},
      {R"({"gearInfos":[{"LV":3},{"LV":3.5}]})", "gearInfos[1].LV: expected an integer"},
      {R"({"gearInfos":[{"LV":4294967296}]})", "gearInfos[0].LV: expected an integer"},
      {R"({"gearInfos":[{"PosIndex":[2,5]}]})", "gearInfos[0].PosIndex: expected an object"},
      {R"({"gearInfos":[{"GearType":null}]})", "gearInfos[0].GearType: expected an integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    gf::log::ScopedCapture log;
    EXPECT_FALSE(ReadRecord<TestGearList>(c.text, "World_0_SAVEKEY"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, gf::log::Level::Error);
    EXPECT_TRUE(log.Contains("World_0_SAVEKEY"));
    EXPECT_TRUE(log.Contains(c.where)) << log.Lines()[0].text;
  }
  gf::log::ScopedCapture log;
  EXPECT_FALSE(ReadRecord<TestPriced>(R"({"flag":1})", "k"));
  EXPECT_TRUE(log.Contains("flag: expected true or false"));
}

TEST(JsonRecordTest, SaveAndLoadGoThroughTheStore) {
  gf::KeyValueStore::Get().OpenInMemory();
  SaveRecord("World_3_SAVEKEY", TestGearList{{{TestKind::Ball, 7, {1, 1}}}});
  EXPECT_EQ(LocalSave::GetString("World_3_SAVEKEY"),
            R"({"gearInfos":[{"GearType":1,"LV":7,"PosIndex":{"x":1,"y":1}}]})");
  const auto back = LoadRecord<TestGearList>("World_3_SAVEKEY");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->gearInfos.at(0).LV, 7);
  EXPECT_FALSE(LoadRecord<TestGearList>("World_4_SAVEKEY"));
  gf::KeyValueStore::Get().OpenInMemory();
}

}  // namespace
