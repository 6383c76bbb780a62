/*
 * Presents a gear of a given type and level: a model with a turning wheel, a level badge that pops
 * in, a burst and a sound. ShowLV fills the window and restarts timer, from which Update derives
 * both the badge's scale and the wheel's turning. OnClose gives the model back and then asks for
 * an interstitial advert.
 */
#include "ui/NewGearWindow.h"

#include "animation/EaseTool.h"
#include "frame/FindCtrl.h"
#include "frame/SoundMgr.h"
#include "frame/ToolMgr.h"
#include "gears/Constant.h"
#include "monetization/ZorAdMgr.h"
#include "localization/UtilText.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

void NewGearWindow::InitCtrl() {
  gf::GameObject& root = gameObject();
  ShowCenter = FindObj(root, "Root/bg/Item");
  buttonOK = FindCtrl<gf::Button>(root, "Root/bg/btnCollect");
  textIncome = FindCtrl<gf::Text>(root, "Root/bg/txtIncome");
  InconmeRoot = FindObj(root, "Root/bg/txtIncome");
  spot_ = FindObj(root, "Root/bg/Item/Gear_01");
  if (spot_ != nullptr) spot_->SetActive(false);
  levelBadge = FindObj(root, "Root/bg/level");
  textLevel = FindCtrl<gf::Text>(root, "Root/bg/level/txt");
  if (gf::GameObject* bg = FindObj(root, "Root/bg")) burst_.Build(&bg->transform(), {0.0f, 50.0f});
  for (const char* path : {"Root/bg/title", "Root/bg/btnCollect/label"}) labels.emplace_back(root, path);
}

void NewGearWindow::InitBtn() {
  if (buttonOK != nullptr) buttonOK->onClick.AddListener([] { WindowMgr::Instance().CloseWindow<NewGearWindow>(); });
}

void NewGearWindow::OnPreOpen() {
  for (KeyedLabel& label : labels) label.Refresh();
}

void NewGearWindow::ShowLV(GearType gearType, int32_t lv) {
  // Cleared first, since the wheel belongs to the previous model; it stays null, and nothing
  // turns, when no model comes or it has no "gear-wheel" child.
  RotateCenter = nullptr;
  timer = 0.0f;
  if (spot_ != nullptr) {
    if (gf::GameObject* model = model_.Take(gearType, lv, *spot_)) {
      RotateCenter = model->Find("gear-wheel");
      if (RotateCenter != nullptr) RotateCenter->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
  }
  const MsgValue level(lv);
  if (textLevel != nullptr) Util::SetTextFormat(textLevel, LevelText, {&level, 1});
  // With timer back at 0 this shrinks the badge at once, so it does not linger at its old size
  // until the next Update.
  PopBadge();
  burst_.Play();
  // Higher than a layer's chime: a record is rarer.
  SoundMgr::PlaySound(gf::audio::Sound::Layer, 1.5f);
  const bool ball = gearType == GearType::Ball;
  if (InconmeRoot != nullptr) InconmeRoot->SetActive(ball);
  if (ball && textIncome != nullptr) {
    const MsgValue amount(ToolMgr::Instance().ACNumToRound(Constant::GetBallIncome(lv), 3));
    Util::SetTextFormat(textIncome, PerBallIncome, {&amount, 1});
  }
}

void NewGearWindow::PopBadge() {
  if (levelBadge == nullptr) return;
  // t stays 0 until BadgeDelay has passed, then runs to 1 over BadgePopTime; OutBack takes the
  // scale briefly above 1 before it settles.
  const float t = std::clamp((timer - BadgeDelay) / BadgePopTime, 0.0f, 1.0f);
  const float s = t <= 0.0f ? 0.0f : EaseTool::GetEase(EaseType::OutBack, t);
  levelBadge->transform().SetLocalScale(glm::vec3(s, s, 1.0f));
}

void NewGearWindow::Update(float dt) {
  timer += dt;
  burst_.Update(dt);
  PopBadge();
  // The wheel turns in steps: sin(6 * timer) is positive for the first pi / 6, about 0.52 s, then
  // negative for as long, so turning and resting alternate.
  if (RotateCenter == nullptr || std::sin(timer * 6.0f) <= 0.0f) return;
  gf::Transform& wheel = RotateCenter->transform();
  wheel.SetLocalRotation(wheel.localRotation() * glm::quat(glm::radians(Rotate * dt)));
}

void NewGearWindow::OnClose() {
  // Must come before Return: the wheel is part of the model given back, which goes without the
  // turn it got here.
  if (RotateCenter != nullptr) RotateCenter->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  RotateCenter = nullptr;
  burst_.Stop();
  model_.Return();
  ZorAdMgr::Instance().ShowInterstitialAD(ADType::ShowNewGear);
}
