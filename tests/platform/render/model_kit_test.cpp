/*
 * Checks the helpers that paint materials and assemble simple models from nodes and shapes. Paint
 * turns a finish into a shared material found by name, and Shape hangs a mesh with such a material
 * under a parent transform. Because the materials are shared by name, each finish tested here uses
 * a name of its own.
 */
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelKit.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

namespace gf::model_kit {
namespace {

using ModelKitTest = FreshGameTest;

TEST_F(ModelKitTest, PaintAppliesTheFinishToOneSharedMaterialPerName) {
  const auto plain = Paint("KitPlain", Finish{});
  EXPECT_EQ(plain->kind(), ShaderKind::Lit);
  EXPECT_EQ(plain->GetColor("_Color"), glm::vec4(1.0f));
  EXPECT_FLOAT_EQ(plain->GetFloat("_Metallic"), 0.7f);
  EXPECT_FLOAT_EQ(plain->GetFloat("_Smoothness"), 0.75f);
  // Getting the odd fallback of -1 back shows that the parameter was left unset, not set to black.
  EXPECT_EQ(plain->GetColor("_EmissionColor", glm::vec4(-1.0f)), glm::vec4(-1.0f)) << "no glow";

  const auto glowing = Paint("KitGlow", {{0.5f, 1.0f, 0.0f, 0.5f}, 0.2f, 0.9f, 0.4f}, true);
  EXPECT_EQ(glowing->kind(), ShaderKind::Unlit);
  // Glow scales the colour channels but not alpha: (0.5, 1, 0) * 0.4 = (0.2, 0.4, 0), with alpha
  // fixed at 1 although the colour has 0.5.
  EXPECT_EQ(glowing->GetColor("_EmissionColor"), glm::vec4(0.2f, 0.4f, 0.0f, 1.0f));
  EXPECT_EQ(Paint("KitGlow", {}, ShaderKind::FillMask), glowing) << "made once per name";
}

TEST_F(ModelKitTest, ShapesStandAtTheirLocalPlaceAndDrawTheirMesh) {
  GameObject* root = Node("root", nullptr, {1.0f, 0.0f, 0.0f});
  GameObject* rod = Shape("rod", &root->transform(), CylinderMesh({}), Paint("KitRod", {}),
                          {0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
  EXPECT_EQ(rod->transform().parent(), &root->transform());
  // The root is neither turned nor scaled, so the places simply add: (1, 0, 0) + (0, 2, 0).
  EXPECT_EQ(rod->transform().position(), glm::vec3(1.0f, 2.0f, 0.0f));
  EXPECT_NEAR(rod->transform().localEulerAngles().z, 90.0f, 1e-3f);
  const auto* renderer = rod->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sharedMaterial()->name(), "KitRod");
}

}  // namespace
}  // namespace gf::model_kit
