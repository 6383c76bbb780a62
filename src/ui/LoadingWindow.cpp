#include "ui/LoadingWindow.h"

#include "persistence/RefLanguage.h"
#include "platform/GameObject.h"
#include "platform/render/ScreenQuad.h"
#include "platform/render/ScreenText.h"

#include <algorithm>

void LoadingWindow::InitCtrl() {
  if (gf::GameObject* fill = gameObject().Find("Root/Bar/Fill")) barFill = fill->GetComponent<gf::ScreenQuad>();
  if (gf::GameObject* tip = gameObject().Find("Root/Tip")) txtTip = tip->GetComponent<gf::ScreenText>();
  if (barFill != nullptr) barWidth = barFill->size().x;
}

void LoadingWindow::OnPreOpen() { elapsed = 0.0f; }

void LoadingWindow::Update(float dt) {
  elapsed += dt;
  if (barFill != nullptr) {
    const float share = std::clamp(elapsed / FillTime, 0.0f, 1.0f);
    barFill->SetRect(barFill->position(), {barWidth * share, barFill->size().y}, barFill->units());
  }
  // The tables load after the window opens, so the text is looked up once they are there.
  if (txtTip != nullptr) txtTip->SetText(RefLanguage::GetValue("Loading..."));
}
