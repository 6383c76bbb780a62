#include "frame/AffordLook.h"

#include "gears/Constant.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/FreshGameTest.h"

#include <gtest/gtest.h>

namespace {

using AffordLookTest = FreshGameTest;

// A price control as the windows and the tower build it: a pill with its price and a veil.
struct PriceControl {
  gf::GameObject* pill = gf::GameObject::Create("btn");
  gf::GameObject* veil = gf::GameObject::Create("unable", &pill->transform());
  gf::Image* pillImage = pill->AddComponent<gf::Image>();
  gf::Text* price = gf::GameObject::Create("Text", &pill->transform())->AddComponent<gf::Text>();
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
  }
  // The price reads on both pills: light on the accent and on the muted red alike.
  for (bool canPay : {false, true}) {
    const glm::vec4 text = AffordLookFor(canPay).text;
    EXPECT_GT(0.2126f * text.r + 0.7152f * text.g + 0.0722f * text.b, 0.85f);
  }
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
