// The tower view fixture with the shipped tower models in place of the stand-ins.
#pragma once

#include "TowerViewTest.h"

#include "platform/Template.h"
#include "platform/physics/PhysicsComponents.h"
#include "tower/TowerModels.h"

class TowerModelsTest : public TowerViewTest {
 protected:
  void SetUp() override {
    TowerViewTest::SetUp();
    gf::RegisterPhysicsComponents();
    RegisterTowerModels();
  }
  static gf::GameObject* Make(const char* path) {
    const gf::Template* t = gf::TemplateLibrary::Get().Find(path);
    return t != nullptr ? t->Instantiate(nullptr) : nullptr;
  }
};
