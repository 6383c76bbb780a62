// The loading screen shown while the game starts: the title, a line of text and a bar that
// fills over the loading second. Sits on the System layer.
#pragma once

#include "ui/BaseWindowWrapper.h"

#include <string_view>

namespace gf {
class Image;
class Text;
}  // namespace gf

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
 public:
  static constexpr std::string_view WindowName = "LoadingWindow";
  // Seconds the bar takes to fill: the time the game stays in loading.
  static constexpr float FillTime = 1.0f;
  static constexpr std::string_view kTipKey = "Loading...";

  void InitCtrl() override;
  void OnPreOpen() override;
  void Update(float dt) override;

 private:
  void Refresh();

  gf::Image* barFill = nullptr;
  gf::Text* txtTip = nullptr;
  float elapsed = 0.0f;
};
