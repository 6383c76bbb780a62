// The tip after an area of the board is bought: the area's cylinder picture and how much faster
// its balls are made.
#pragma once

#include "ui/BaseWindowWrapper.h"
#include "ui/PanelText.h"
#include "world/AreaUnlockTip.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gf {
class Button;
class Image;
class Text;
}  // namespace gf

class TipUnlockWindow : public BaseWindowWrapper<TipUnlockWindow>, public AreaUnlockTip {
 public:
  static constexpr std::string_view WindowName = AreaUnlockTip::WindowName;
  static constexpr std::string_view tip = "Increases the speed at which balls are produced in this region by {0}%";

  // "ui/CylinderGear_0N" with N = areaIndex + 1.
  static std::string AreaSprite(int32_t areaIndex);
  // The area's bonus in percent, as the tip writes it ("20").
  static std::string EffectText(int32_t areaIndex);

  gf::Text* text = nullptr;
  gf::Text* text_Tip2 = nullptr;
  gf::Image* imgimgCylinder = nullptr;
  gf::Button* btnClose = nullptr;
  float openTimer = 0.0f;

  // Fills the tip for the area just bought and opens it.
  void ShowTip(int32_t areaIndex) override;

  void InitCtrl() override;
  void InitBtn() override;
  void OnPreOpen() override;
  void Update(float dt) override { openTimer += dt; }

 private:
  std::vector<KeyedLabel> labels;
};
