// A run's figures over time: every `every` seconds of game time one row of cash, income per
// minute, balls alive, gears on the board, world, frame cost and the sizes of the game's pools,
// appended to a CSV file as it goes (a killed run keeps what it wrote) and drawn as a chart
// (RunReportSvg) when the run ends.
#pragma once

#include "platform/Component.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

struct RunReportRow {
  double time = 0.0;          // game seconds
  double cash = 0.0;          // current world's wallet
  double incomePerMin = 0.0;  // cash gained over the last interval, per minute
  int balls = 0;
  int gears = 0;
  int world = 0;
  double frameMs = 0.0;     // mean wall time of a frame over the interval
  double frameMsMax = 0.0;  // longest frame of the interval
  long objects = 0;         // live scene objects, pooled ones included
  long tweens = 0;
  int props = 0;
};

class RunReport : public gf::Component {
 public:
  // False, with the reason logged, when the CSV file cannot be written.
  bool Configure(std::filesystem::path csv, std::filesystem::path svg, double every);
  const std::vector<RunReportRow>& Rows() const { return rows_; }

  static constexpr const char* Header =
      "time_s,cash,income_per_min,balls,gears,world,frame_ms,frame_ms_max,objects,tweens,props";

 protected:
  void Update(float dt) override;
  void OnApplicationQuit() override;

 private:
  void Sample(double now);

  std::FILE* csv_ = nullptr;
  std::filesystem::path svg_;
  double every_ = 60.0;
  double nextAt_ = 0.0;
  std::vector<RunReportRow> rows_;
  // Earnings: rises in the wallet frame by frame, in one world; a purchase's frame counts none.
  double lastCash_ = 0.0;
  int lastWorld_ = -1;
  double earned_ = 0.0;
  double earnedAtSample_ = 0.0;
  double lastSampleTime_ = 0.0;
  // Frame cost, from one Update to the next.
  std::chrono::steady_clock::time_point lastFrame_{};
  double frameSum_ = 0.0;
  double frameMax_ = 0.0;
  long frames_ = 0;
};
