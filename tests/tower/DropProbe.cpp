/*
 * Simulates balls falling through a real tower, without a window, and measures each fall.
 * PrepareDropProbe must run first; RunDropProbe then builds the tower, takes its starting points
 * from BallDropPoints and steps physics until every ball has left or timed out. Positions and
 * speeds are read after each step, while cylinder contacts arrive separately through the message
 * bus in OnHit; both write to the same BallTrace list. The DropProbeResult methods boil those
 * traces down to single figures.
 */
#include "DropProbe.h"

#include "frame/ObjectPool.h"
#include "frame/Send.h"
#include "gears/GearModels.h"
#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfoMgr.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/ProcessState.h"
#include "tower/BallView.h"
#include "tower/BallViewMgr.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderViewMgr.h"
#include "tower/CylinderWorldInfoMgr.h"
#include "tower/TowerComponents.h"
#include "tower/TowerModels.h"
#include "tower/TowerShape.h"
#include "world/WorldComponents.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace {

constexpr float kStep = gf::PhysicsWorld::kFixedStep;
constexpr float kSpawnGap = 0.05f;     // seconds between two drops
constexpr float kJitter = 0.03f;       // how far the extra balls of a cell start to the side
constexpr float kCrawl = 0.05f;        // units/s: slower than this, a ball rests
constexpr float kTimeoutBase = 10.0f;  // seconds a ball may take, plus kTimeoutPerLayer a layer
constexpr float kTimeoutPerLayer = 2.0f;

// The run in progress: contacts arrive through the message bus, which takes free functions.
struct Run {
  // Traces are referred to by index, not by pointer, because the vector grows while the balls are
  // being laid out.
  std::vector<BallTrace>* balls = nullptr;
  std::unordered_map<const BallView*, size_t> live;  // ball → its trace, while in the tower
  std::vector<int32_t> rowOf;                        // cylinder order → row
};
// OnHit uses this without a null check, so it must be set before the handler is registered and
// cleared only after it is unregistered.
Run* current = nullptr;

// Counts every contact, but a row only once per ball: three hits in row 0 and one in row 1 give
// contacts 4 and rowsTouched 2. Hits by balls no longer in live, or on orders without a row, are
// ignored.
void OnHit(const MsgArgs& objs) {
  const auto order = objs[0].As<int>();
  const auto it = current->live.find(objs[1].As<BallView*>());
  if (it == current->live.end() || order < 0 || static_cast<size_t>(order) >= current->rowOf.size()) return;
  BallTrace& trace = (*current->balls)[it->second];
  ++trace.contacts;
  std::vector<bool>& rows = trace.touched;
  const auto row = static_cast<size_t>(current->rowOf[static_cast<size_t>(order)]);
  if (!rows[row]) {
    rows[row] = true;
    ++trace.rowsTouched;
  }
}

// Only adds layers; a tower that is already deeper stays as it is.
void GrowTower(int32_t world, int32_t layers) {
  CylinderWorldInfo& info = CylinderWorldInfoMgr::Instance().GetCylinderWorldInfo(world);
  while (info.TrueLayerNum() < layers) info.AddCylineder();
}

// The timing state of one ball; flights[i] belongs to result.balls[i]. A negative enteredAt means
// the ball has not yet come below the tower's top.
struct Flight {
  BallView* ball = nullptr;
  float spawnAt = 0.0f;
  float enteredAt = -1.0f;
  float restingFor = 0.0f;
  bool done = false;
};

}  // namespace

// The reset comes first because it forgets the singletons, including the pool and the gear
// positions initialised at the end.
void PrepareDropProbe() {
  ResetProcessState();
  RegisterWorldComponents();
  RegisterTowerComponents();
  gf::RegisterPhysicsComponents();
  RegisterTowerModels();
  RegisterGearModels();
  ObjectPool::Instance().Init();
  GearPosMgr::Instance().Init();
}

// Moves one gear model from cell to cell and reads where its ball socket lands, falling back on
// the model's own position if there is no socket. Without the gear template the list is empty, and
// a run then ends at once with no balls.
std::vector<std::pair<CellIndex, glm::vec3>> BallDropPoints(int32_t worldType) {
  std::vector<std::pair<CellIndex, glm::vec3>> points;
  const gf::Template* gear = gf::TemplateLibrary::Get().Find("GearModule/Gear/Gear_01");
  if (gear == nullptr) return points;
  gf::GameObject* model = gear->Instantiate(nullptr);
  const gf::GameObject* socket = model->Find("Ball/SphereMask");
  const CellIndex start = GearPosMgr::CenterOfType(worldType);
  std::vector<CellIndex> cells;
  for (const auto& [cell, pos] : GearPosMgr::Instance().pos) {
    if (cell != start) cells.push_back(cell);
  }
  // A fixed order, by y and then x, decides both the drop times and the order of the traces.
  std::sort(cells.begin(), cells.end(), [](CellIndex a, CellIndex b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  for (CellIndex cell : cells) {
    model->transform().SetPosition(GearPosMgr::Instance().Index2Pos(cell));
    points.emplace_back(cell, socket != nullptr ? socket->transform().position()
                                                : model->transform().position());
  }
  gf::GameObject::Destroy(model);
  return points;
}

DropProbeResult RunDropProbe(const DropProbeCase& probe) {
  DropProbeResult result;
  result.probe = probe;
  const int32_t world = probe.worldType;
  GearWorldInfoMgr::Instance().SetCurWorldIndex(world);
  GrowTower(world, probe.layers);
  CylinderPosMgr::Instance().SetUp();
  CylinderViewMgr::Instance().SetUp();

  const TowerShape& shape = TowerShape::Of(world);
  for (int32_t row = 0; row < probe.layers; ++row) {
    result.wallHalfWidth = std::max(result.wallHalfWidth, shape.WallHalfWidth(row));
  }
  // The measured stretch reaches half a row gap beyond the first and last rows, so the time in the
  // tower covers whole layers.
  const float topY = TowerShape::RowY(0) + 0.5f * TowerShape::RowGap;
  const float bottomY = TowerShape::RowY(probe.layers - 1) - 0.5f * TowerShape::RowGap;

  Run run;
  run.balls = &result.balls;
  const int32_t cylinders = CylinderWorldInfoMgr::Instance().GetCylinderWorldInfo(world).HasCylineder();
  for (int32_t order = 0; order < cylinders; ++order) {
    const float y = CylinderPosMgr::Instance().GetPos(order).y;
    // Recovers the row from the cylinder's height; rounding absorbs small float errors. A cylinder
    // two gaps below FirstRowY is in row 2.
    run.rowOf.push_back(static_cast<int32_t>(std::lround((TowerShape::FirstRowY - y) / TowerShape::RowGap)));
  }
  std::vector<Flight> flights;
  for (const auto& [cell, point] : BallDropPoints(world)) {
    for (int32_t k = 0; k < probe.ballsPerCell; ++k) {
      // Alternates left and right, moving outwards: k = 0, 1, 2, 3, 4 gives 0, -1, 1, -2, 2, so
      // the fourth ball starts 0.06 to the left.
      const float side = k == 0 ? 0.0f : (k % 2 == 1 ? -1.0f : 1.0f) * static_cast<float>((k + 1) / 2);
      BallTrace trace;
      trace.cell = cell;
      trace.start = point + glm::vec3(side * kJitter, 0.0f, 0.0f);
      result.balls.push_back(trace);
      // Drops are staggered over all cells together: ball 0 falls at 0 s, ball 10 at 0.5 s.
      flights.push_back({nullptr, kSpawnGap * static_cast<float>(flights.size())});
    }
  }
  for (BallTrace& trace : result.balls) trace.touched.assign(static_cast<size_t>(probe.layers), false);
  current = &run;
  const auto hit = BroadcastCallBack::Of<&OnHit>();
  Send::RegisterMsg(SendType::CyliderBeBallCollision, hit);

  // Counted from the ball's own drop, not from the start of the run; 3 layers allow 16 s.
  const float timeout = kTimeoutBase + kTimeoutPerLayer * static_cast<float>(probe.layers);
  size_t finished = 0;
  float t = 0.0f;
  while (finished < flights.size()) {
    for (size_t i = 0; i < flights.size(); ++i) {
      Flight& f = flights[i];
      if (f.ball == nullptr && !f.done && t >= f.spawnAt) {
        f.ball = BallViewMgr::Instance().AddBall(result.balls[i].start, 1);
        run.live[f.ball] = i;
      }
    }
    // One fixed step per pass, in the same order as TowerViewTest::Frame, so a kept path has one
    // point per physics step.
    gf::time::BeginFrame(kStep);
    gf::PhysicsWorld::Get().Simulate(kStep);
    BallViewMgr::Instance().Update();
    gf::Scene::Get().Update(kStep);
    t += kStep;
    for (size_t i = 0; i < flights.size(); ++i) {
      Flight& f = flights[i];
      if (f.ball == nullptr || f.done) continue;
      BallTrace& trace = result.balls[i];
      // A ball without a transform is placed below the bottom and so counts as having left.
      const glm::vec3 p = f.ball->trans() != nullptr ? f.ball->trans()->position() : glm::vec3(0.0f, bottomY - 1.0f, 0.0f);
      if (probe.keepPaths) trace.path.emplace_back(p.x, p.y);
      if (f.enteredAt < 0.0f && p.y < topY) f.enteredAt = t;
      const gf::Rigidbody* body = f.ball->GetRigidbody();
      const float speed = body != nullptr ? glm::length(body->velocity()) : 0.0f;
      // One step at or above the crawl speed restarts the spell; longestRest keeps the longest.
      f.restingFor = speed < kCrawl ? f.restingFor + kStep : 0.0f;
      trace.longestRest = std::max(trace.longestRest, f.restingFor);
      const bool out = p.y < bottomY;
      if (out || t - f.spawnAt > timeout) {
        trace.leftTower = out;
        trace.timeInTower = f.enteredAt >= 0.0f ? t - f.enteredAt : 0.0f;
        // The ball pointer stays set after removal, so done is what keeps later passes from using
        // it.
        f.done = true;
        run.live.erase(f.ball);
        BallViewMgr::Instance().RemoveBall(f.ball);
        ++finished;
      }
    }
  }
  Send::UnregisterMsg(SendType::CyliderBeBallCollision, hit);
  current = nullptr;
  BallViewMgr::Instance().ClearAllBall();
  CylinderViewMgr::Instance().SetOff();
  return result;
}

// Averages within a cell before taking the least: over 3 layers, a cell whose balls touch 3, 2 and
// 1 rows scores 6 / 3 / 3 = 0.67, where MinBallRowsFraction gives 0.33.
float DropProbeResult::MinRowsFraction() const {
  std::map<CellIndex, std::pair<double, int>> perCell;  // rows touched, balls
  for (const BallTrace& b : balls) {
    auto& [rows, count] = perCell[b.cell];
    rows += b.rowsTouched;
    ++count;
  }
  // With no balls the result is 0, so an empty run does not look like a perfect one.
  float least = perCell.empty() ? 0.0f : 1.0f;
  for (const auto& [cell, sum] : perCell) {
    least = std::min(least, static_cast<float>(sum.first / sum.second / probe.layers));
  }
  return least;
}

float DropProbeResult::MinBallRowsFraction() const {
  float least = balls.empty() ? 0.0f : 1.0f;
  for (const BallTrace& b : balls) {
    least = std::min(least, static_cast<float>(b.rowsTouched) / static_cast<float>(probe.layers));
  }
  return least;
}

float DropProbeResult::MeanContactsPerRow() const {
  if (balls.empty()) return 0.0f;
  double contacts = 0.0;
  for (const BallTrace& b : balls) contacts += b.contacts;
  return static_cast<float>(contacts / static_cast<double>(balls.size()) / probe.layers);
}

float DropProbeResult::MaxRest() const {
  float most = 0.0f;
  for (const BallTrace& b : balls) most = std::max(most, b.longestRest);
  return most;
}

float DropProbeResult::MedianTimePerLayer() const {
  if (balls.empty()) return 0.0f;
  std::vector<float> times;
  for (const BallTrace& b : balls) {
    times.push_back(b.leftTower ? b.timeInTower / static_cast<float>(probe.layers)
                                : std::numeric_limits<float>::infinity());
  }
  // With an even count this picks the upper of the two middle values, so the median is infinite
  // once half the balls are stuck.
  std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
  return times[times.size() / 2];
}

int32_t DropProbeResult::Stuck() const {
  return static_cast<int32_t>(std::count_if(balls.begin(), balls.end(), [](const BallTrace& b) { return !b.leftTower; }));
}
