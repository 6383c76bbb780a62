/*
 * Checks the arithmetic that ties a tower's cylinder count to its number of layers for three
 * layouts. A count is valid when it ends a layer; TrueLayerNum numbers that layer, NextCount gives
 * the count one layer on, and FixCount replaces any other count with a valid one. A table holds
 * the lower counts, and past its end each further layer of a layout adds the same number.
 */
#include "gears/Constant.h"
#include "tower/CylinderWorldInfoW1.h"
#include "tower/CylinderWorldInfoW2.h"
#include "tower/CylinderWorldInfoW3.h"

#include <gtest/gtest.h>

namespace {

const CylinderLayout& W1 = CylinderWorldInfoW1::Layout;
const CylinderLayout& W2 = CylinderWorldInfoW2::Layout;
const CylinderLayout& W3 = CylinderWorldInfoW3::Layout;

struct Case {
  const CylinderLayout* layout;
  const char* name;
  int32_t in;
  int32_t expected;
};

template <size_t N>
void ExpectAll(const Case (&cases)[N], int32_t (CylinderLayout::*op)(int32_t) const) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.in);
    EXPECT_EQ((c.layout->*op)(c.in), c.expected);
  }
}

TEST(CylinderLayoutTest, LayerCountOfEveryWorldType) {
  const Case cases[] = {
      {&W1, "W1", 9, 3},    {&W1, "W1", 14, 4},   {&W1, "W1", 177, 22}, {&W1, "W1", 179, 23},
      {&W1, "W1", 353, 40}, {&W1, "W1", 365, 41}, {&W1, "W1", 377, 42}, {&W1, "W1", 389, 43},
      {&W2, "W2", 11, 3},   {&W2, "W2", 31, 7},   {&W2, "W2", 38, 8},   {&W2, "W2", 46, 9},
      {&W3, "W3", 11, 3},   {&W3, "W3", 45, 8},   {&W3, "W3", 53, 9},   {&W3, "W3", 61, 10},
  };
  ExpectAll(cases, &CylinderLayout::TrueLayerNum);
}

TEST(CylinderLayoutTest, EveryLayerBoundaryIsOneLayerMore) {
  // Each pass checks the count the previous NextCount produced, so a wrong step shows at the next
  // layer. Running to 59 layers goes well past the tables, whose last entries are layers 41, 8 and
  // 9.
  for (const CylinderLayout* layout : {&W1, &W2, &W3}) {
    int32_t count = layout->DefaultCount();
    for (int32_t layers = 3; layers < 60; ++layers) {
      SCOPED_TRACE(testing::Message() << count);
      EXPECT_EQ(layout->TrueLayerNum(count), layers);
      EXPECT_EQ(layout->FixCount(count), count);
      count = layout->NextCount(count);
    }
  }
}

TEST(CylinderLayoutTest, AddingALayer) {
  // Steps inside the table vary: W1 goes from 177 to 179 and then to 190. Past it W1 adds 12 a
  // layer, W2 and W3 add 8.
  const Case cases[] = {
      {&W1, "W1", 9, 14},    {&W1, "W1", 177, 179}, {&W1, "W1", 179, 190}, {&W1, "W1", 353, 365},
      {&W1, "W1", 365, 377}, {&W1, "W1", 377, 389}, {&W2, "W2", 11, 16},   {&W2, "W2", 31, 38},
      {&W2, "W2", 38, 46},   {&W3, "W3", 16, 22},   {&W3, "W3", 45, 53},   {&W3, "W3", 53, 61},
  };
  ExpectAll(cases, &CylinderLayout::NextCount);
}

// A saved count off a boundary goes up to the next one; between the last two table entries it
// goes one layer past the table (W1 360 → 377, W2 35 → 46).
TEST(CylinderLayoutTest, RepairingASavedCount) {
  // Zero and negative counts become the smallest tower. The largest int ends at 100001, itself a
  // layer boundary, since 365 + 8303 × 12 = 100001.
  const Case cases[] = {
      {&W1, "W1", -5, 9},
      {&W1, "W1", 0, 9},
      {&W1, "W1", 9, 9},
      {&W1, "W1", 100, 104},
      {&W1, "W1", 178, 179},
      {&W1, "W1", 354, 377},
      {&W1, "W1", 360, 377},
      {&W1, "W1", 364, 377},
      {&W1, "W1", 365, 365},
      {&W1, "W1", 370, 377},
      {&W1, "W1", 377, 377},
      {&W1, "W1", 378, 389},
      {&W2, "W2", 31, 31},
      {&W2, "W2", 35, 46},
      {&W2, "W2", 38, 38},
      {&W2, "W2", 39, 46},
      {&W2, "W2", 46, 46},
      {&W3, "W3", 12, 16},
      {&W3, "W3", 50, 61},
      {&W3, "W3", 54, 61},
      {&W3, "W3", 69, 69},
      {&W1, "W1", 2147483647, 100001},
  };
  ExpectAll(cases, &CylinderLayout::FixCount);
}

}  // namespace
