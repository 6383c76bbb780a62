/*
 * Turns a target's words into the screen point that scripted input aims at. Registration ties each
 * target name to a small function that checks the word count, reads the numbers and calls the
 * matching finder. The finders project a board position through the main camera, or for the buy
 * button take the middle of its screen rectangle, and give nothing when there is no camera or no
 * such target.
 */
#include "app/ScriptTargets.h"

#include "gears/GearPosMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/TargetResolvers.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderViewMgr.h"
#include "world/SceneMgr.h"
#include "world/SceneRectClickProxy.h"

#include <charconv>
#include <span>
#include <string>

namespace {

int32_t WholeNumber(const std::string& word) {
  int32_t value = 0;
  // Text that doesn't begin with a number, or one too big for 32 bits, leaves the value at 0.
  std::from_chars(word.data(), word.data() + word.size(), value);  // the script checked it
  return value;
}

}  // namespace

std::optional<glm::vec2> CellScreenPoint(CellIndex cell) {
  const gf::Camera* camera = gf::Camera::Main();
  const GearPosMgr& board = GearPosMgr::Instance();
  // The layout is asked before the position is looked up, so a cell it doesn't hold gives nothing.
  if (camera == nullptr || !board.pos.contains(cell)) return std::nullopt;
  glm::vec3 world = board.Index2Pos(cell);
  world.z = 0.0f;  // the board input meets the pointer ray with the board plane, not the models
  return glm::vec2(camera->WorldToScreenPoint(world));
}

std::optional<glm::vec2> CylinderScreenPoint(int32_t order) {
  const gf::Camera* camera = gf::Camera::Main();
  const CylinderViewMgr& tower = CylinderViewMgr::Instance();
  std::optional<glm::vec2> point;
  if (camera == nullptr || order < 0) return point;
  // With 3 cylinders owned, orders 0 to 2 are cylinders, 3 is the buy button while it is active,
  // and 4 gives nothing.
  if (order < tower.HasNum()) {
    glm::vec3 world = CylinderPosMgr::Instance().GetPos(order);
    world.z = 0.0f;  // as for cells: the pointer is read in the board plane
    point = glm::vec2(camera->WorldToScreenPoint(world));
  } else if (order == tower.HasNum() && tower.button != nullptr &&
             tower.button->gameObject().activeInHierarchy()) {
    const auto* rect = tower.button->gameObject().GetComponent<gf::RectTransform>();
    const auto screen = rect != nullptr ? rect->ScreenRect() : std::nullopt;
    if (screen) point = screen->center();
  }
  const glm::vec2 size(gf::app::ScreenSize());
  // The far edges are outside: at 540 wide, x = 539.5 passes and 540 doesn't.
  if (point && (point->x < 0.0f || point->y < 0.0f || point->x >= size.x || point->y >= size.y)) {
    point.reset();  // off screen: a tap there would miss
  }
  return point;
}

std::optional<glm::vec2> LockScreenPoint(int32_t n) {
  const gf::Camera* camera = gf::Camera::Main();
  const auto& locks = SceneMgr::Instance().unlockAreaCtr.UnlockGameobh;
  // Locks are numbered from 1, so lock 1 is entry 0; the range test has to come before the
  // indexing.
  if (camera == nullptr || n < 1 || n > int32_t(locks.size())) return std::nullopt;
  const UnlockArea& lock = locks[size_t(n - 1)];
  if (!lock.gameObject->activeInHierarchy() || lock.sceneRectClickProxy == nullptr) {
    return std::nullopt;
  }
  return glm::vec2(camera->WorldToScreenPoint(lock.sceneRectClickProxy->GetCenter()));
}

void RegisterScriptTargets() {
  gf::script::SetTargetResolver(
      "cell", [](std::span<const std::string> args) -> std::optional<glm::vec2> {
        // Testing the word count first keeps the indexing below in range.
        if (args.size() != 2) return std::nullopt;
        return CellScreenPoint({WholeNumber(args[0]), WholeNumber(args[1])});
      });
  gf::script::SetTargetResolver(
      "cylinder", [](std::span<const std::string> args) -> std::optional<glm::vec2> {
        if (args.size() != 1) return std::nullopt;
        return CylinderScreenPoint(WholeNumber(args[0]));
      });
  gf::script::SetTargetResolver(
      "lock", [](std::span<const std::string> args) -> std::optional<glm::vec2> {
        if (args.size() != 1) return std::nullopt;
        return LockScreenPoint(WholeNumber(args[0]));
      });
}
