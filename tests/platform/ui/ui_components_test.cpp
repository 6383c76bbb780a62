// The interface components as templates describe them.
#include "UiTest.h"

#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace gf {
namespace {

// Builds a window from a JSON template and reads the values back through the components' getters,
// then checks that the built objects work together in animation, layout and hit testing.
// RegisterUiComponents runs first so that Build knows the component types. A second template, with
// an unknown canvas layer and bad clip entries, must leave messages in the log that name the layer
// and the clip.
TEST_F(UiTest, TemplatesCarryTheInterfaceComponents) {
  RegisterUiComponents();
  const auto desc = nlohmann::json::parse(R"({"name": "Win_Test", "children": [{"name": "Root", "components": [
      {"type": "Canvas", "layer": "Tips", "match": 0.5},
      {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
    "children": [
      {"name": "btnClose", "components": [
        {"type": "RectTransform", "anchor": [1, 1], "pivot": [1, 1], "sizeDelta": [80, 60]},
        {"type": "Image", "color": [1, 0, 0], "imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0.3},
        {"type": "Button", "interactable": false},
        {"type": "Animator", "clips": ["RED", {"name": "Pop", "duration": 0.2, "scale": [[0, [1, 1]], [0.2, [2, 2]]]}]}]},
      {"name": "Text", "components": [
        {"type": "RectTransform", "stretch": true},
        {"type": "Text", "text": "<color=#00FF00>9</color>", "fontSize": 40, "align": "left", "verticalAlign": "top"}]}]}]})");
  GameObject* window = TemplateLibrary::Get().Build(desc, nullptr);
  ASSERT_NE(window, nullptr);
  const Canvas* canvas = window->Find("Root")->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->layer(), CanvasLayer::Tips);
  EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight(), 0.5f);
  GameObject* close = window->Find("Root/btnClose");
  ASSERT_NE(close, nullptr);
  const Image* image = close->GetComponent<Image>();
  EXPECT_EQ(image->type(), ImageType::Filled);
  EXPECT_EQ(image->fillMethod(), FillMethod::Horizontal);
  // The template gives no fill origin, so this is the default for a horizontal fill.
  EXPECT_EQ(image->fillOrigin(), FillOrigin::Left);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
  EXPECT_FALSE(close->GetComponent<Button>()->interactable());
  auto* animator = close->GetComponent<Animator>();
  EXPECT_NE(animator->FindClip("RED"), nullptr);
  ASSERT_TRUE(animator->Play("Pop"));
  // Half of Pop's 0.2 s, so its scale is halfway from 1 to 2.
  animator->Update(0.1f);
  EXPECT_FLOAT_EQ(animator->pose().scale.x, 1.5f);
  // Stopping drops the 1.5 scale, which would otherwise enlarge the rectangle measured next.
  animator->Stop();
  // Screen 1080 x 1920 at match 0.5 against 720 x 1280: 1.5 either way; top-right corner.
  ExpectRect(*close->GetComponent<RectTransform>()->ScreenRect(), {960, 0}, {120, 90});
  // The point lies within the button's rectangle, x 960 to 1080 and y 0 to 90, so the miss is not
  // a matter of position.
  EXPECT_EQ(RaycastTopMost({1000, 20}), nullptr) << "the group lets taps through";
  const Text* text = window->Find("Root/Text")->GetComponent<Text>();
  EXPECT_EQ(text->align(), TextAlign::Left);
  EXPECT_EQ(text->verticalAlign(), VerticalAlign::Top);
  EXPECT_FLOAT_EQ(text->fontSize(), 40.0f);

  // Capture starts only now, so messages from the first template cannot satisfy the checks below.
  log::ScopedCapture capture;
  TemplateLibrary::Get().Build(nlohmann::json::parse(
      R"({"name": "Bad", "components": [{"type": "Canvas", "layer": "Top"}, {"type": "Animator", "clips": ["Nope", 3]}]})"),
      nullptr);
  EXPECT_TRUE(capture.Contains("Top"));
  EXPECT_TRUE(capture.Contains("Nope"));
}

}  // namespace
}  // namespace gf
