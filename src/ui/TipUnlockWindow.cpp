/*
 * Shows the production bonus of one board area as a picture, a sentence and a short percentage.
 * ShowTip drives it: it sets the picture, opens the window through the manager, then writes both
 * texts from one formatted number. Opening also resets the timer and refreshes the fixed labels.
 */
#include "ui/TipUnlockWindow.h"

#include "frame/FindCtrl.h"
#include "gears/Constant.h"
#include "localization/UtilText.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

// The 0 is literal, not padding: index 0 gives "ui/CylinderGear_01".
std::string TipUnlockWindow::AreaSprite(int32_t areaIndex) { return fmt::format("ui/CylinderGear_0{0}", areaIndex + 1); }

// Four significant digits drop the float's trailing noise (0.2f × 100 is 20.000002).
std::string TipUnlockWindow::EffectText(int32_t areaIndex) {
  // A factor of 0.125 becomes "12.5", and trailing zeros are dropped.
  return fmt::format("{0:.4g}", Constant::AreatPlustEffect(areaIndex) * 100.0f);
}

void TipUnlockWindow::InitCtrl() {
  gf::GameObject& root = gameObject();
  text = FindCtrl<gf::Text>(root, "Root/bg/Desc");
  text_Tip2 = FindCtrl<gf::Text>(root, "Root/bg/Image (1)/tip2");
  imgimgCylinder = FindCtrl<gf::Image>(root, "Root/bg/imgCylinder");
  btnClose = FindCtrl<gf::Button>(root, "Root/bg/btnCollect");
  for (const char* path : {"Root/bg/title", "Root/bg/btnCollect/label"}) labels.emplace_back(root, path);
}

void TipUnlockWindow::InitBtn() {
  if (btnClose != nullptr) btnClose->onClick.AddListener([] { WindowMgr::Instance().CloseWindow<TipUnlockWindow>(); });
}

void TipUnlockWindow::OnPreOpen() {
  openTimer = 0.0f;
  for (KeyedLabel& label : labels) label.Refresh();
}

void TipUnlockWindow::ShowTip(int32_t areaIndex) {
  if (imgimgCylinder != nullptr) imgimgCylinder->SetSprite(AreaSprite(areaIndex));
  WindowMgr::Instance().OpenWindow<TipUnlockWindow>();
  // Kept in a named string because both texts use it: "20" ends the sentence as "by 20%" and
  // stands alone as "20%".
  const std::string effect = EffectText(areaIndex);
  const MsgValue value(effect);
  Util::SetTextFormat(text, tip, {&value, 1});
  if (text_Tip2 != nullptr) text_Tip2->SetText(effect + "%");
}
