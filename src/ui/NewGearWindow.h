// The reveal of a new record gear: its model turning in bursts on the panel, its level on a
// badge that pops in, a sunburst and confetti with a chime and, for a ball gear, what one of
// its balls earns.
#pragma once

#include "gears/GearType.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/PanelGearModel.h"
#include "ui/PanelText.h"
#include "ui/RecordBurst.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace gf {
class Button;
class GameObject;
class Text;
}  // namespace gf

class NewGearWindow : public BaseWindowWrapper<NewGearWindow> {
 public:
  static constexpr std::string_view WindowName = "NewGearWindow";
  static constexpr std::string_view PerBallIncome = "{0} / ball";
  static constexpr std::string_view LevelText = "LV {0}";
  static constexpr float BadgeDelay = 0.25f;  // seconds after the reveal
  static constexpr float BadgePopTime = 0.35f;

  gf::GameObject* ShowCenter = nullptr;
  gf::Button* buttonOK = nullptr;
  gf::Text* textIncome = nullptr;
  gf::GameObject* InconmeRoot = nullptr;
  gf::GameObject* RotateCenter = nullptr;  // the model's "gear-wheel"
  gf::GameObject* levelBadge = nullptr;
  gf::Text* textLevel = nullptr;
  float timer = 0.0f;
  glm::vec3 Rotate{0.0f, 60.0f, 0.0f};  // degrees per second

  void ShowLV(GearType gearType, int32_t lv);
  gf::GameObject* modle() const { return model_.model(); }
  const RecordBurst& burst() const { return burst_; }

  void InitCtrl() override;
  void InitBtn() override;
  void OnPreOpen() override;
  void Update(float dt) override;
  void OnClose() override;

 private:
  void PopBadge();

  PanelGearModel model_;
  RecordBurst burst_;
  gf::GameObject* spot_ = nullptr;  // where the model stands: it carries the models' tilt and size
  std::vector<KeyedLabel> labels;
};
