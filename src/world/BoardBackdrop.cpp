/*
 * Sets the camera's two-colour background and assembles the scenery of one world type from shared
 * meshes. BuildHall hangs a "Hall" node under the given root, fills it with turning gears, then
 * adds the one structure the look's kind selects. Each builder mirrors its pieces over x = 0 and
 * repeats them downward from kTop until kBottom. Gears stand at kHallZ and structures about one
 * unit further back, so the gears pass in front.
 */
#include "world/BoardBackdrop.h"

#include "animation/RotateProxy.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/ModelKit.h"

#include <fmt/format.h>

#include <array>

using namespace gf::model_kit;

namespace {

// Far behind the machine; the columns of scenery stand beyond the cabinet's pillars.
constexpr float kHallZ = 9.0f;
constexpr float kTop = 18.0f;
// Two units below the cabinet in SceneModels.cpp, which ends at -70; keep it lower, or the cabinet
// outruns its scenery.
constexpr float kBottom = -72.0f;
constexpr float kBay = 12.0f;  // one repeat of the scenery down the hall
constexpr glm::vec3 kFaceCamera{-90.0f, 0.0f, 0.0f};

// Scale times speed stays near 30 (5 × 6, 3.2 × 9.4, 2.2 × 13.6), so the rims move equally fast;
// change both together.
struct BigGear {
  float x, y, scale, speed;  // speed: degrees a second, signs alternate so neighbours mesh
};
// One bay's gears on the right; the left side mirrors them, half a bay lower.
constexpr std::array<BigGear, 3> kBayGears{{
    {10.5f, 0.0f, 5.0f, 6.0f}, {17.5f, -4.5f, 3.2f, -9.4f}, {9.0f, -8.0f, 2.2f, -13.6f}}};

void AddGears(const HallLook& look, gf::Transform* hall) {
  gf::GearShape shape;
  shape.teeth = 12;
  shape.spokes = 5;
  shape.rimWidth = 0.1f;
  shape.bevel = 0.03f;
  shape.back = false;
  const auto mesh = gf::GearMesh(shape);
  const auto paint = Paint(fmt::format("Hall{0}Gear", look.name), {look.gear, 0.5f, 0.45f});
  int k = 0;
  // Bays start at 12, 0 ... -60, seven a side, because -72 fails the strict test.
  for (float bay = kTop - 6.0f; bay > kBottom; bay -= kBay) {
    for (float side : {-1.0f, 1.0f}) {
      for (const BigGear& g : kBayGears) {
        const float y = bay + g.y - (side < 0.0f ? 0.5f * kBay : 0.0f);
        gf::GameObject* spin = Node(fmt::format("gear{0}", k++), hall, {side * g.x, y, kHallZ});
        spin->transform().SetLocalScale(glm::vec3(g.scale));
        spin->AddComponent<RotateProxy>()->speed = {0.0f, 0.0f, side * g.speed};
        // The fixed tilt sits on this child, leaving the parent free to spin about z alone.
        Shape("wheel", &spin->transform(), mesh, paint, glm::vec3(0.0f), kFaceCamera);
      }
    }
  }
}

// Columns with cross braces, the height of the hall.
void AddGirders(const std::shared_ptr<gf::Material>& paint, gf::Transform* hall) {
  const auto column = gf::BoxMesh({{0.6f, kTop - kBottom, 0.6f}});
  const auto brace = gf::BoxMesh({{0.25f, 0.25f, 0.2f}});
  const auto beam = gf::BoxMesh({{0.3f, 0.3f, 0.4f}});
  for (float side : {-1.0f, 1.0f}) {
    for (float x : {7.2f, 14.0f, 24.0f}) {
      // Centred at y = -27, the 90-unit column runs exactly from kTop to kBottom.
      Shape("column", hall, column, paint, {side * x, 0.5f * (kTop + kBottom), kHallZ + 1.0f});
    }
    for (float y = kTop - 3.0f; y > kBottom; y -= 4.0f) {
      gf::GameObject* b = Shape("brace", hall, beam, paint, {side * 10.6f, y, kHallZ + 1.0f}, {0, 0, 45});
      // Scale acts before the 45-degree turn, so it stretches the beam along its own length: 0.3 ×
      // 22 = 6.6.
      b->transform().SetLocalScale({1.0f, 22.0f, 1.0f});
      // 0.25 × 27 = 6.75 wide around x = 10.6, so its ends sink into the columns at 7.2 and 14.
      Shape("rung", hall, brace, paint, {side * 10.6f, y - 2.0f, kHallZ + 1.0f})
          ->transform()
          .SetLocalScale({27.0f, 1.0f, 1.0f});
    }
  }
}

// Pipes along the hall with flanges, and risers between them.
void AddPipes(const std::shared_ptr<gf::Material>& paint, gf::Transform* hall) {
  const auto riser = gf::CylinderMesh({0.45f, kTop - kBottom, 20});
  const auto run = gf::CylinderMesh({0.35f, 30.0f, 20});
  const auto flange = gf::CylinderMesh({0.6f, 0.25f, 20});
  for (float side : {-1.0f, 1.0f}) {
    for (float x : {7.4f, 12.5f, 21.0f}) {
      Shape("riser", hall, riser, paint, {side * x, 0.5f * (kTop + kBottom), kHallZ + 1.0f});
      for (float y = kTop - 4.0f; y > kBottom; y -= 5.0f) {
        Shape("flange", hall, flange, paint, {side * x, y, kHallZ + 1.0f});
      }
    }
    for (float y = kTop - 6.5f; y > kBottom; y -= 9.0f) {
      // Turned 90 degrees to lie along x, the 30-unit pipe spans 6 to 36 and crosses behind all
      // three risers.
      Shape("run", hall, run, paint, {side * 21.0f, y, kHallZ + 1.2f}, {0, 0, 90});
    }
  }
}

// Tall window frames with a cross bar, lit from behind by the gradient.
void AddWindows(const std::shared_ptr<gf::Material>& paint, gf::Transform* hall) {
  const auto frame = gf::RimMesh({{6.0f, 9.0f}, 3.0f, 0.45f, 2.6f, 10, 0.4f, 0.2f, 0.1f, false});
  const auto bar = gf::BoxMesh({{0.25f, 8.2f, 0.3f}});
  for (float side : {-1.0f, 1.0f}) {
    // Frames are 9 high, so a step of 11 leaves gaps of 2.
    for (float y = kTop - 5.0f; y > kBottom; y -= 11.0f) {
      for (float x : {9.5f, 17.0f}) {
        Shape("window", hall, frame, paint, {side * x, y, kHallZ + 1.0f});
        Shape("bar", hall, bar, paint, {side * x, y - 0.3f, kHallZ + 0.9f});
      }
    }
  }
}

}  // namespace

void PaintBoardBackground(gf::Camera& camera) {
  camera.SetBackground({0.42f, 0.56f, 0.80f, 1.0f}, {0.20f, 0.25f, 0.42f, 1.0f});
}

void BuildHall(const HallLook& look, gf::Transform* root) {
  gf::GameObject* hall = Node("Hall", root);
  AddGears(look, &hall->transform());
  const auto paint = Paint(fmt::format("Hall{0}Structure", look.name), {look.structure, 0.3f, 0.4f});
  switch (look.kind) {
    case HallStructure::Girders: AddGirders(paint, &hall->transform()); break;
    case HallStructure::Pipes: AddPipes(paint, &hall->transform()); break;
    case HallStructure::Windows: AddWindows(paint, &hall->transform()); break;
  }
}
