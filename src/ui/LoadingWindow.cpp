#include "ui/LoadingWindow.h"

#include "persistence/RefLanguage.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

void LoadingWindow::InitCtrl() {
  if (gf::GameObject* fill = gameObject().Find("Root/Bar/Fill")) barFill = fill->GetComponent<gf::Image>();
  if (gf::GameObject* tip = gameObject().Find("Root/Tip")) txtTip = tip->GetComponent<gf::Text>();
}

void LoadingWindow::OnPreOpen() {
  elapsed = 0.0f;
  Refresh();
}

void LoadingWindow::Update(float dt) {
  elapsed += dt;
  Refresh();
}

void LoadingWindow::Refresh() {
  if (barFill != nullptr) barFill->SetFillAmount(std::clamp(elapsed / FillTime, 0.0f, 1.0f));
  // The tables load after the window opens: until they are there the key is the text, and a
  // lookup would only report a missing row.
  if (txtTip != nullptr) {
    std::string text = RefLanguage::cacheMap.empty() ? std::string(kTipKey) : RefLanguage::GetValue(kTipKey);
    if (text != txtTip->text()) txtTip->SetText(std::move(text));
  }
}
