// The tower's foot: a catch tray where the balls end, on the cabinet's base, kept under the
// lowest layer shown as layers are bought. Drawn only: balls fall behind its face and leave
// the game below it, as they always did.
#include "tower/TowerModelBuilders.h"
#include "tower/TowerModelKit.h"
#include "tower/TowerShape.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace tower_kit;

namespace {

constexpr float kHalfWidth = 5.34f;  // between the cabinet's pillars
// In front of every ball (the nearest reach z −1.42) and of the rods' caps.
constexpr float kFaceZ = -1.75f;
constexpr float kLipHeight = 0.9f;
constexpr float kLipTop = -0.3f;  // below the layer's lower edge
// Deep enough to hide a ball until it leaves the game, and to fill the screen below the tower.
constexpr float kBaseHeight = 14.0f;
constexpr int kHeapBalls = 34;

const Finish kLipFinish{{0.20f, 0.24f, 0.34f, 1.0f}, 0.8f, 0.7f};
const Finish kBaseFinish{{0.13f, 0.16f, 0.24f, 1.0f}, 0.6f, 0.5f};
const Finish kTrimFinish{{1.0f, 0.76f, 0.24f, 1.0f}, 0.85f, 0.85f};
const Finish kHeapFinish{{1.0f, 1.0f, 1.0f, 1.0f}, 0.35f, 0.9f, 0.08f};
const Finish kPanelFinish{{0.25f, 0.30f, 0.43f, 1.0f}, 0.7f, 0.6f};
const Finish kRivetFinish{{0.80f, 0.84f, 0.92f, 1.0f}, 0.9f, 0.85f};
const Finish kVentFinish{{0.05f, 0.06f, 0.10f, 1.0f}, 0.2f, 0.3f};
constexpr int kPanelRows = 3;
constexpr float kPanelPitch = 1.6f;

// Keeps its object at the lower edge of the last shown layer.
class TowerFoot final : public gf::Component {
 public:
  explicit TowerFoot(std::vector<gf::GameObject*> layers) : layers_(std::move(layers)) {}

  void Update(float) override {
    const size_t before = shown_;
    while (shown_ + 1 < layers_.size() && layers_[shown_ + 1]->activeSelf()) ++shown_;
    while (shown_ > 0 && !layers_[shown_]->activeSelf()) --shown_;
    if (placed_ && shown_ == before) return;
    placed_ = true;
    const float y = TowerShape::RowY(int32_t(shown_)) - 0.5f * TowerShape::RowGap;
    transform().SetLocalPosition({0.0f, y, 0.0f});
  }

 private:
  std::vector<gf::GameObject*> layers_;
  size_t shown_ = 0;
  bool placed_ = false;
};

glm::vec4 HeapColor(int k) {
  // Level colours stand in for the balls that landed; a fixed scramble keeps neighbours apart.
  const float hue = std::fmod(float(k) * 0.381966f, 1.0f) * 6.0f;
  const auto channel = [hue](float shift) {
    const float d = std::fmod(hue + shift, 6.0f);
    return std::clamp(std::abs(d - 3.0f) - 1.0f, 0.0f, 1.0f);
  };
  return {0.25f + 0.75f * channel(0.0f), 0.25f + 0.75f * channel(4.0f), 0.25f + 0.75f * channel(2.0f), 1.0f};
}

// Balls heaped in the tray, their tops just over its lip.
void BuildHeap(gf::Transform* foot) {
  const auto lens = gf::SphereMesh({0.18f, 16, 6, true, 0.04f});
  const auto paint = Paint("TowerHeapBall", kHeapFinish);
  for (int k = 0; k < kHeapBalls; ++k) {
    const float across = float(k) / float(kHeapBalls - 1);
    const float x = (2.0f * across - 1.0f) * (kHalfWidth - 0.5f) + 0.12f * std::sin(float(k) * 2.7f);
    const float y = kLipTop - 0.12f + 0.1f * std::sin(float(k) * 1.9f) + 0.06f * float(k % 2);
    const float z = kFaceZ + 0.25f + 0.03f * float(k % 5);
    gf::GameObject* ball = Shape(fmt::format("heap{0}", k), foot, lens, paint, {x, y, z});
    ball->GetComponent<gf::MeshRenderer>()->SetColor(HeapColor(k));
  }
}

// Riveted, vented panels down the base's face, between its trims.
void BuildBasePanels(gf::Transform* foot, float top) {
  const glm::vec2 size{2.0f * kHalfWidth / 2.0f - 0.5f, kPanelPitch - 0.45f};
  const auto panel = gf::RoundedQuadMesh({size, 0.14f, 4, 0.12f, 0.045f});
  const auto vent = gf::RoundedQuadMesh({{size.x - 1.2f, 0.1f}, 0.05f, 3, 0.0f});
  const auto rivet = gf::CylinderMesh({0.06f, 0.06f, 10});
  const auto panelPaint = Paint("TowerFootPanel", kPanelFinish);
  const auto ventPaint = Paint("TowerFootVent", kVentFinish);
  const auto rivetPaint = Paint("TowerFootRivet", kRivetFinish);
  const float front = kFaceZ + 0.05f;
  for (int row = 0; row < kPanelRows; ++row) {
    const float y = top - kPanelPitch * (float(row) + 0.5f);
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * 0.5f * kHalfWidth;
      gf::GameObject* p = Shape(fmt::format("panel{0}{1}", row, side < 0.0f ? "L" : "R"), foot, panel, panelPaint,
                                {x, y, front});
      for (int v = -1; v <= 1; ++v) Shape("vent", &p->transform(), vent, ventPaint, {0.0f, 0.25f * float(v), -0.002f});
      for (const glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
        const glm::vec2 at = c * (0.5f * size - 0.2f);
        Shape("rivet", &p->transform(), rivet, rivetPaint, {at.x, at.y, -0.02f}, kFaceCamera);
      }
    }
  }
}

}  // namespace

gf::GameObject* BuildTowerFoot(gf::Transform* parent, std::vector<gf::GameObject*> layers) {
  gf::GameObject* foot = Node("Foot", parent);
  foot->AddComponent<TowerFoot>(std::move(layers));
  gf::Transform* tr = &foot->transform();
  const auto trim = Paint("TowerFootTrim", kTrimFinish);
  const auto strip = gf::BoxMesh({{2.0f * kHalfWidth, 0.07f, 0.06f}});
  BuildHeap(tr);
  Shape("lip", tr, gf::RoundedQuadMesh({{2.0f * kHalfWidth, kLipHeight}, 0.18f, 6, 0.5f, 0.08f}),
        Paint("TowerFootLip", kLipFinish), {0.0f, kLipTop - 0.5f * kLipHeight, kFaceZ});
  Shape("lipTrim", tr, strip, trim, {0.0f, kLipTop - 0.1f, kFaceZ - 0.03f});
  const float baseTop = kLipTop - kLipHeight;
  Shape("base", tr, gf::BoxMesh({{2.0f * kHalfWidth - 0.2f, kBaseHeight, 0.3f}}),
        Paint("TowerFootBase", kBaseFinish), {0.0f, baseTop - 0.5f * kBaseHeight, kFaceZ + 0.25f});
  for (int k = 1; k <= kPanelRows; ++k) {
    Shape(fmt::format("baseTrim{0}", k), tr, strip, trim, {0.0f, baseTop - kPanelPitch * float(k), kFaceZ + 0.07f});
  }
  BuildBasePanels(tr, baseTop);
  return foot;
}
