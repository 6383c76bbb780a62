#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

// Counts how often it is turned into text.
struct Costly {
  int* formatted;
};

}  // namespace

template <>
struct fmt::formatter<Costly> : fmt::formatter<int> {
  auto format(const Costly& c, fmt::format_context& ctx) const {
    return fmt::formatter<int>::format(++*c.formatted, ctx);
  }
};

namespace {

// A line below the level is not even formatted, unless a test captures it.
TEST(LogTest, LinesBelowTheLevelAreFormattedOnlyWhenCaptured) {
  const gf::log::Level was = gf::log::GetLevel();
  gf::log::SetLevel(gf::log::Level::Error);
  int formatted = 0;
  gf::log::Info("quiet {0}", Costly{&formatted});
  gf::log::Warn("quiet {0}", Costly{&formatted});
  EXPECT_EQ(formatted, 0);
  {
    gf::log::ScopedCapture log;
    gf::log::Info("kept {0}", Costly{&formatted});
    EXPECT_TRUE(log.Contains("kept 1"));
  }
  gf::log::Error("shown {0}", Costly{&formatted});
  EXPECT_EQ(formatted, 2);
  gf::log::SetLevel(was);
}

}  // namespace
