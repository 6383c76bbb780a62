/*
 * Shows a pooled gear model on the panel and turns its wheel until the window closes. ShowLV
 * borrows the model through model_ and looks up the wheel, Update turns it, and OnClose gives the
 * model back and then asks for an interstitial. RotateCenter is null while there is nothing to
 * turn.
 */
#include "ui/NewGearWindow.h"

#include "frame/FindCtrl.h"
#include "frame/ToolMgr.h"
#include "gears/Constant.h"
#include "monetization/ZorAdMgr.h"
#include "localization/UtilText.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

void NewGearWindow::InitCtrl() {
  gf::GameObject& root = gameObject();
  ShowCenter = FindObj(root, "Root/bg/Item");
  buttonOK = FindCtrl<gf::Button>(root, "Root/bg/btnCollect");
  textIncome = FindCtrl<gf::Text>(root, "Root/bg/txtIncome");
  InconmeRoot = FindObj(root, "Root/bg/txtIncome");
  spot_ = FindObj(root, "Root/bg/Item/Gear_01");
  if (spot_ != nullptr) spot_->SetActive(false);
  for (const char* path : {"Root/bg/title", "Root/bg/btnCollect/label"}) labels.emplace_back(root, path);
}

void NewGearWindow::InitBtn() {
  if (buttonOK != nullptr) buttonOK->onClick.AddListener([] { WindowMgr::Instance().CloseWindow<NewGearWindow>(); });
}

void NewGearWindow::OnPreOpen() {
  for (KeyedLabel& label : labels) label.Refresh();
}

void NewGearWindow::ShowLV(GearType gearType, int32_t lv) {
  // Dropped first because Take hands the previous model, and its wheel, back to the pool.
  RotateCenter = nullptr;
  timer = 0.0f;
  if (spot_ != nullptr) {
    if (gf::GameObject* model = model_.Take(gearType, lv, *spot_)) {
      RotateCenter = model->Find("gear-wheel");
      if (RotateCenter != nullptr) RotateCenter->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
  }
  const bool ball = gearType == GearType::Ball;
  if (InconmeRoot != nullptr) InconmeRoot->SetActive(ball);
  if (ball && textIncome != nullptr) {
    const MsgValue amount(ToolMgr::Instance().ACNumToRound(Constant::GetBallIncome(lv), 3));
    Util::SetTextFormat(textIncome, PerBallIncome, {&amount, 1});
  }
}

void NewGearWindow::Update(float dt) {
  timer += dt;
  // The sine is positive for half of each period: the wheel turns for about 0.52 s, roughly 31
  // degrees at 60 per second, then rests as long.
  if (RotateCenter == nullptr || std::sin(timer * 6.0f) <= 0.0f) return;
  gf::Transform& wheel = RotateCenter->transform();
  wheel.SetLocalRotation(wheel.localRotation() * glm::quat(glm::radians(Rotate * dt)));
}

void NewGearWindow::OnClose() {
  // Done before Return, which restores the pose of the model's root but not of this child.
  if (RotateCenter != nullptr) RotateCenter->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  RotateCenter = nullptr;
  model_.Return();
  ZorAdMgr::Instance().ShowInterstitialAD(ADType::ShowNewGear);
}
