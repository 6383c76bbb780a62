/*
 * Gathers timings and counts for each frame and reduces them to a JSON summary. BeginFrame clears
 * the current sample, the Add and Count hooks add to it, and EndFrame completes it and keeps it
 * once the skipped frames are over. They share one Record and do nothing until Start turns it on;
 * what a hook adds between EndFrame and the next BeginFrame is lost. Nothing is locked, so the
 * hooks belong on one thread.
 */
#include "platform/FrameStats.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

namespace gf::frame_stats {
namespace {

struct Sample {
  double frameMs = 0, physicsMs = 0, renderMs = 0, interfaceMs = 0;
  int64_t drawCalls = 0, triangles = 0, live = 0, allocations = 0, interfaceBuilds = 0;
};

using Clock = std::chrono::steady_clock;

struct Record {
  bool on = false;
  int64_t skip = 0;
  int64_t frame = 0;
  Clock::time_point frameStart;
  int64_t allocationsAtStart = 0;
  Sample current;
  // Reserved up front so that recording itself never reaches the heap mid-run.
  std::vector<Sample> samples;
  int64_t (*live)() = nullptr;
  int64_t (*allocations)() = nullptr;
};

Record& R() {
  static Record r;
  return r;
}

// Nearest-rank percentile of one field; q in 0…1.
template <class Field>
double Percentile(std::vector<Sample> samples, Field field, double q) {
  if (samples.empty()) return 0.0;
  std::vector<double> v;
  v.reserve(samples.size());
  for (const Sample& s : samples) v.push_back(static_cast<double>(field(s)));
  std::sort(v.begin(), v.end());
  // Adding 0.5 rounds to the nearest index: for 5 samples, q 0.5 gives 2.5, cut to index 2, the
  // middle one, and q 0.99 gives 4.46, cut to index 4, the largest.
  const size_t rank = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(rank, v.size() - 1)];
}

}  // namespace

void Start(int64_t skipFrames) {
  Record& r = R();
  r.on = true;
  r.skip = std::max<int64_t>(skipFrames, 0);
  // Room for 262144 frames, about 73 minutes at 60 frames a second.
  r.samples.reserve(1 << 18);
}

bool Recording() { return R().on; }

void BeginFrame() {
  Record& r = R();
  if (!r.on) return;
  r.current = {};
  r.allocationsAtStart = r.allocations ? r.allocations() : 0;
  r.frameStart = Clock::now();
}

void EndFrame() {
  Record& r = R();
  if (!r.on) return;
  // The clock is read before the two counters, so the time they take is not charged to the frame.
  r.current.frameMs = std::chrono::duration<double, std::milli>(Clock::now() - r.frameStart).count();
  r.current.allocations = r.allocations ? r.allocations() - r.allocationsAtStart : 0;
  r.current.live = r.live ? r.live() : 0;
  // The old frame number is compared: with skip 2, frames 0 and 1 are dropped and frame 2 is the
  // first kept. Once the reserved room is full, later frames are dropped, because growing the
  // vector would allocate and copy during the run.
  if (r.frame++ >= r.skip && r.samples.size() < r.samples.capacity()) r.samples.push_back(r.current);
}

void AddPhysicsSeconds(double seconds) {
  if (R().on) R().current.physicsMs += seconds * 1000.0;
}

void AddRenderSeconds(double seconds) {
  if (R().on) R().current.renderMs += seconds * 1000.0;
}

void AddInterfaceSeconds(double seconds, bool built) {
  Record& r = R();
  if (!r.on) return;
  r.current.interfaceMs += seconds * 1000.0;
  r.current.interfaceBuilds += built ? 1 : 0;
}

void CountDraw(int64_t triangles) {
  Record& r = R();
  if (!r.on) return;
  ++r.current.drawCalls;
  r.current.triangles += triangles;
}

void SetLiveCount(int64_t (*count)()) { R().live = count; }
void SetAllocationCount(int64_t (*count)()) { R().allocations = count; }

bool Write(const std::filesystem::path& file) {
  const Record& r = R();
  const std::vector<Sample>& s = r.samples;
  auto median = [&](auto field) { return Percentile(s, field, 0.5); };
  auto p99 = [&](auto field) { return Percentile(s, field, 0.99); };
  auto frame = [](const Sample& x) { return x.frameMs; };
  auto physics = [](const Sample& x) { return x.physicsMs; };
  auto render = [](const Sample& x) { return x.renderMs; };
  auto allocations = [](const Sample& x) { return x.allocations; };
  nlohmann::ordered_json j;
  j["frames"] = s.size();
  // A run that ended before the skip was over reports the frames it really ran.
  j["skipped_frames"] = std::min(r.skip, r.frame);
  j["frame_ms"] = {{"median", median(frame)}, {"p99", p99(frame)}, {"max", Percentile(s, frame, 1.0)}};
  j["physics_step_ms"] = {{"median", median(physics)}, {"p99", p99(physics)}};
  j["render_ms"] = {{"median", median(render)}, {"p99", p99(render)}};
  auto interface = [](const Sample& x) { return x.interfaceMs; };
  double interfaceSum = 0.0, builtFrames = 0.0;
  for (const Sample& x : s) {
    interfaceSum += x.interfaceMs;
    builtFrames += x.interfaceBuilds > 0 ? 1.0 : 0.0;
  }
  // At least 1, so a run without samples writes 0 for the mean and the share instead of dividing
  // by zero.
  const double frames = std::max<double>(double(s.size()), 1.0);
  j["interface_build_ms"] = {{"median", median(interface)}, {"p99", p99(interface)}, {"mean", interfaceSum / frames}};
  j["interface_built_frames"] = builtFrames / frames;  // share of the frames that built again
  j["draw_calls"] = {{"median", median([](const Sample& x) { return x.drawCalls; })}};
  j["triangles"] = {{"median", median([](const Sample& x) { return x.triangles; })}};
  j["live_balls"] = {{"median", median([](const Sample& x) { return x.live; })}};
  if (r.allocations) {
    j["allocations_per_frame"] = {{"median", median(allocations)}, {"max", Percentile(s, allocations, 1.0)}};
  } else {
    // Null tells "not counted" apart from a measured 0.
    j["allocations_per_frame"] = nullptr;
  }
  std::ofstream out(file);
  out << j.dump(2) << "\n";
  // One test after writing also covers a failed open, since output to a failed stream does nothing
  // and leaves it failed.
  if (!out) {
    log::Error("cannot write the stats file {0}", file.string());
    return false;
  }
  return true;
}

}  // namespace gf::frame_stats
