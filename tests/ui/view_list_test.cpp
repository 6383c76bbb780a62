/*
 * Checks a list read by index through a cursor it remembers, and the pool that hands out reusable
 * objects. The list tests move the cursor about, remove and add around it, and then read
 * everything back, since a stale cursor or end link would show up as a wrong value. The pool test
 * checks that idle objects come back in the order they were returned.
 */
#include "frame/Pool.h"
#include "frame/ViewList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Entry i holds the value i, so a read can be checked against its own index.
ViewList<int>& Fill(ViewList<int>& list, int n) {
  for (int i = 0; i < n; ++i) list.Add(i);
  return list;
}

std::vector<int> Contents(ViewList<int>& list) {
  std::vector<int> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
  return out;
}

// Turns the exception text into a value to compare. A call that does not throw yields "no error",
// and an exception of another type passes through and fails the test.
std::string ErrorOf(auto&& call) {
  try {
    call();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "no error";
}

TEST(ViewListTest, IndexesInAnyOrder) {
  ViewList<int> list;
  Fill(list, 6);
  // The order covers long jumps (5 to 0), single steps forward (3 to 4), moves back (4 to 1) and a
  // repeated index (2, 2).
  for (int i : {5, 0, 3, 4, 1, 2, 2, 5}) EXPECT_EQ(list[i], i);
  list[3] = 30;
  EXPECT_EQ(Contents(list), (std::vector<int>{0, 1, 2, 30, 4, 5}));
}

TEST(ViewListTest, RemovesFirstMiddleAndLast) {
  struct Case {
    int index;
    std::vector<int> left;
  };
  // With the cursor at 1, these remove an entry before it, one after it, and the last one.
  const Case cases[] = {{0, {1, 2, 3}}, {2, {0, 1, 3}}, {3, {0, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ViewList<int> list;
    Fill(list, 4);
    list[1];  // the cursor somewhere else first
    list.RemoveAt(c.index);
    EXPECT_EQ(Contents(list), c.left);
    // Adding after the removal checks the end of the list, above all in the case where the last
    // entry was the one removed.
    list.Add(9);
    EXPECT_EQ(list[list.Count() - 1], 9);
  }
}

TEST(ViewListTest, EmptiedListTakesANewHead) {
  ViewList<int> list;
  list.Add(7);
  // Removing the only entry leaves no neighbour to link to, so the next Add has to start the list
  // afresh; Clear must leave it in the same condition.
  list.RemoveAt(0);
  EXPECT_EQ(list.Count(), 0);
  list.Add(8);
  list.Add(9);
  EXPECT_EQ(Contents(list), (std::vector<int>{8, 9}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  list.Add(1);
  EXPECT_EQ(Contents(list), (std::vector<int>{1}));
}

TEST(ViewListTest, WalkWithRemovalsVisitsEveryEntryOnce) {
  ViewList<int> list;
  Fill(list, 100);
  std::vector<int> visited;
  for (int i = 0; i < list.Count(); ++i) {
    visited.push_back(list[i]);
    if (list[i] % 3 == 0 || list[i] > 90) {
      list.RemoveAt(i);
      // The next entry slides into index i, so the step forward is cancelled. Removing value 0 at
      // index 0 makes i -1, then 0 again, where value 1 now stands.
      --i;
    }
  }
  EXPECT_EQ(visited.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(visited[static_cast<size_t>(i)], i);
  std::vector<int> kept;
  for (int i = 0; i <= 90; ++i) {
    if (i % 3 != 0) kept.push_back(i);
  }
  EXPECT_EQ(Contents(list), kept);
}

TEST(ViewListTest, SweepReachesEntriesAddedDuringTheWalk) {
  ViewList<int> list;
  Fill(list, 3);
  std::vector<int> seen;
  // Returning true removes the entry, false keeps it. 0 is removed, 1 appends 10 and is removed, 2
  // stays, and the walk goes on to 10 and removes it, leaving only 2.
  list.Sweep([&](int v) {
    seen.push_back(v);
    if (v == 1) list.Add(10);
    return v != 2;
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 10}));
  EXPECT_EQ(Contents(list), (std::vector<int>{2}));
}

TEST(ViewListTest, OutOfRangeNamesTheIndexAndTheLastOne) {
  ViewList<int> list;
  Fill(list, 3);
  EXPECT_EQ(ErrorOf([&] { list[3]; }), "ViewList index 3 is out of range (0~2)");
  EXPECT_EQ(ErrorOf([&] { list[-1]; }), "ViewList index -1 is out of range (0~2)");
  EXPECT_EQ(ErrorOf([&] { list.RemoveAt(5); }), "RemoveAt: index 5 out of range (0~2)");
  list.Clear();
  // The last index is Count - 1, so an empty list reports the range 0~-1.
  EXPECT_EQ(ErrorOf([&] { list[0]; }), "ViewList index 0 is out of range (0~-1)");
}

TEST(PoolTest, HandsOutTheOldestIdleObjectElseANewOne) {
  Pool<std::string> pool;
  std::string* x = pool.Get();
  std::string* y = pool.Get();
  EXPECT_NE(x, y);
  pool.Recycle(x);
  pool.Recycle(y);
  // A null pointer is ignored: the idle count stays at 2.
  pool.Recycle(nullptr);
  EXPECT_EQ(pool.IdleCount(), 2u);
  EXPECT_EQ(pool.Get(), x);
  EXPECT_EQ(pool.Get(), y);
  EXPECT_EQ(pool.IdleCount(), 0u);
  pool.RecycleAndClear(x);
  EXPECT_EQ(x, nullptr);
  // The ring keeps first-in first-out order while it grows.
  std::vector<std::string*> out;
  // The first of the twenty is the string just recycled, the other nineteen are new. Returning all
  // twenty fills the ring well past the two it held before.
  for (int i = 0; i < 20; ++i) out.push_back(pool.Get());
  for (std::string* s : out) pool.Recycle(s);
  for (std::string* s : out) EXPECT_EQ(pool.Get(), s);
}

}  // namespace
