#include "frame/AffordLook.h"

#include "gears/Constant.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using AffordLookTest = FreshGameTest;

// Relative luminance of an sRGB colour.
float Luminance(glm::vec4 c) {
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// A price control as the windows and the tower build it: a pill with its price and, drawn
// after it, a veil.
struct PriceControl {
  gf::GameObject* pill = gf::GameObject::Create("btn");
  gf::Image* pillImage = pill->AddComponent<gf::Image>();
  gf::Text* price = gf::GameObject::Create("Text", &pill->transform())->AddComponent<gf::Text>();
  gf::GameObject* veil = gf::GameObject::Create("unable", &pill->transform());
  gf::Image* veilImage = veil->AddComponent<gf::Image>();
};

TEST_F(AffordLookTest, PaintsPillPriceAndVeilForEitherStateAndBack) {
  PriceControl c;
  c.veilImage->SetColor({1, 0, 0, 1});  // whatever the template authored
  for (bool canPay : {false, true, false}) {
    SCOPED_TRACE(canPay);
    ShowAffordable(canPay, c.pillImage, c.price, c.veil);
    EXPECT_EQ(c.pillImage->color(), canPay ? afford::Accent : afford::MutedRed);
    EXPECT_EQ(c.price->color(), AffordLookFor(canPay).text);
    EXPECT_EQ(c.veil->activeSelf(), !canPay);
    EXPECT_EQ(c.veilImage->color(), afford::Veil);
    EXPECT_LT(c.veil->transform().GetSiblingIndex(), c.price->transform().GetSiblingIndex())
        << "the veil dims the pill, not its price";
  }
  // The price reads on both pills: light text, and on the muted red at a contrast of at
  // least 4.5:1 (the usual bar for small text).
  for (bool canPay : {false, true}) {
    EXPECT_GT(Luminance(AffordLookFor(canPay).text), 0.7f);
  }
  const float text = Luminance(AffordLookFor(false).text), pill = Luminance(afford::MutedRed);
  EXPECT_GE((text + 0.05f) / (pill + 0.05f), 4.5f);
  EXPECT_NE(afford::Accent, afford::MutedRed);
}

TEST_F(AffordLookTest, MissingPartsAreSkippedAndABoardPriceTurnsTheBoardsRed) {
  ShowAffordable(false, nullptr, nullptr, nullptr);
  PriceControl c;
  ShowAffordable(true, nullptr, c.price, nullptr);
  EXPECT_EQ(c.price->color(), AffordLookFor(true).text);

  auto* label = gf::GameObject::Create("price")->AddComponent<gf::TextMesh>("1K");
  ShowAffordable(false, label);
  EXPECT_EQ(label->color(), Constant::Red);
  ShowAffordable(true, label);
  EXPECT_EQ(label->color(), glm::vec4(1.0f));
}

}  // namespace
