/*
 * Builds the chart as one text: a header, a panel for each entry of the series table, a time
 * caption and the closing tag. Each panel finds its own value range first and then scales its
 * points to it, while the time axis is shared, so the panels line up.
 */
#include "app/RunReportSvg.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

namespace {

struct Series {
  const char* name;
  const char* colour;
  bool logScale;
  std::function<double(const RunReportRow&)> value;
};

constexpr double kWidth = 900.0, kPanel = 110.0, kLeft = 70.0, kRight = 20.0, kTop = 30.0;

std::string Panel(const std::vector<RunReportRow>& rows, const Series& s, double top, double tEnd) {
  double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
  // Log values below 1 count as 1, since log10 has no finite value at 0: cash of 0 plots at 0,
  // 1000 at 3.
  const auto y = [&](const RunReportRow& r) {
    const double v = s.value(r);
    return s.logScale ? std::log10(std::max(v, 1.0)) : v;
  };
  for (const RunReportRow& r : rows) {
    lo = std::min(lo, y(r));
    hi = std::max(hi, y(r));
  }
  // A flat series would divide by zero below; a range of 1 draws it along the panel's bottom edge.
  if (hi <= lo) hi = lo + 1.0;
  const double plotW = kWidth - kLeft - kRight, plotH = kPanel - 30.0;
  std::string points;
  for (const RunReportRow& r : rows) {
    // The plot is 810 wide, so a row at 1800 s of 3600 lands at 70 + 405 = 475.
    const double px = kLeft + plotW * (tEnd > 0.0 ? r.time / tEnd : 0.0);
    // SVG's y grows downward, hence the flip: the highest value sits at the panel's top.
    const double py = top + plotH * (1.0 - (y(r) - lo) / (hi - lo));
    points += fmt::format("{0:.1f},{1:.1f} ", px, py);
  }
  // On a log scale the range is already in exponents, so 3 prints as 1e3.0.
  const auto label = [&](double v) { return s.logScale ? fmt::format("1e{0:.1f}", v) : fmt::format("{0:.4g}", v); };
  return fmt::format(
      "<rect x=\"{0}\" y=\"{1}\" width=\"{2}\" height=\"{3}\" fill=\"none\" stroke=\"#ccc\"/>\n"
      "<text x=\"{0}\" y=\"{4:.0f}\" font-size=\"13\" fill=\"{5}\">{6}{7}: {8} ... {9}</text>\n"
      "<polyline fill=\"none\" stroke=\"{5}\" stroke-width=\"1.5\" points=\"{10}\"/>\n",
      kLeft, top, plotW, plotH, top - 4.0, s.colour, s.name, s.logScale ? " (log)" : "", label(lo),
      label(hi), points);
}

}  // namespace

std::string RunReportSvg(const std::vector<RunReportRow>& rows) {
  const std::vector<Series> series{
      {"cash", "#1f77b4", true, [](const RunReportRow& r) { return r.cash; }},
      {"income per minute", "#2ca02c", true, [](const RunReportRow& r) { return r.incomePerMin; }},
      {"balls alive", "#d62728", false, [](const RunReportRow& r) { return double(r.balls); }},
      {"gears", "#9467bd", false, [](const RunReportRow& r) { return double(r.gears); }},
      {"world", "#8c564b", false, [](const RunReportRow& r) { return double(r.world); }},
      {"frame ms", "#ff7f0e", false, [](const RunReportRow& r) { return r.frameMs; }},
  };
  // Takes the last row as the latest, so rows must come in time order.
  const double tEnd = rows.empty() ? 0.0 : rows.back().time;
  const double height = kTop + kPanel * double(series.size()) + 30.0;
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" font-family=\"sans-serif\">\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n",
      kWidth, height);
  for (size_t i = 0; i < series.size(); ++i) {
    svg += Panel(rows, series[i], kTop + kPanel * double(i), tEnd);
  }
  svg += fmt::format("<text x=\"{0}\" y=\"{1:.0f}\" font-size=\"12\">game time 0 ... {2:.0f} s ({3:.2f} h)</text>\n",
                     kLeft, height - 10.0, tEnd, tEnd / 3600.0);
  svg += "</svg>\n";
  return svg;
}

bool WriteRunReportSvg(const std::filesystem::path& file, const std::vector<RunReportRow>& rows) {
  std::ofstream out(file, std::ios::binary);
  out << RunReportSvg(rows);
  // Flushing first brings out write errors still waiting in the buffer; a failed open gives false
  // too.
  return bool(out.flush());
}
