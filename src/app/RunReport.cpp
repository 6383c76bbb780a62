/*
 * Adds up frame times and wallet rises on each update, and turns the sums into one row when game
 * time reaches the next due moment. Rows stay in memory for the chart and also go straight to the
 * CSV file if one is open. Quitting takes a last row, draws the chart and closes the file.
 */
#include "app/RunReport.h"

#include "app/RunReportSvg.h"
#include "economy/CurrencyMgr.h"
#include "gears/GearWorldInfo.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/tween/TweenRunner.h"
#include "props/PropViewMgr.h"
#include "tower/BallViewMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

bool RunReport::Configure(std::filesystem::path csv, std::filesystem::path svg, double every) {
  every_ = every;
  svg_ = std::move(svg);
  if (csv.empty()) return true;
  csv_ = std::fopen(csv.c_str(), "w");
  if (csv_ == nullptr) {
    gf::log::Error("cannot write the report {0}: {1}", csv.string(), std::strerror(errno));
    return false;
  }
  std::fprintf(csv_, "%s\n", Header);
  std::fflush(csv_);
  return true;
}

void RunReport::Update(float) {
  const auto wall = std::chrono::steady_clock::now();
  // The first update has no earlier frame to measure from.
  if (lastFrame_ != std::chrono::steady_clock::time_point{}) {
    const double ms = std::chrono::duration<double, std::milli>(wall - lastFrame_).count();
    frameSum_ += ms;
    frameMax_ = std::max(frameMax_, ms);
    ++frames_;
  }
  lastFrame_ = wall;

  const int world = GearWorldInfoMgr::Instance().CurWorldIndex();
  const double cash = CurrencyMgr::Instance().Gold();
  // Only a rise within one world counts: 100 to 130 adds 30, while a fall or a change of world
  // just moves the baseline.
  if (world == lastWorld_ && cash > lastCash_) earned_ += cash - lastCash_;
  lastWorld_ = world;
  lastCash_ = cash;

  const double now = gf::time::Now();
  // The small tolerance lets a row fall due when summed frame times land just short of it.
  if (now + 1e-6 >= nextAt_) {
    Sample(now);
    // Steps from the due time and not from now, so a late frame doesn't shift the later rows.
    nextAt_ += every_;
  }
}

void RunReport::Sample(double now) {
  RunReportRow row;
  row.time = now;
  row.cash = lastCash_;
  const double span = now - lastSampleTime_;
  // 50 earned over 30 s gives 100 a minute; a row at time 0 has no span and gets 0.
  row.incomePerMin = span > 0.0 ? (earned_ - earnedAtSample_) * 60.0 / span : 0.0;
  row.balls = BallViewMgr::Instance().BallNum();
  row.gears = int(GearWorldInfoMgr::Instance().GetCurWorldInfo().gearInfos.size());
  row.world = lastWorld_;
  row.frameMs = frames_ > 0 ? frameSum_ / double(frames_) : 0.0;
  row.frameMsMax = frameMax_;
  row.objects = long(gf::Scene::Get().objectCount());
  row.tweens = long(gf::TweenRunner::Get().ActiveCount());
  row.props = PropViewMgr::Instance().PropNum();
  rows_.push_back(row);
  earnedAtSample_ = earned_;
  lastSampleTime_ = now;
  frameSum_ = frameMax_ = 0.0;
  frames_ = 0;
  if (csv_ == nullptr) return;
  std::fprintf(csv_, "%s\n",
               fmt::format("{0:.1f},{1:.6g},{2:.6g},{3},{4},{5},{6:.3f},{7:.3f},{8},{9},{10}", row.time,
                           row.cash, row.incomePerMin, row.balls, row.gears, row.world, row.frameMs,
                           row.frameMsMax, row.objects, row.tweens, row.props)
                   .c_str());
  std::fflush(csv_);
}

void RunReport::OnApplicationQuit() {
  // Covers the part interval since the last row, so it must precede the chart and the closing.
  Sample(gf::time::Now());
  if (!svg_.empty() && !WriteRunReportSvg(svg_, rows_)) {
    gf::log::Error("cannot write the chart {0}", svg_.string());
  }
  svg_.clear();
  if (csv_ != nullptr) std::fclose(csv_);
  csv_ = nullptr;
}
