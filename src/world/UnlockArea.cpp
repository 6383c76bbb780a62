/*
 * Ties one lock object of the world model to its price: the constructor finds the parts and the
 * price, RefreshTextClor compares the price with the cash and sets InAnim, and Update turns InAnim
 * into the badge's scale.
 */
#include "world/UnlockArea.h"

#include "economy/CurrencyMgr.h"
#include "frame/AffordLook.h"
#include "frame/ToolMgr.h"
#include "gears/Constant.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/TextMesh.h"
#include "world/SceneRectClickProxy.h"

#include <cmath>

UnlockArea::UnlockArea(gf::GameObject* object, int32_t n) : gameObject(object) {
  Money = object->Find("Money");
  Lock = object->Find("iconLock");
  sceneRectClickProxy = object->GetComponent<SceneRectClickProxy>();
  if (gf::GameObject* label = object->Find("Money/txtNum")) {
    tMP = label->GetComponent<gf::TextMesh>();
  }
  if (Money == nullptr || Lock == nullptr || sceneRectClickProxy == nullptr || tMP == nullptr) {
    gf::log::Error("{0}: the lock lacks its badge, padlock, tap area or price label",
                   object->name());
  }
  // Read before the first pulse, since every later scale is a multiple of it. The x value stands
  // for all three axes.
  if (Money != nullptr) defaultScale = Money->transform().localScale().x;
  LogPrice = Constant::GetAreaUnlockPrice(n);
  if (tMP != nullptr) tMP->SetText(ToolMgr::Instance().ACNum(LogPrice, false, 3));
  RefreshTextClor();
}

void UnlockArea::RefreshTextClor() {
  const bool canPay = CurrencyMgr::Instance().Gold() > LogPrice;
  ShowAffordable(canPay, tMP);
  InAnim = canPay;
  // Restarts the wave, so the next pulse begins at its middle, 1.1 times the rest scale.
  if (!canPay) AnimTime = 0.0f;
}

void UnlockArea::SetWatingUnlock(bool value) {
  if (Money != nullptr) Money->SetActive(value);
  if (Lock != nullptr) Lock->SetActive(!value);
}

void UnlockArea::SetActive(bool value) { gameObject->SetActive(value); }

void UnlockArea::Clear() { SetBadgeScale(defaultScale); }

void UnlockArea::Update(float dt) {
  if (!InAnim) {
    SetBadgeScale(defaultScale);
    return;
  }
  AnimTime += 5.0f * dt;
  // The sine is mapped to 0 ... 1, so the badge swings between 1.0 and 1.2 times its rest scale,
  // once in about 1.26 s (2π / 5).
  SetBadgeScale(((std::sin(AnimTime) + 1.0f) / 2.0f * 0.2f + 1.0f) * defaultScale);
}

void UnlockArea::SetBadgeScale(float scale) {
  if (Money != nullptr) Money->transform().SetLocalScale(glm::vec3(scale));
}
