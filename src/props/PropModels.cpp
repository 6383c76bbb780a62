/*
 * Builds the node trees of the prop models, the cooldown ring, the balloon and the burst effects
 * in code, and registers each builder with the template library under a path. A prop builder
 * starts from the shared medallion and adds an icon or a moving part, with a PropAnimator and a
 * counter where the type needs them. An effect builder hangs its pieces under a "front" node that
 * holds them toward the camera, and captures them for restarting once they are all attached. Node
 * names serve as lookup paths for other code, so renaming a node or moving it to another parent
 * changes how it is found.
 */
#include "props/PropModels.h"

#include "animation/PhysicalMoveProxy.h"
#include "animation/RotateProxy.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "props/FxPulse.h"
#include "props/PropAnimator.h"
#include "animation/ViewDistribute.h"
#include "rendering/DebrisBurst.h"
#include "tower/BurstRestart.h"
#include "tower/TowerModelKit.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <string>

namespace {

using namespace tower_kit;

// A prop stands 0.7 in front of its rod, whose front cap is 0.8 further toward the camera:
// the face goes just in front of the cap so the rod never hides it.
constexpr float kFace = -0.86f;
// The other sizes of the medallion derive from this: the rim runs from 0.28 to 0.335 and the halo
// reaches 0.405, so the glow shows past the rim.
constexpr float kRadius = 0.3f;

// What a builder has to know about one prop. The type also yields the model name and the icon, so
// the colour is the one thing that must be stored beside it.
struct Look {
  PropType type;
  glm::vec4 color;  // the medallion's colour
};

// RegisterPropModels loops over these rows, so a type without a row gets no model path at all.
constexpr std::array<Look, 8> kLooks{{
    {PropType::Teleport, {0.45f, 0.30f, 0.95f, 1.0f}},
    {PropType::X5Income, {1.00f, 0.62f, 0.10f, 1.0f}},
    {PropType::Split, {0.15f, 0.72f, 0.45f, 1.0f}},
    {PropType::GarbageCan, {0.42f, 0.50f, 0.58f, 1.0f}},
    {PropType::Rainbow, {0.95f, 0.35f, 0.65f, 1.0f}},
    {PropType::GoldenEggs, {0.95f, 0.70f, 0.15f, 1.0f}},
    {PropType::Balloon, {0.95f, 0.30f, 0.42f, 1.0f}},
    {PropType::NewGear, {0.20f, 0.55f, 0.95f, 1.0f}},
}};

// The same for every prop, so its paint is named plain "PropRim", while the halo and disc paints
// carry the prop's name because their colours differ.
const Finish kRim{{1.0f, 0.86f, 0.35f, 1.0f}, 0.85f, 0.85f, 0.3f};

// A sprite on a small world-space canvas facing the camera, size in world units.
gf::GameObject* Icon(const std::string& name, gf::Transform* parent, std::string_view sprite,
                     float size, glm::vec3 at) {
  gf::GameObject* holder = Node(name, parent, at);
  auto* canvas = holder->AddComponent<gf::Canvas>();
  canvas->SetRenderMode(gf::CanvasRenderMode::WorldSpace);
  // The canvas is 100 units wide and is scaled by size / 100, so a size of 0.46 gives a scale of
  // 0.0046 and an icon 0.46 wide.
  canvas->SetWorldSize({100.0f, 100.0f});
  canvas->SetWorldScale(size / 100.0f);
  gf::GameObject* image = Node("img", &holder->transform());
  // The image fills the whole canvas, which leaves the canvas scale as the one control of the
  // icon's size.
  image->AddComponent<gf::RectTransform>()->Stretch();
  auto* picture = image->AddComponent<gf::Image>();
  picture->SetSprite(sprite);
  picture->SetPreserveAspect(true);
  // The icon is only a picture, so it must not take pointer hits meant for what lies behind it.
  picture->SetRaycastTarget(false);
  return holder;
}

// The text "0/0" stands until a real count is set. The parent differs by prop: the bin and the egg
// hang the counter on their root, the gear on its "GearItem" node, so the path to it differs as
// well.
gf::TextMesh* Counter(gf::Transform* parent, glm::vec3 at) {
  gf::GameObject* label = Node("txtNum", parent, at);
  auto* text = label->AddComponent<gf::TextMesh>("0/0");
  text->SetFontSize(0.2f);
  text->SetBold(true);
  text->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  text->SetAlign(gf::TextAlign::Center);
  return text;
}

// The medallion every prop stands on: a coloured disc in a gold rim, softly glowing.
void Medallion(gf::Transform* root, const Look& look, const std::string& name) {
  // Smaller z is nearer the camera. The halo lies at -0.82, the disc is centred at -0.84 and the
  // rim lies at -0.875, so the halo stays behind and the rim is drawn over the disc's edge. Keep
  // this order when changing an offset.
  Shape("halo", root, gf::DiscMesh({kRadius * 1.35f, 0.0f, 40}),
        Paint("PropHalo_" + name, {{look.color.r, look.color.g, look.color.b, 0.28f}}, true),
        {0.0f, 0.0f, kFace + 0.04f}, kFaceCamera);
  Shape("disc", root, gf::CylinderMesh({kRadius, 0.06f, 40}),
        Paint("PropDisc_" + name, {look.color, 0.3f, 0.7f, 0.35f}), {0.0f, 0.0f, kFace + 0.02f}, kAlongZ);
  Shape("rim", root, gf::DiscMesh({kRadius + 0.035f, kRadius - 0.02f, 40}), Paint("PropRim", kRim),
        {0.0f, 0.0f, kFace - 0.015f}, kFaceCamera);
}

// The root takes its name from the same call that ends the registration path, so the two cannot
// drift apart.
gf::GameObject* PropRoot(const Look& look, gf::Transform* parent) {
  const std::string name{ViewDistribute::PropModelName(look.type)};
  gf::GameObject* root = Node(name, parent);
  Medallion(&root->transform(), look, name);
  return root;
}

// The enumerator's name is the sprite's name: Split gives "icons/prop/Split". Renaming an
// enumerator therefore also needs the sprite renamed.
std::string IconName(PropType type) { return fmt::format("icons/prop/{0}", gf::EnumName(type)); }

// The builder for props without moving parts or a counter. The icon sits at z -0.90, just ahead of
// the rim at -0.875.
gf::GameObject* BuildPlainProp(const Look& look, gf::Transform* parent) {
  gf::GameObject* root = PropRoot(look, parent);
  gf::GameObject* face = Icon("icon", &root->transform(), IconName(look.type), 0.46f, {0.0f, 0.0f, kFace - 0.04f});
  // The spin is put on the icon's holder and not on the root, so the medallion behind it stays
  // still.
  if (look.type == PropType::Teleport) face->AddComponent<RotateProxy>()->speed = {0.0f, 0.0f, -120.0f};
  return root;
}

// The icon hangs on its own "trashbin" node, which carries the animator, so an animation moves the
// bin while the medallion and the counter under the root keep still.
gf::GameObject* BuildTrashbin(const Look& look, gf::Transform* parent) {
  gf::GameObject* root = PropRoot(look, parent);
  gf::GameObject* bin = Node("trashbin", &root->transform(), {0.0f, 0.04f, kFace - 0.04f});
  bin->AddComponent<PropAnimator>();
  Icon("icon", &bin->transform(), IconName(look.type), 0.4f, glm::vec3(0.0f));
  Counter(&root->transform(), {0.0f, -0.3f, kFace - 0.08f});
  return root;
}

// The golden egg's shell: eight gold shards around a bright core; the shards are the pieces the
// burst throws.
gf::GameObject* BuildGoldEgg(const Look& look, gf::Transform* parent) {
  gf::GameObject* root = PropRoot(look, parent);
  gf::GameObject* shell = Node("eggBreak", &root->transform(), {0.0f, 0.03f, kFace - 0.1f});
  // The burst collects the direct children of this node when it first needs them, not when it is
  // added, so the shards may be attached afterwards. The core is a direct child too and is thrown
  // with them; the counter hangs on the root and stays behind.
  auto* burst = shell->AddComponent<DebrisBurst>();
  burst->burstForce = 3.0f;
  burst->initialUpwardForce = 1.5f;
  shell->AddComponent<PropAnimator>();
  const auto gold = Paint("EggGold", {{1.0f, 0.82f, 0.2f, 1.0f}, 0.9f, 0.9f, 0.35f});
  const auto pale = Paint("EggPale", {{1.0f, 0.94f, 0.6f, 1.0f}, 0.8f, 0.9f, 0.45f});
  constexpr int kShards = 8;
  for (int k = 0; k < kShards; ++k) {
    // The angle starts at the top and runs clockwise: k = 2 gives 90 degrees and the place (0.13,
    // 0). Turning the box by the negative angle keeps the same side of each shard facing outward
    // around the oval.
    const float a = glm::two_pi<float>() * static_cast<float>(k) / kShards;
    const glm::vec3 at{0.13f * std::sin(a), 0.17f * std::cos(a), 0.0f};
    Shape(fmt::format("shard{0}", k), &shell->transform(), gf::BoxMesh({{0.13f, 0.12f, 0.05f}}),
          k % 2 == 0 ? gold : pale, at, {0.0f, 0.0f, -glm::degrees(a)});
  }
  gf::GameObject* core = Shape("core", &shell->transform(), gf::SphereMesh({0.12f, 20, 12}), gold);
  core->transform().SetLocalScale({1.0f, 1.3f, 0.6f});
  Counter(&root->transform(), {0.0f, -0.3f, kFace - 0.12f});
  return root;
}

// The counter is a child of the animated "GearItem" node, so unlike the counters of the bin and
// the egg it moves along with the item.
gf::GameObject* BuildGearProp(const Look& look, gf::Transform* parent) {
  gf::GameObject* root = PropRoot(look, parent);
  gf::GameObject* item = Node("GearItem", &root->transform(), {0.0f, 0.0f, kFace - 0.04f});
  item->AddComponent<PropAnimator>();
  gf::GameObject* wheel = Shape("wheel", &item->transform(), gf::GearMesh({10, 0.19f, 0.06f, 0.05f, 0.07f, 0.02f}),
                                Paint("PropGearSteel", {{0.75f, 0.88f, 1.0f, 1.0f}, 0.9f, 0.8f, 0.2f}),
                                {0.0f, 0.05f, 0.0f}, kAlongZ);
  // The wheel is already turned by kAlongZ, so its spin is given on its own y. The portal's spin
  // nodes are not turned and use z for the same kind of motion.
  wheel->AddComponent<RotateProxy>()->speed = {0.0f, 60.0f, 0.0f};
  Counter(&item->transform(), {0.0f, -0.3f, -0.04f});
  return root;
}

// The balloons a lifted ball hangs from; one look is shown at a time.
gf::GameObject* BuildBalloon(gf::Transform* parent) {
  // One balloon look is built per colour, named "balloon0" to "balloon4"; adding a colour here
  // adds a look.
  constexpr std::array<glm::vec4, 5> kColors{{{1.0f, 0.25f, 0.35f, 1.0f},
                                             {0.25f, 0.6f, 1.0f, 1.0f},
                                             {1.0f, 0.85f, 0.2f, 1.0f},
                                             {0.3f, 0.85f, 0.45f, 1.0f},
                                             {0.7f, 0.4f, 1.0f, 1.0f}}};
  gf::GameObject* root = Node("Balloon", parent);
  // All the looks share one place and the builder hides none of them, so whoever uses the model
  // has to pick the one to show.
  gf::GameObject* looks = Node("balloons", &root->transform());
  const auto cord = Paint("BalloonCord", {{0.95f, 0.95f, 0.95f, 1.0f}, 0.0f, 0.3f});
  for (size_t k = 0; k < kColors.size(); ++k) {
    gf::GameObject* look = Node(fmt::format("balloon{0}", k), &looks->transform());
    const auto skin = Paint(fmt::format("BalloonSkin{0}", k), {kColors[k], 0.1f, 0.95f, 0.25f});
    // The stretched sphere is 0.2 * 1.18 = 0.236 from centre to end, so its bottom lies at 0.12 -
    // 0.236 = -0.116, where the knot at -0.12 meets it.
    gf::GameObject* body = Shape("body", &look->transform(), gf::SphereMesh({0.2f, 24, 14}), skin, {0.0f, 0.12f, 0.0f});
    body->transform().SetLocalScale({1.0f, 1.18f, 1.0f});
    Shape("knot", &look->transform(), gf::CylinderMesh({0.035f, 0.05f, 10}), skin, {0.0f, -0.12f, 0.0f});
    Shape("cord", &look->transform(), gf::CylinderMesh({0.008f, 0.3f, 6}), cord, {0.0f, -0.3f, 0.0f});
    // A highlight so the balloon reads as shiny at a glance.
    Shape("shine", &look->transform(), gf::SphereMesh({0.045f, 10, 6}),
          Paint("BalloonShine", {{1.0f, 1.0f, 1.0f, 0.8f}}, true), {-0.07f, 0.2f, -0.17f});
  }
  return root;
}

// The cooldown ring: a dim track and the bright "Fill" that drains clockwise from the top.
gf::GameObject* BuildFill(gf::Transform* parent) {
  // The root and the bright ring inside it are both named "Fill"; the inner one is the image that
  // drains.
  gf::GameObject* root = Node("Fill", parent);
  auto* canvas = root->AddComponent<gf::Canvas>();
  canvas->SetRenderMode(gf::CanvasRenderMode::WorldSpace);
  canvas->SetWorldSize({24.0f, 24.0f});
  canvas->SetWorldScale(1.0f);
  canvas->SetSortingOrder(200);  // over the props and the income texts' backs
  gf::GameObject* track = Node("bg", &root->transform());
  track->AddComponent<gf::RectTransform>()->Stretch();
  auto* dim = track->AddComponent<gf::Image>();
  // The track uses the same sprite and the same stretch as the bright ring, so it appears exactly
  // where that ring has drained away.
  dim->SetSprite("icons/ring");
  dim->SetColor({0.1f, 0.12f, 0.2f, 0.55f});
  dim->SetRaycastTarget(false);
  gf::GameObject* fill = Node("Fill", &root->transform());
  fill->AddComponent<gf::RectTransform>()->Stretch();
  auto* ring = fill->AddComponent<gf::Image>();
  ring->SetSprite("icons/ring");
  ring->SetColor({0.45f, 0.95f, 1.0f, 1.0f});
  // The fill method, origin and direction below belong to the Filled type. The amount is not set
  // here; it is left to whoever runs the cooldown.
  ring->SetType(gf::ImageType::Filled);
  ring->SetFillMethod(gf::FillMethod::Radial);
  ring->SetFillOrigin(gf::FillOrigin::Top);
  ring->SetFillClockwise(true);
  ring->SetRaycastTarget(false);
  return root;
}

// Pieces thrown outward in the camera plane that pop and fade.
void Sparks(gf::Transform* fx, int count, float speed, float up, const std::shared_ptr<gf::Material>& a,
            const std::shared_ptr<gf::Material>& b, float gravity) {
  for (int k = 0; k < count; ++k) {
    // The half step keeps pieces off the horizontal axis: 12 pieces leave at 15, 45, 75 degrees
    // and so on. With a count of zero the loop does not run, so nothing is divided by it.
    const float angle = glm::two_pi<float>() * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
    gf::GameObject* piece = Shape(fmt::format("spark{0}", k), fx,
                                  k % 2 == 0 ? gf::StarMesh({4, 0.12f, 0.05f, 0.03f, 0.04f})
                                             : gf::SphereMesh({0.05f, 10, 6}),
                                  k % 2 == 0 ? a : b, glm::vec3(0.0f), kFaceCamera);
    auto* move = piece->AddComponent<PhysicalMoveProxy>();
    move->UseLocal = true;
    move->Gravity = gravity;
    // The upward part is added after the circle is laid out, so it lifts all pieces equally. With
    // speed 3.2 and up 0.8, the piece at 15 degrees starts at about (3.09, 1.63). Gravity comes in
    // negative from the callers and bends the paths down.
    move->InitVelocity = {speed * std::cos(angle), up + speed * std::sin(angle), 0.0f};
    piece->AddComponent<RotateProxy>()->speed = {0.0f, k % 2 == 0 ? 400.0f : -300.0f, 0.0f};
    auto* pulse = piece->AddComponent<FxPulse>();
    pulse->startScale = 0.5f;
    pulse->peakScale = 1.3f;
    pulse->riseTime = 0.1f;
    pulse->lifeTime = 0.75f;
  }
}

// A flat glowing ring that flashes out from the centre.
void Shockwave(gf::Transform* fx, const std::string& name, glm::vec4 color, float radius, float life) {
  // The name serves both the node and its paint, so rings of different colours need different
  // names. The hole is 78 percent of the radius.
  gf::GameObject* ring = Shape(name, fx, gf::DiscMesh({radius, radius * 0.78f, 48}), Paint(name, {color}, true),
                               glm::vec3(0.0f), kFaceCamera);
  auto* pulse = ring->AddComponent<FxPulse>();
  pulse->startScale = 0.2f;
  pulse->peakScale = 1.0f;
  // The ring grows for the first 60 percent of its life: with a life of 0.45 it peaks at 0.27.
  pulse->riseTime = life * 0.6f;
  pulse->lifeTime = life;
}

// Effects play in front of what they celebrate: a gear's face, a prop's medallion, the balls.
constexpr float kMergeFront = -0.9f;
// Ahead of the foremost prop part, the egg's counter at -0.98, so the effect is not hidden by the
// prop it plays on.
constexpr float kItemFront = -1.05f;
constexpr float kPortalFront = -1.3f;

// The parts end one after another: the flash at 0.3, the ring at 0.45 and the sparks at 0.75.
gf::GameObject* BuildMergeFx(gf::Transform* parent) {
  gf::GameObject* fx = Node("fx_Merge", parent);
  gf::Transform* t = &Node("front", &fx->transform(), {0.0f, 0.0f, kMergeFront})->transform();
  gf::GameObject* flash = Shape("flash", t, gf::DiscMesh({0.45f, 0.0f, 40}),
                                Paint("FxMergeFlash", {{1.0f, 1.0f, 0.9f, 0.85f}}, true), glm::vec3(0.0f), kFaceCamera);
  auto* pop = flash->AddComponent<FxPulse>();
  pop->startScale = 0.4f;
  pop->riseTime = 0.08f;
  pop->lifeTime = 0.3f;
  Shockwave(t, "FxMergeRing", {1.0f, 0.85f, 0.3f, 0.9f}, 0.9f, 0.45f);
  Sparks(t, 12, 3.2f, 0.8f, Paint("FxMergeStar", {{1.0f, 0.86f, 0.2f, 1.0f}}, true),
         Paint("FxMergeDot", {{1.0f, 1.0f, 1.0f, 1.0f}}, true), -6.0f);
  // Called last, when the flash, the ring and the sparks are already children of this node. Pieces
  // added later would not be there when it runs.
  t->gameObject().AddComponent<BurstRestart>()->Capture();
  return fx;
}

// Built like the merge effect but without the flash, and with slower sparks that get more lift:
// 2.4 outward and 1.5 up against 3.2 and 0.8.
gf::GameObject* BuildGetPropFx(gf::Transform* parent) {
  gf::GameObject* fx = Node("fx_Item", parent);
  gf::Transform* t = &Node("front", &fx->transform(), {0.0f, 0.0f, kItemFront})->transform();
  Shockwave(t, "FxItemRing", {0.5f, 1.0f, 0.95f, 0.9f}, 0.7f, 0.5f);
  Sparks(t, 10, 2.4f, 1.5f, Paint("FxItemStar", {{0.55f, 1.0f, 0.95f, 1.0f}}, true),
         Paint("FxItemDot", {{1.0f, 0.95f, 0.5f, 1.0f}}, true), -5.0f);
  t->gameObject().AddComponent<BurstRestart>()->Capture();
  return fx;
}

// The portal a teleported ball comes out of: two counter-turning rings and a bright core.
gf::GameObject* BuildPortalFx(gf::Transform* parent) {
  gf::GameObject* fx = Node("PortalFX", parent);
  gf::Transform* t = &Node("front", &fx->transform(), {0.0f, 0.0f, kPortalFront})->transform();
  const std::array<glm::vec4, 3> colors{{{0.55f, 0.35f, 1.0f, 0.9f}, {0.3f, 0.8f, 1.0f, 0.85f}, {1.0f, 1.0f, 1.0f, 0.9f}}};
  for (int k = 0; k < 3; ++k) {
    // The radii shrink to 0.5, 0.36 and 0.22 while each layer moves 0.01 nearer the camera, so the
    // smaller ones are not covered by the larger.
    const float r = 0.5f - 0.14f * static_cast<float>(k);
    gf::GameObject* spin = Node(fmt::format("spin{0}", k), t, glm::vec3(0.0f, 0.0f, -0.01f * static_cast<float>(k)));
    spin->AddComponent<RotateProxy>()->speed = {0.0f, 0.0f, k % 2 == 0 ? 360.0f : -420.0f};
    // The mesh is turned toward the camera on a child node, which leaves the parent's z axis free
    // for the spin.
    Shape("ring", &spin->transform(), gf::StarMesh({6, r, 0.09f, 0.02f, r * 0.5f}),
          Paint(fmt::format("FxPortal{0}", k), {colors[static_cast<size_t>(k)]}, true), glm::vec3(0.0f), kFaceCamera);
    auto* pulse = spin->AddComponent<FxPulse>();
    pulse->startScale = 0.1f;
    pulse->riseTime = 0.2f;
    // The lives are 0.9, 1.0 and 1.1, so the portal closes from the outside in and the bright core
    // goes last.
    pulse->lifeTime = 0.9f + 0.1f * static_cast<float>(k);
  }
  t->gameObject().AddComponent<BurstRestart>()->Capture();
  return fx;
}

}  // namespace

// Must run before a model or effect is requested by its path. The prop paths are put together from
// the ViewDistribute names, so code that loads a prop has to use the same ones.
void RegisterPropModels() {
  auto& library = gf::TemplateLibrary::Get();
  for (const Look& look : kLooks) {
    const std::string path = fmt::format("{0}/{1}", ViewDistribute::PropModelPath, ViewDistribute::PropModelName(look.type));
    switch (look.type) {
      case PropType::GarbageCan:
        // The look is captured by value, so the factory does not depend on the loop's reference.
        library.RegisterFactory(path, [look](gf::Transform* parent) { return BuildTrashbin(look, parent); });
        break;
      case PropType::GoldenEggs:
        library.RegisterFactory(path, [look](gf::Transform* parent) { return BuildGoldEgg(look, parent); });
        break;
      case PropType::NewGear:
        library.RegisterFactory(path, [look](gf::Transform* parent) { return BuildGearProp(look, parent); });
        break;
      // Teleport, X5Income, Split, Rainbow and Balloon end here. A new row in kLooks without a
      // case of its own also gets the plain icon model.
      default:
        library.RegisterFactory(path, [look](gf::Transform* parent) { return BuildPlainProp(look, parent); });
    }
  }
  // These builders need no look, so they are registered directly.
  library.RegisterFactory("item/Fill", BuildFill);
  library.RegisterFactory("item/Balloon", BuildBalloon);
  library.RegisterFactory("FX/PortalFX", BuildPortalFx);
  library.RegisterFactory("FX/fx_Item", BuildGetPropFx);
  library.RegisterFactory("FX/fx_Merge", BuildMergeFx);
}
