/*
 * Checks the conversion between plain structs and JSON text, driven by JsonFields specialisations
 * that pair a member name with a member pointer. WriteRecord and ParseRecord are tested on text
 * alone, while SaveRecord and LoadRecord add the key-value store underneath. A parse gives a
 * result that may be absent plus a problem text, and the two together tell a record that was not
 * there from a damaged one. The test types nest a list, an object and an enum, so the path in a
 * problem text can be checked too.
 */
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
  // The default is not empty, so a member the parser left alone can be told from one it set to an
  // empty text.
  std::string note = "default";
};

}  // namespace

// A template can be specialised only in a namespace that encloses it, so the unnamed namespace is
// closed before these and opened again after them.
template <>
struct JsonFields<TestCell> {
  static constexpr auto fields = std::tuple{JsonField{"x", &TestCell::x}, JsonField{"y", &TestCell::y}};
};
template <>
struct JsonFields<TestGear> {
  // The write test expects the members in this order, so moving an entry changes the text it
  // compares.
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
  // From the outside in, the braces are the list struct, its vector and one gear, whose inner pair
  // is the cell. Ball has the value 1 and is written as that number.
  const TestGearList list{{{TestKind::Ball, 3, {2, 5}}}};
  EXPECT_EQ(WriteRecord(list), R"({"gearInfos":[{"GearType":1,"LV":3,"PosIndex":{"x":2,"y":5}}]})");
  EXPECT_EQ(WriteRecord(TestGearList{}), R"({"gearInfos":[]})");
  EXPECT_EQ(WriteRecord(TestPriced{TestKind::Income, 30, 1.5e20, true, "a"}),
            R"({"GearType":0,"LV":30,"price":1.5e+20,"flag":true,"note":"a"})");
}

TEST(JsonRecordTest, ReadsBackWhatItWrote) {
  // The two gears differ in every member, so a swapped order or a lost sign on the -1 would show.
  const TestGearList list{{{TestKind::Ball, 3, {2, 5}}, {TestKind::Income, 30, {-1, 6}}}};
  std::string problem;
  const auto back = ParseRecord<TestGearList>(WriteRecord(list), problem);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->gearInfos.size(), 2u);
  EXPECT_EQ(back->gearInfos[1].GearType, TestKind::Income);
  EXPECT_EQ(back->gearInfos[1].LV, 30);
  EXPECT_EQ(back->gearInfos[1].PosIndex.x, -1);
  EXPECT_EQ(back->gearInfos[1].PosIndex.y, 6);
}

TEST(JsonRecordTest, IgnoresUnknownMembersAndLeavesMissingOnesAtDefaults) {
  std::string problem;
  // The whole number 12 is accepted for a double. The unknown member holds nested values and must
  // be skipped as a whole, since LV after it still has to be read.
  const auto back = ParseRecord<TestPriced>(R"({"price": 12, "extra": [1, {"a": 2}], "LV": 4})", problem);
  ASSERT_TRUE(back);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(back->LV, 4);
  EXPECT_EQ(back->price, 12.0);
  EXPECT_EQ(back->note, "default");
  EXPECT_FALSE(back->flag);
}

TEST(JsonRecordTest, EmptyTextIsNoRecordAndNoProblem) {
  // The old text must be cleared by the call: an empty problem beside an absent record means that
  // nothing was saved.
  std::string problem = "stale";
  EXPECT_FALSE(ParseRecord<TestGearList>("", problem));
  EXPECT_EQ(problem, "");
}

TEST(JsonRecordTest, MalformedTextIsNoRecordAndSaysWhere) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // Indexes in the path count from 0, so a fault in the second gear is reported at gearInfos[1].
  // Numbers are neither converted nor rounded: the text "3" and 3.5 are both refused. 4294967296
  // is 2 to the power 32 and would become 0 if cut down to 32 bits, so it must be refused as out
  // of range.
  const Case cases[] = {
      {R"({"gearInfos":[{"LV":3})", "not valid JSON"},
      {R"([])", "the record: expected an object"},
      {R"({"gearInfos":{}})", "gearInfos: expected an array"},
      {R"({"gearInfos":[{"LV":"3"}]})", "gearInfos[0].LV: expected an integer in range"},
      {R"({"gearInfos":[{"LV":3},{"LV":3.5}]})", "gearInfos[1].LV: expected an integer in range"},
      {R"({"gearInfos":[{"LV":4294967296}]})", "gearInfos[0].LV: expected an integer in range"},
      {R"({"gearInfos":[{"PosIndex":[2,5]}]})", "gearInfos[0].PosIndex: expected an object"},
      {R"({"gearInfos":[{"GearType":null}]})", "gearInfos[0].GearType: expected an integer in range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string problem;
    EXPECT_FALSE(ParseRecord<TestGearList>(c.text, problem));
    EXPECT_EQ(problem, c.problem);
  }
  std::string problem;
  // A number does not pass for a bool, not even 1.
  EXPECT_FALSE(ParseRecord<TestPriced>(R"({"flag":1})", problem));
  EXPECT_EQ(problem, "flag: expected true or false");
}

TEST(JsonRecordTest, SaveAndLoadGoThroughTheStore) {
  // The store is shared by the process. Opening it in memory keeps the test off any save file, and
  // opening it once more at the end drops the record written here.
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
