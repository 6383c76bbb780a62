/*
 * Drives the badge from the boost state and turns the remaining seconds into a number with a unit.
 * SetUp reads the state once, then listens for changes; both paths end in SetWork, which forgets
 * the last shown number so the text is written afresh. The listener keeps a plain pointer to this
 * object, so ClearMsg must run before the object is destroyed.
 */
#include "economy/BoostModuleUI.h"

#include "economy/BoostModule.h"
#include "frame/FindCtrl.h"
#include "frame/SystemSend.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float Hour = 3600.0f;
constexpr float Day = 86400.0f;

// A boost of billions of days (a damaged save) shows the largest number instead of overflowing.
int32_t ToShownNumber(float n) {
  if (std::isnan(n)) return 0;
  // Clamped as double because float cannot hold 2147483647: it rounds to 2147483648, which
  // overflows int32_t.
  constexpr double Largest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(static_cast<double>(n), -Largest, Largest));
}

// Callbacks built from the same object and method compare equal, so ClearMsg removes what InitMsg
// registered.
BroadcastCallBack StateListener(BoostModuleUI* self) {
  return BroadcastCallBack::Of<&BoostModuleUI::OnBoostStateChange>(self);
}
}  // namespace

BoostModuleUI::BoostModuleUI(gf::GameObject* root) : Root(root) {
  if (Root == nullptr) return;
  text = FindCtrl<gf::Text>(*Root, "bgTime/txtTime");
  BG = Root->GetComponent<gf::Image>();
}

void BoostModuleUI::SetUp() {
  SetWork(BoostModule::Instance().InBoost());
  InitMsg();
}

void BoostModuleUI::InitMsg() { SystemSend::RegisterMsg(SystemSendType::BoostStateChange, StateListener(this)); }

void BoostModuleUI::ClearMsg() { SystemSend::UnregisterMsg(SystemSendType::BoostStateChange, StateListener(this)); }

void BoostModuleUI::OnBoostStateChange(const MsgArgs& obj) {
  if (obj.Length() > 0) SetWork(obj[0].As<bool>());
}

void BoostModuleUI::SetWork(bool _isWork) {
  isWork = _isWork;
  SetShown(Root, isWork);
  if (!isWork) return;
  LogBiggerTime = -1;
  updateTimer.ForceSetCurTimer(0.0f);
}

void BoostModuleUI::Update(float dt) {
  if (!isWork || !updateTimer.Update(dt)) return;
  const float t = GetCurTime();
  const int32_t n = GetCurBiggetTime(t);
  if (n == LogBiggerTime) return;
  if (text != nullptr) text->SetText(GetTimeDesc(t));
  LogBiggerTime = n;
}

float BoostModuleUI::GetCurTime() const { return static_cast<float>(BoostModule::Instance().ContinueTimer); }

int32_t BoostModuleUI::GetCurBiggetTime(float t) {
  // 61 s gives 2 and 3599 s gives 60; the last seconds still read 1, not 0.
  if (t < Hour) return ToShownNumber(std::ceil(t / 60.0f));
  if (t < Day) return ToShownNumber(std::floor(t / Hour));
  return ToShownNumber(std::floor(t / Day));
}

std::string BoostModuleUI::GetTimeDesc(float t) {
  // These limits must match GetCurBiggetTime: 7200 s gives 2 there and "h" here.
  const char* unit = t < Hour ? "m" : t < Day ? "h" : "d";
  return std::to_string(GetCurBiggetTime(t)) + unit;
}
