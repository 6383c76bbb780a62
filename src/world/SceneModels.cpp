#include "world/SceneModels.h"

#include "gears/GearPosMgr.h"
#include "gears/GearWorldInfo.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/ModelKit.h"
#include "platform/render/TextMesh.h"
#include "world/BoardBackdrop.h"
#include "world/SceneRectClickProxy.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

using namespace gf::model_kit;

namespace {

constexpr int kWorldTypes = 3;
constexpr float kCell = 1.4f;
// In front of the gear models and their captions, so a lock is never hidden; behind a lifted gear.
constexpr float kLockDepth = -2.0f;
// The board's frame: 7 x 7 cells around (0, 8.2) and a margin.
constexpr glm::vec2 kBoardCentre{0.0f, 8.2f};
constexpr float kBoardSize = 7.0f * kCell + 0.5f;
// Depths (toward the camera is −z): the plate's face just behind the sockets' floors, the
// tiles' faces and the frame's standing in front of it.
constexpr float kPlateFront = 0.02f;
constexpr float kFrameWidth = 0.45f;
constexpr float kFrameHeight = 0.32f;
constexpr float kTileSize = 1.36f;  // a groove between neighbours shows the plate
constexpr float kTileHeight = 0.14f;
constexpr float kSocketRadius = 0.26f;
constexpr float kTileBorder = 0.13f;
constexpr float kBadgeLean = 0.35f;  // how far a price badge leans off its lock's cell

// One look per world type: a cool foundry, a warm copper works, a green glasshouse.
struct Palette {
  const char* name;
  glm::vec4 plate;   // the board's base
  glm::vec4 rim;     // its frame and the tower's pillars
  glm::vec4 cell;    // an open cell's tile
  glm::vec4 inset;   // the floor of the socket sunk into it
  glm::vec4 accent;  // bolts and trims
  HallLook hall;     // the scenery behind the machine
};

// Deep plates and darker sockets, so the saturated gears stand out; metal frames catch the light.
const Palette kPalettes[kWorldTypes] = {
    {"Foundry", {0.15f, 0.19f, 0.31f, 1.0f}, {0.30f, 0.37f, 0.55f, 1.0f},
     {0.36f, 0.45f, 0.64f, 1.0f}, {0.23f, 0.29f, 0.45f, 1.0f}, {0.96f, 0.76f, 0.30f, 1.0f},
     {"Foundry", {0.25f, 0.32f, 0.50f, 1.0f}, {0.22f, 0.28f, 0.45f, 1.0f}, HallStructure::Girders}},
    {"Copper", {0.29f, 0.17f, 0.12f, 1.0f}, {0.78f, 0.46f, 0.28f, 1.0f},
     {0.52f, 0.33f, 0.24f, 1.0f}, {0.30f, 0.19f, 0.14f, 1.0f}, {0.88f, 0.90f, 0.94f, 1.0f},
     {"Copper", {0.46f, 0.30f, 0.24f, 1.0f}, {0.34f, 0.26f, 0.30f, 1.0f}, HallStructure::Pipes}},
    {"Glasshouse", {0.08f, 0.24f, 0.24f, 1.0f}, {0.18f, 0.50f, 0.46f, 1.0f},
     {0.26f, 0.50f, 0.46f, 1.0f}, {0.12f, 0.29f, 0.28f, 1.0f}, {0.98f, 0.86f, 0.42f, 1.0f},
     {"Glasshouse", {0.20f, 0.40f, 0.38f, 1.0f}, {0.20f, 0.34f, 0.38f, 1.0f}, HallStructure::Windows}},
};

std::shared_ptr<gf::Material> Tinted(const Palette& p, const char* part, const glm::vec4& color,
                                     float metallic = 0.2f, float smoothness = 0.45f) {
  return Paint(fmt::format("Scene{0}{1}", p.name, part), {color, metallic, smoothness});
}

std::shared_ptr<const gf::Mesh> Round(float size, float depth) {
  return gf::RoundedQuadMesh({{size, size}, size / 2.0f, 12, depth});
}

std::shared_ptr<const gf::Mesh> SlotMesh(float size) {
  return gf::RoundedQuadMesh({{size, size}, 0.2f, 6, 0.0f});
}

// The board: a base plate inside a raised, chamfered frame with a bolt at each corner.
void BuildBackdrop(const Palette& p, gf::Transform* root) {
  gf::GameObject* backdrop = Node("Backdrop", root);
  gf::Transform* tr = &backdrop->transform();
  const glm::vec3 centre(kBoardCentre, 0.0f);
  Shape("rim", tr, gf::RimMesh({{kBoardSize + 2.0f * kFrameWidth, kBoardSize + 2.0f * kFrameWidth},
                               0.75f, kFrameWidth, 0.35f, 8, kFrameHeight, 0.6f, 0.09f, false}),
        Tinted(p, "Rim", p.rim, 0.75f, 0.7f), centre + glm::vec3(0.0f, 0.0f, kPlateFront));
  Shape("plate", tr, gf::RoundedQuadMesh({{kBoardSize + 0.1f, kBoardSize + 0.1f}, 0.4f, 8, 0.3f}),
        Tinted(p, "Plate", p.plate, 0.3f, 0.5f), centre + glm::vec3(0.0f, 0.0f, kPlateFront));
  const float corner = kBoardSize / 2.0f + 0.5f * kFrameWidth;
  for (const glm::vec2 sign : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1),
                               glm::vec2(1, 1)}) {
    Shape("bolt", tr, gf::RoundedQuadMesh({{0.3f, 0.3f}, 0.15f, 8, 0.1f, 0.04f}),
          Tinted(p, "Bolt", p.accent, 0.9f, 0.8f),
          centre + glm::vec3(sign * corner, kPlateFront - kFrameHeight - 0.05f));
  }
  // The tower's cabinet: pillars down its sides and a back wall between them, with seams,
  // as deep as the tallest tower goes.
  constexpr float kTop = 3.2f;
  constexpr float kBottom = -70.0f;
  const auto pillar = gf::BoxMesh({{0.42f, kTop - kBottom, 0.4f}});
  for (const float x : {-5.55f, 5.55f}) {
    Shape("pillar", tr, pillar, Tinted(p, "Rim", p.rim, 0.75f, 0.7f),
          {x, (kTop + kBottom) / 2.0f, 0.9f});
  }
  Shape("back", tr, gf::BoxMesh({{11.1f, kTop - kBottom, 0.1f}}),
        Tinted(p, "CabinetBack", glm::mix(p.plate, p.cell, 0.2f), 0.3f, 0.4f),
        {0.0f, (kTop + kBottom) / 2.0f, 1.5f});
  const auto seam = gf::BoxMesh({{11.1f, 0.06f, 0.06f}});
  for (float y = kTop - 2.5f; y > kBottom; y -= 6.0f) {
    Shape("seam", tr, seam, Tinted(p, "Seam", p.rim, 0.75f, 0.7f), {0.0f, y, 1.42f});
  }
}

// An open cell: a tile with a socket sunk into it, whose floor lies at the board's plane.
void BuildCell(const Palette& p, gf::Transform* group, CellIndex cell, glm::vec3 centre) {
  gf::GameObject* socket = Shape(fmt::format("Cell_{0}_{1}", cell.x, cell.y), group,
                                 gf::RimMesh({{kTileSize, kTileSize}, 0.14f, kTileBorder,
                                              kSocketRadius, 6, kTileHeight, 0.0f, 0.035f, false}),
                                 Tinted(p, "Cell", p.cell, 0.45f, 0.6f));
  socket->transform().SetPosition({centre.x, centre.y, 0.0f});
  const float floor = kTileSize - 2.0f * kTileBorder;
  Shape("inset", &socket->transform(), gf::RoundedQuadMesh({{floor, floor}, kSocketRadius, 6, 0.0f}),
        Tinted(p, "CellInset", p.inset, 0.1f, 0.35f), {0.0f, 0.0f, -0.004f});
}

// The start gear's seat: a round chamfered boss level with the tiles, ringed in the accent.
void BuildStartPlate(const Palette& p, gf::Transform* root, glm::vec3 centre) {
  gf::GameObject* plate = Shape("StartPlate", root, gf::RoundedQuadMesh({{1.3f, 1.3f}, 0.65f, 12, 0.2f, 0.05f}),
                                Tinted(p, "StartPlate", p.rim, 0.75f, 0.7f));
  plate->transform().SetPosition({centre.x, centre.y, -kTileHeight});
  Shape("ring", &plate->transform(), gf::DiscMesh({0.6f, 0.5f, 48}),
        Tinted(p, "Bolt", p.accent, 0.9f, 0.8f), {0.0f, 0.0f, -0.01f});
}

// The price badge: a black pill in a gold rim, with a coin and the price ("txtNum"). Unlit
// black keeps the red of a price out of reach above 4.5:1.
void BuildBadge(gf::Transform* lock, float shift) {
  gf::GameObject* money = Node("Money", lock, {shift, 0.0f, 0.0f});
  gf::Transform* tr = &money->transform();
  Shape("rim", tr, gf::RoundedQuadMesh({{2.1f, 0.72f}, 0.36f, 8, 0.08f}),
        Paint("SceneBadgeRim", {{0.96f, 0.76f, 0.30f, 1.0f}, 0.8f, 0.7f}), {0.0f, 0.0f, 0.01f});
  Shape("bg", tr, gf::RoundedQuadMesh({{2.0f, 0.62f}, 0.31f, 8, 0.08f}),
        Paint("SceneBadge", {{0.0f, 0.0f, 0.0f, 1.0f}}, true));
  Shape("coin", tr, Round(0.44f, 0.06f), Paint("SceneBadgeCoin", {{1.0f, 0.78f, 0.22f, 1.0f}}),
        {-0.69f, 0.0f, -0.05f});
  Shape("coinFace", tr, Round(0.3f, 0.0f), Paint("SceneBadgeCoinFace", {{1.0f, 0.9f, 0.5f, 1.0f}}),
        {-0.69f, 0.0f, -0.12f});
  gf::GameObject* label = Node("txtNum", tr, {0.2f, 0.0f, -0.1f});
  auto* text = label->AddComponent<gf::TextMesh>("0");
  text->SetFontSize(0.33f);
}

// The padlock of an area that is not the next one to buy.
void BuildPadlock(const Palette& p, gf::Transform* lock) {
  gf::GameObject* padlock = Node("iconLock", lock);
  padlock->transform().SetLocalScale(glm::vec3(1.35f));
  gf::Transform* tr = &padlock->transform();
  const auto steel = Paint("SceneShackle", {{0.80f, 0.83f, 0.88f, 1.0f}, 0.9f, 0.85f});
  Shape("shackleL", tr, gf::BoxMesh({{0.09f, 0.34f, 0.09f}}), steel, {-0.17f, 0.3f, 0.0f});
  Shape("shackleR", tr, gf::BoxMesh({{0.09f, 0.34f, 0.09f}}), steel, {0.17f, 0.3f, 0.0f});
  Shape("shackleTop", tr, gf::BoxMesh({{0.43f, 0.09f, 0.09f}}), steel, {0.0f, 0.45f, 0.0f});
  Shape("body", tr, gf::RoundedQuadMesh({{0.66f, 0.52f}, 0.1f, 6, 0.16f}),
        Tinted(p, "Padlock", p.accent, 0.85f, 0.8f), {0.0f, 0.0f, -0.05f});
  Shape("keyhole", tr, Round(0.13f, 0.0f), Paint("SceneKeyhole", {{0.08f, 0.08f, 0.12f, 1.0f}}),
        {0.0f, 0.03f, -0.07f});
}

void BuildLock(const Palette& p, gf::Transform* lockRoot, int32_t n, glm::vec3 centre, float badgeShift) {
  gf::GameObject* lock = Node(fmt::format("Area_0{0}", n), lockRoot);
  lock->transform().SetPosition({centre.x, centre.y, kLockDepth});
  auto* tapArea = lock->AddComponent<SceneRectClickProxy>();
  tapArea->Rect = {kCell, kCell, 0.0f};
  BuildBadge(&lock->transform(), badgeShift);
  BuildPadlock(p, &lock->transform());
}

// The lock of an area stands on the area's cell nearest to the area's middle.
CellIndex LockCell(const std::vector<CellIndex>& cells, const std::map<CellIndex, glm::vec3>& centres) {
  glm::vec3 middle(0.0f);
  for (const CellIndex& c : cells) middle += centres.at(c);
  middle /= float(cells.size());
  CellIndex best = cells.front();
  float bestDistance = std::numeric_limits<float>::max();
  for (const CellIndex& c : cells) {
    const float d = glm::distance(centres.at(c), middle);
    if (d < bestDistance - 1e-4f) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

// The badge is wider than a cell. While area n waits, the cells of areas before it are open and
// may hold gears: the badge leans over the side that is still closed (and holds no other lock),
// so it covers no gear there.
float BadgeShift(CellIndex lock, int32_t n, const std::map<CellIndex, int32_t>& areaOf,
                 const std::vector<CellIndex>& locks) {
  const auto closed = [&](CellIndex c) {
    if (std::find(locks.begin(), locks.end(), c) != locks.end()) return false;
    const auto it = areaOf.find(c);
    return it == areaOf.end() || it->second >= n;
  };
  const bool left = closed({lock.x - 1, lock.y});
  const bool right = closed({lock.x + 1, lock.y});
  if (left == right) return 0.0f;
  return right ? kBadgeLean : -kBadgeLean;
}

gf::GameObject* BuildScene(int type, gf::Transform* parent) {
  const Palette& p = kPalettes[type];
  gf::GameObject* root = Node(fmt::format("Scene_{0:02}", type + 1), parent);
  BuildBackdrop(p, &root->transform());
  BuildHall(p.hall, &root->transform());

  GearPosMgr& board = GearPosMgr::Instance();
  const CellIndex start = GearPosMgr::CenterOfType(type);
  gf::GameObject* gears = Node("Gears", &root->transform());
  std::map<int32_t, gf::GameObject*> rows;
  std::map<int32_t, std::vector<CellIndex>> areas;
  std::map<CellIndex, int32_t> areaOf;
  // Sorted, so every run builds the same model in the same order.
  std::map<CellIndex, glm::vec3> cells(board.pos.begin(), board.pos.end());
  for (const auto& [cell, centre] : cells) {
    if (cell == start) {
      BuildStartPlate(p, &root->transform(), centre);
      continue;
    }
    gf::GameObject*& row = rows[cell.y];
    if (row == nullptr) row = Node(fmt::format("Row_{0}", cell.y), &gears->transform());
    BuildCell(p, &row->transform(), cell, centre);
    // A faint socket on the plate keeps the board's shape readable while the cell is closed.
    Shape("slot", &root->Find("Backdrop")->transform(), SlotMesh(1.22f),
          Tinted(p, "Slot", glm::mix(p.plate, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), 0.25f)),
          {centre.x, centre.y, 0.01f});
    const int32_t area = board.GetAreaIndex(cell, type);
    areas[area].push_back(cell);
    areaOf[cell] = area;
  }
  areaOf[start] = 0;

  std::vector<CellIndex> locks;
  for (int32_t n = 1; n <= GearWorldInfo::MaxArea; ++n) {
    const auto it = areas.find(n);
    if (it != areas.end()) locks.push_back(LockCell(it->second, cells));
  }
  gf::GameObject* lockRoot = Node("Lock", &root->transform());
  for (int32_t n = 1; n <= GearWorldInfo::MaxArea; ++n) {
    const auto it = areas.find(n);
    if (it == areas.end()) {
      BuildLock(p, &lockRoot->transform(), n, glm::vec3(kBoardCentre, 0.0f), 0.0f);
      continue;
    }
    const CellIndex lock = LockCell(it->second, cells);
    BuildLock(p, &lockRoot->transform(), n, cells.at(lock), BadgeShift(lock, n, areaOf, locks));
  }
  return root;
}

}  // namespace

void RegisterSceneModels() {
  for (int type = 0; type < kWorldTypes; ++type) {
    gf::TemplateLibrary::Get().RegisterFactory(
        fmt::format("SceneModule/Scene_{0:02}", type + 1),
        [type](gf::Transform* parent) { return BuildScene(type, parent); });
  }
}
