// Prints the drop-probe table for every world type and tower size (or the ones asked for), and
// with --png DIR draws each tower's rods, walls and ball paths to DIR/drop_wT_LN.png.
#include "DropProbe.h"

#include "platform/host/PngFile.h"
#include "tower/CylinderPosMgr.h"
#include "tower/TowerShape.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Reads flag and value pairs, then runs one drop probe for each pairing of world type and layer
// count and prints a table row from its result. The same result feeds the optional output: shares
// per row, means per board cell, notes on balls that stuck or met no row, and a picture. For the
// picture, Draw maps tower units onto a Canvas in memory, whose pixels go to the PNG writer at the
// end. With the defaults, three types and four sizes make 12 runs.
constexpr float kPixelsPerUnit = 40.0f;

struct Canvas {
  int width;
  int height;
  float left;
  float top;
  std::vector<unsigned char> rgba;

  // Members initialise in declaration order, so width and height must stay declared above rgba,
  // whose size is computed from them. The fill of 255 gives opaque white. A span of 13 units makes
  // 520 pixels.
  Canvas(float x0, float x1, float y0, float y1)
      : width(static_cast<int>((x1 - x0) * kPixelsPerUnit)),
        height(static_cast<int>((y1 - y0) * kPixelsPerUnit)),
        left(x0),
        top(y1),
        rgba(static_cast<size_t>(width * height * 4), 255) {}

  // Blends a filled disc into the image. Tower y grows upward and image rows grow downward, hence
  // top - y. Pixels off the canvas are skipped one by one, so a shape may cross the edge.
  void Dot(float x, float y, float radius, const unsigned char (&c)[3], float alpha) {
    const float px = (x - left) * kPixelsPerUnit;
    const float py = (top - y) * kPixelsPerUnit;
    const float r = radius * kPixelsPerUnit;
    for (int j = static_cast<int>(py - r); j <= static_cast<int>(py + r); ++j) {
      for (int i = static_cast<int>(px - r); i <= static_cast<int>(px + r); ++i) {
        if (i < 0 || j < 0 || i >= width || j >= height) continue;
        if ((i - px) * (i - px) + (j - py) * (j - py) > r * r) continue;
        unsigned char* p = &rgba[static_cast<size_t>((j * width + i) * 4)];
        // Only the three colour bytes change, so the picture stays opaque. Black at alpha 0.15
        // over white gives 255 - 38.25 = 216.75, stored as 216.
        for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(p[k] + (c[k] - p[k]) * alpha);
      }
    }
  }
  void Line(glm::vec2 a, glm::vec2 b, float radius, const unsigned char (&c)[3], float alpha) {
    // About one dot per pixel of length leaves no gaps, and the minimum of 1 avoids dividing by
    // zero when both ends coincide. Neighbouring dots can cover the same pixel, so a faint line
    // comes out darker than its alpha alone suggests.
    const int steps = std::max(1, static_cast<int>(glm::length(b - a) * kPixelsPerUnit));
    for (int s = 0; s <= steps; ++s) {
      const glm::vec2 p = a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps));
      Dot(p.x, p.y, radius, c, alpha);
    }
  }
};

void Draw(const DropProbeResult& result, const std::filesystem::path& file) {
  const TowerShape& shape = TowerShape::Of(result.probe.worldType);
  const float bottom = TowerShape::RowY(result.probe.layers - 1) - 1.5f;
  Canvas canvas(-6.5f, 6.5f, bottom, 13.0f);
  const unsigned char rod[3] = {60, 70, 90};
  const unsigned char wall[3] = {40, 60, 160};
  // Paths go down first, so the opaque rods, bumpers and walls stay visible on top. Their low
  // alpha makes routes shared by many balls darker. Orange marks a ball that left the tower, red
  // one that did not.
  for (const BallTrace& b : result.balls) {
    const unsigned char color[3] = {static_cast<unsigned char>(b.leftTower ? 230 : 200),
                                    static_cast<unsigned char>(b.leftTower ? 120 : 0),
                                    static_cast<unsigned char>(b.leftTower ? 30 : 0)};
    for (size_t i = 1; i < b.path.size(); ++i) canvas.Line(b.path[i - 1], b.path[i], 0.02f, color, 0.15f);
  }
  // order runs on across rows, because GetPos takes a cylinder's index in the whole tower and not
  // its place in the row.
  for (int32_t row = 0, order = 0; row < result.probe.layers; ++row) {
    for (int32_t k = 0; k < shape.CountAt(row); ++k, ++order) {
      const glm::vec3 p = CylinderPosMgr::Instance().GetPos(order, result.probe.worldType);
      canvas.Dot(p.x, p.y, TowerShape::CylinderRadius, rod, 1.0f);
    }
  }
  const unsigned char bumper[3] = {230, 40, 40};
  for (const TowerObstacle& o : shape.obstacles) {
    if (o.row >= result.probe.layers) continue;
    const float y = TowerShape::RowY(o.row);
    if (o.kind == TowerObstacle::Kind::Bumper) {
      canvas.Dot(shape.BumperX(o.row, o.side), y, TowerShape::BumperRadius, bumper, 1.0f);
    } else {
      // An arm starts at the wall and is drawn at its rest angle. Subtracting side times the
      // cosine points it inward from either wall: leftward for side 1, rightward for side -1.
      const float x = shape.WallX(o.row, o.side);
      const float a = glm::radians(TowerShape::ArmRest);
      const glm::vec2 tip{x - o.side * TowerShape::ArmLength * std::cos(a), y - TowerShape::ArmLength * std::sin(a)};
      canvas.Line({x, y}, tip, 0.05f, bumper, 1.0f);
    }
  }
  for (float side : {-1.0f, 1.0f}) {
    const std::vector<glm::vec2> outline = shape.WallOutline(side, result.probe.layers);
    for (size_t i = 1; i < outline.size(); ++i) canvas.Line(outline[i - 1], outline[i], 0.04f, wall, 1.0f);
  }
  gf::WritePng(file, canvas.rgba, {canvas.width, canvas.height});
}

// Per board cell, its balls' mean rows touched and contacts: what a first gear there earns.
void PrintCells(const DropProbeResult& result) {
  // The key puts y first so that the sorted map prints the board row by row; the printout swaps
  // the pair back to (x, y).
  std::map<std::pair<int32_t, int32_t>, std::pair<int, int>> cells;  // (y, x) → rows, contacts
  std::map<std::pair<int32_t, int32_t>, int> balls;
  for (const BallTrace& b : result.balls) {
    auto& [rows, contacts] = cells[{b.cell.y, b.cell.x}];
    rows += b.rowsTouched;
    contacts += b.contacts;
    ++balls[{b.cell.y, b.cell.x}];
  }
  for (const auto& [cell, sums] : cells) {
    // A double, so the divisions below keep their fractions. Three balls touching 8, 10 and 9 of
    // 10 rows give 27 / 3 / 10 = 0.90.
    const double n = balls[cell];
    fmt::print("  cell ({0}, {1}): rows {2:.2f}, contacts {3:.2f} a ball\n", cell.second, cell.first,
               sums.first / n / result.probe.layers, sums.second / n);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int32_t> types{0, 1, 2};
  std::vector<int32_t> sizes{3, 10, 20, 41};
  int32_t balls = 3;
  std::filesystem::path png;
  bool perRow = false;
  bool perCell = false;
  // Arguments are taken two at a time, so a final flag without a value is not read. A flag that is
  // not known ends the program with code 2 before any probe runs.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (flag == "--type") types = {value};
    else if (flag == "--layers") sizes = {value};
    else if (flag == "--balls") balls = std::max(1, value);
    else if (flag == "--png") png = argv[i + 1];
    else if (flag == "--rows") perRow = value != 0;
    else if (flag == "--cells") perCell = value != 0;
    else {
      fmt::print(stderr, "usage: drop_probe [--type T] [--layers N] [--balls N] [--png DIR] [--rows 1] [--cells 1]\n");
      return 2;
    }
  }
  if (!png.empty()) std::filesystem::create_directories(png);
  fmt::print("{:>4} {:>6} {:>6} {:>9} {:>9} {:>13} {:>9} {:>15} {:>6}\n", "type", "layers", "balls",
             "cell rows", "ball rows", "contacts/row", "max rest", "median s/layer", "stuck");
  for (int32_t type : types) {
    for (int32_t layers : sizes) {
      PrepareDropProbe();
      const DropProbeResult r = RunDropProbe({type, layers, balls, !png.empty()});
      fmt::print("{:>4} {:>6} {:>6} {:>9.2f} {:>9.2f} {:>13.2f} {:>9.2f} {:>15.3f} {:>6}\n", type, layers,
                 r.balls.size(), r.MinRowsFraction(), r.MinBallRowsFraction(), r.MeanContactsPerRow(), r.MaxRest(),
                 r.MedianTimePerLayer(), r.Stuck());
      if (perRow) {
        fmt::print("  share of balls touching each row:");
        for (int32_t row = 0; row < layers; ++row) {
          // touched holds one entry per row, and the count is divided by the balls of the whole
          // run: 72 of 144 prints 0.50.
          const auto n = std::count_if(r.balls.begin(), r.balls.end(),
                                       [row](const BallTrace& b) { return b.touched[static_cast<size_t>(row)]; });
          fmt::print(" {0:.2f}", static_cast<double>(n) / static_cast<double>(r.balls.size()));
        }
        fmt::print("\n");
      }
      if (perCell) PrintCells(r);
      for (const BallTrace& b : r.balls) {
        // A ball that left after touching a row needs no note. One with an empty path has no last
        // point, and back() on an empty vector is undefined.
        if ((b.leftTower && b.rowsTouched > 0) || b.path.empty()) continue;
        fmt::print("  {4}: from cell ({0}, {1}) at ({2:.2f}, {3:.2f})\n", b.cell.x, b.cell.y,
                   b.path.back().x, b.path.back().y, b.leftTower ? "no row" : "stuck");
      }
      if (!png.empty()) Draw(r, png / fmt::format("drop_w{0}_l{1}.png", type, layers));
    }
  }
  return 0;
}
