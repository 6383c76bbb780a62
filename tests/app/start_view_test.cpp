// The start view of a fresh game on common portrait screens and a landscape window: the first
// tower rows and the buy-layer button stand clear of the main window's Buy and Upgrade buttons,
// and a tap anywhere on the buy-layer button's face reaches it.
#include "app/Launch.h"
#include "economy/CurrencyMgr.h"
#include "frame/GameStateMgr.h"
#include "frame/Singleton.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/host/ScreenSize.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFrame.h"
#include "support/FreshGameTest.h"
#include "support/TestHost.h"
#include "tower/CylinderViewMgr.h"
#include "tower/CylinderWorldInfoMgr.h"
#include "ui/MainWindow.h"
#include "ui/WindowMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// A rectangle in drawable pixels, y downwards.
struct PixelRect {
  glm::vec2 min{1e9f}, max{-1e9f};
  void Add(glm::vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  bool Overlaps(const PixelRect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// The element's rectangle on screen, or nothing when it is not under a canvas.
std::optional<PixelRect> OnScreen(const gf::GameObject& element, glm::ivec2 screen) {
  const std::optional<gf::UiFrame> frame = gf::FrameOf(element, screen);
  if (!frame) return std::nullopt;
  PixelRect out;
  for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
    const glm::vec2 local = frame->rect.min + corner * frame->rect.size;
    const glm::vec2 canvasPoint = glm::vec2(frame->toCanvas * glm::vec4(local, 0.0f, 1.0f));
    const std::optional<glm::vec2> pixel = frame->canvas->ToPixels(canvasPoint, screen);
    if (!pixel) return std::nullopt;
    out.Add(*pixel);
  }
  return out;
}

struct Screen {
  glm::ivec2 size;
  int world;
};

void PrintTo(const Screen& s, std::ostream* out) {
  *out << s.size.x << "x" << s.size.y << " world " << s.world;
}

class StartViewTest : public FreshGameTest, public ::testing::WithParamInterface<Screen> {
 protected:
  // A fresh game in the parameter's world, played into the battle on its screen.
  void Boot() {
    gf::KeyValueStore::Get().Set("CurWorldIndex_SAVE_KEY", GetParam().world);
    gf::app::SetScreenSize(GetParam().size);
    gf::GameObject::Create("Launch")->AddComponent<Launch>();
    RunFrames(1);
    gf::Camera::Main()->SetPixelSize(GetParam().size);
    RunFrames(80);
    ASSERT_EQ(GameStateMgr::Instance().CurState(), GameState::Battle);
  }
  void RunFrames(int n) { host.Run(engine, n); }
  TestHost host;
  gf::Engine engine{host};
};

TEST_P(StartViewTest, TowerAndBuyLayerButtonStandClearOfTheBottomButtons) {
  const glm::ivec2 screen = GetParam().size;
  Boot();
  const MainWindow* main = WindowMgr::Instance().GetWindow<MainWindow>();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(CylinderViewMgr::Instance().button, nullptr);
  const gf::GameObject& floor = CylinderViewMgr::Instance().button->gameObject();
  const auto button = OnScreen(floor, screen);
  const auto buy = OnScreen(main->btnBuy->gameObject(), screen);
  const auto upgrade = OnScreen(main->btnUpgrade->gameObject(), screen);
  ASSERT_TRUE(button && buy && upgrade);
  EXPECT_FALSE(button->Overlaps(*buy)) << "button bottom " << button->max.y << ", Buy top " << buy->min.y;
  EXPECT_FALSE(button->Overlaps(*upgrade));
  EXPECT_GE(button->min.x, 0.0f);
  EXPECT_LE(button->max.x, float(screen.x));

  // Every cylinder of the new tower, with its radius, above the bottom buttons.
  const float buttonsTop = std::min(buy->min.y, upgrade->min.y);
  const gf::Camera* camera = gf::Camera::Main();
  ASSERT_FALSE(CylinderViewMgr::Instance().CylinderViews().empty());
  for (const auto& view : CylinderViewMgr::Instance().CylinderViews()) {
    const glm::vec3 low = view->trans()->position() - glm::vec3(0.0f, 0.25f, 0.0f);
    EXPECT_LT(camera->WorldToScreenPoint(low).y, buttonsTop) << "cylinder " << view->Order();
  }

  // A tap on any point of the face goes to the button.
  const gf::Button* unlock = CylinderViewMgr::Instance().button;
  for (float fx : {0.04f, 0.5f, 0.96f}) {
    for (float fy : {0.06f, 0.5f, 0.94f}) {
      const glm::vec2 p = button->min + glm::vec2(fx, fy) * (button->max - button->min);
      EXPECT_EQ(gf::ButtonFor(gf::RaycastTopMost(p)), unlock) << "at " << fx << ", " << fy;
    }
  }
}

TEST_P(StartViewTest, TappingTheBuyLayerButtonBuysALayer) {
  Boot();
  CylinderWorldInfo& tower = CylinderWorldInfoMgr::Instance().GetCurWorldInfo();
  const int32_t before = tower.HasCylineder();
  CurrencyMgr::Instance().SetGold(tower.BuyPrice() + 10.0);
  const auto button = OnScreen(CylinderViewMgr::Instance().button->gameObject(), GetParam().size);
  ASSERT_TRUE(button);
  // Low on the face and off its centre, where the Buy button used to cover it.
  host.pressAt = button->min + glm::vec2(0.2f, 0.85f) * (button->max - button->min);
  RunFrames(3);
  EXPECT_GT(tower.HasCylineder(), before);
  EXPECT_LT(CurrencyMgr::Instance().Gold(), 11.0);
}

std::vector<Screen> Screens() {
  std::vector<Screen> out;
  const glm::ivec2 sizes[] = {{540, 960}, {720, 1280}, {1080, 1920}, {480, 800}, {1280, 720}};
  for (glm::ivec2 size : sizes) {
    for (int world : {0, 1, 2}) out.push_back({size, world});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(PortraitScreens, StartViewTest, testing::ValuesIn(Screens()),
                         [](const testing::TestParamInfo<Screen>& info) {
                           const Screen& s = info.param;
                           return std::to_string(s.size.x) + "x" + std::to_string(s.size.y) + "_world" +
                                  std::to_string(s.world);
                         });

}  // namespace
