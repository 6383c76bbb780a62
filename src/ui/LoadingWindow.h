// The loading screen shown while the game starts: the title, a line of text and a bar that
// fills over the loading second.
#pragma once

#include "ui/BaseWindow.h"

#include <string_view>

namespace gf {
class ScreenQuad;
class ScreenText;
}  // namespace gf

class LoadingWindow : public BaseWindow {
 public:
  static constexpr std::string_view WindowName = "LoadingWindow";
  // Seconds the bar takes to fill: the time the game stays in loading.
  static constexpr float FillTime = 1.0f;

  void InitCtrl() override;
  void OnPreOpen() override;
  void Update(float dt) override;

 private:
  gf::ScreenQuad* barFill = nullptr;
  gf::ScreenText* txtTip = nullptr;
  float elapsed = 0.0f;
  float barWidth = 0.0f;
};
