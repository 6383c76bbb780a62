/*
 * Renders run reports from few or extreme rows and searches the SVG text for its frame, its
 * curves, its labels and numbers that aren't finite.
 */
#include "app/RunReportSvg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes one character on, so overlapping matches count too.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(RunReportSvg, DrawsOnePanelPerFigureWithFinitePointsForAnyRows) {
  RunReportRow flat;  // every figure constant: a range of zero must not divide by zero
  RunReportRow rich;
  rich.time = 7200.0;
  rich.cash = 1e16;
  rich.incomePerMin = 3e12;
  rich.balls = 90;
  rich.gears = 20;
  rich.world = 1;
  rich.frameMs = 0.6;
  // Covers no rows, a single row, two equal rows with no time between them, and a jump from
  // defaults to very large values.
  const std::vector<std::vector<RunReportRow>> cases{{}, {flat}, {flat, flat}, {flat, rich}};
  for (const auto& rows : cases) {
    SCOPED_TRACE(rows.size());
    const std::string svg = RunReportSvg(rows);
    // Searching backwards from position 0 can only match at the very start.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_EQ(Count(svg, "<polyline"), 6);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
  }
  // The last case spans the default row and the rich one: 7200 s is 2.00 h and 1e16 has the
  // logarithm 16.
  const std::string svg = RunReportSvg(cases.back());
  EXPECT_NE(svg.find("cash (log): 1e0.0 ... 1e16.0"), std::string::npos) << "cash on a log scale";
  EXPECT_NE(svg.find("balls alive: 0 ... 90"), std::string::npos);
  EXPECT_NE(svg.find("(2.00 h)"), std::string::npos);
}

}  // namespace
