// Shared materials and the copies renderers make of them.
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

using MaterialTest = FreshGameTest;

TEST_F(MaterialTest, ParametersAndCopies) {
  auto shared = Material::Shared("TestGear");
  EXPECT_EQ(Material::Shared("TestGear"), shared);
  EXPECT_EQ(shared->GetFloat("_YRange", -1.0f), -1.0f);
  shared->SetColor("_Color", {1, 0, 0, 1});
  shared->SetFloat("_YRange", 0.1f);
  shared->SetFloat("_YRange", 0.2f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_YRange"), 0.2f);
  EXPECT_FALSE(shared->transparent());

  auto* object = GameObject::Create("Ball");
  auto* renderer = object->AddComponent<MeshRenderer>(SphereMesh({}), shared);
  EXPECT_FALSE(renderer->hasOwnMaterial());
  Material& own = renderer->material();
  EXPECT_EQ(&own, &renderer->material());  // one copy, made once
  own.SetFloat("_YRange", -0.18f);
  own.SetColor("_Color", {0, 0, 1, 0.5f});
  EXPECT_FLOAT_EQ(shared->GetFloat("_YRange"), 0.2f);
  EXPECT_EQ(shared->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
  EXPECT_TRUE(own.transparent());
  EXPECT_EQ(own.name(), "TestGear (Instance)");
  // Draws batch and sort by id: a copy with its own values must not share its source's.
  EXPECT_GT(own.id(), shared->id());
  Material assigned("Other");
  const uint64_t before = assigned.id();
  assigned = *shared;
  EXPECT_NE(assigned.id(), before);
  EXPECT_NE(assigned.id(), shared->id());
  renderer->SetSharedMaterial(shared);
  EXPECT_FALSE(renderer->hasOwnMaterial());
}

}  // namespace
}  // namespace gf
