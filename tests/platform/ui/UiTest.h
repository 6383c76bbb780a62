// The interface toolkit's test fixture: a root with an event system and one normal canvas on a
// 1080 x 1920 screen, boxes placed in reference units, and taps in those units.
#pragma once

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

namespace gf {

inline void ExpectRect(const UiRect& r, glm::vec2 min, glm::vec2 size) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.size.x, size.x, 1e-3f);
  EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

class UiTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    app::SetScreenSize({1080, 1920});  // 1.5 pixels per reference unit
    root_ = GameObject::Create("UIRoot");
    events_ = root_->AddComponent<EventSystem>();
    canvas_ = MakeCanvas("NormalPanel", CanvasLayer::Normal);
  }
  GameObject* MakeCanvas(const char* name, CanvasLayer layer) {
    auto* o = GameObject::Create(name, &root_->transform());
    o->AddComponent<Canvas>()->SetLayer(layer);
    return o;
  }
  // An image of size at a position (its centre, reference units from the lower-left).
  static GameObject* Box(const char* name, GameObject* parent, glm::vec2 centre, glm::vec2 size) {
    auto* o = GameObject::Create(name, &parent->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(size);
    o->AddComponent<Image>();
    return o;
  }
  // Reference units (y up) to drawable pixels (y down) at 1080 x 1920.
  static glm::vec2 Px(glm::vec2 ref) { return {ref.x * 1.5f, 1920.0f - ref.y * 1.5f}; }

  void Tap(glm::vec2 down, glm::vec2 up) {
    input::BeginFrame();
    input::PointerDown({}, Px(down));
    events_->Process();
    input::BeginFrame();
    input::PointerMove({}, Px(up));
    events_->Process();
    input::BeginFrame();
    input::PointerUp({}, Px(up));
    events_->Process();
  }

  GameObject* root_ = nullptr;
  EventSystem* events_ = nullptr;
  GameObject* canvas_ = nullptr;
};

}  // namespace gf
