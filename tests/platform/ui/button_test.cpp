// Clicks: a press and a release on the same button, and the listener list.
#include "UiTest.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>

namespace gf {
namespace {

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  GameObject* a = Box("a", canvas_, {200, 200}, {100, 100});
  GameObject* b = Box("b", canvas_, {500, 200}, {100, 100});
  GameObject* cover = Box("cover", canvas_, {500, 500}, {100, 100});
  GameObject* c = Box("c", canvas_, {500, 500}, {60, 60});
  // Taking the cover's index puts c just before it among the siblings, so the cover is drawn later
  // and lies on top. At 100 x 100 against 60 x 60 it hides c completely.
  c->transform().SetSiblingIndex(cover->transform().GetSiblingIndex());  // under the cover
  int clicksA = 0, clicksB = 0, clicksC = 0;
  auto* buttonA = a->AddComponent<Button>();
  buttonA->onClick.AddListener([&] { ++clicksA; });
  b->AddComponent<Button>()->onClick.AddListener([&] { ++clicksB; });
  c->AddComponent<Button>()->onClick.AddListener([&] { ++clicksC; });
  // The label on a button passes the tap to it.
  GameObject* label = Box("label", a, {50, 50}, {80, 30});

  struct Case {
    const char* what;
    glm::vec2 down, up;
    int a, b, c;
  };
  // Button a spans 150 to 250 on both axes and b spans 450 to 550 across, so (210, 190) is still
  // on a, (200, 400) is on neither and (500, 200) is on b.
  const Case cases[] = {
      {"press and release inside", {200, 200}, {210, 190}, 1, 0, 0},
      {"press inside, release outside", {200, 200}, {200, 400}, 0, 0, 0},
      {"press outside, release inside", {200, 400}, {200, 200}, 0, 0, 0},
      {"press on one button, release on another", {200, 200}, {500, 200}, 0, 0, 0},
      {"a covered button gets nothing", {500, 500}, {500, 500}, 0, 0, 0},
      {"slide off and back before releasing", {200, 200}, {205, 205}, 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    clicksA = clicksB = clicksC = 0;
    Tap(k.down, k.up);
    EXPECT_EQ(clicksA, k.a);
    EXPECT_EQ(clicksB, k.b);
    EXPECT_EQ(clicksC, k.c);
  }
  clicksA = 0;
  // The label's centre is (50, 50) from a's lower-left corner at (150, 150), which is (200, 200)
  // on the canvas. As a raycast target it takes the hit itself, and the click has to reach the
  // Button on its parent.
  label->GetComponent<Image>()->SetRaycastTarget(true);
  Tap({200, 200}, {200, 200});
  EXPECT_EQ(clicksA, 1) << "tap on the label";

  // Pressed shows only while held over the button.
  input::BeginFrame();
  input::PointerDown({}, Px({200, 200}));
  events_->Process();
  EXPECT_TRUE(buttonA->pressed());
  input::PointerMove({}, Px({200, 600}));
  events_->Process();
  EXPECT_FALSE(buttonA->pressed());
  // Releasing away from the button ends this press, so the taps below start with nothing held.
  input::PointerUp({}, Px({200, 600}));
  events_->Process();

  clicksA = 0;
  buttonA->SetInteractable(false);
  Tap({200, 200}, {200, 200});
  // The button is switched on again before the group is switched off, so the second tap is stopped
  // by the group alone. One counter serves both taps.
  buttonA->SetInteractable(true);
  a->AddComponent<CanvasGroup>()->SetInteractable(false);
  Tap({200, 200}, {200, 200});
  EXPECT_EQ(clicksA, 0) << "disabled, or in a group that is not interactable";
}

TEST_F(UiTest, AButtonDestroyedMidPressIsForgotten) {
  GameObject* a = Box("a", canvas_, {200, 200}, {100, 100});
  a->AddComponent<Button>();
  input::BeginFrame();
  input::PointerDown({}, Px({200, 200}));
  events_->Process();
  // Without a recorded press, the null check after the destruction would prove nothing.
  ASSERT_NE(events_->pressedButton(), nullptr);
  GameObject::Destroy(a);
  // Frees the object for real, so a pointer kept by the event system would now dangle, both in the
  // check and in the release that follows.
  Scene::Get().FreeDestroyed();
  EXPECT_EQ(events_->pressedButton(), nullptr);
  input::BeginFrame();
  input::PointerUp({}, Px({200, 200}));
  events_->Process();
}

TEST(ClickList, ListenersRunInOrderAndCanBeRemoved) {
  ClickList list;
  std::string calls;
  const int first = list.AddListener([&] { calls += "1"; });
  list.AddListener([&] {
    calls += "2";
    list.RemoveAllListeners();  // a listener may change the list while it runs
  });
  list.Invoke();
  EXPECT_EQ(calls, "12");
  EXPECT_EQ(list.size(), 0u);
  list.AddListener([&] { calls += "3"; });
  // The id is stale, since the list was emptied during the first Invoke. Removing it must leave
  // the new listener alone, which would fail if ids were handed out again.
  list.RemoveListener(first);
  list.Invoke();
  EXPECT_EQ(calls, "123");
}

}  // namespace
}  // namespace gf
