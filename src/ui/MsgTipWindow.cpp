/*
 * Formats a localized text into the title, opens the tip and times its way out. Update counts up
 * to closeTime, fires the Close trigger and starts DelayClose, which closes the window half a
 * second later, while a tap closes it at once. A nonzero coDelay marks the closing phase and a
 * false CanClick a tip already tapped away; either one stops the count.
 */
#include "ui/MsgTipWindow.h"

#include "persistence/RefLanguage.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void MsgTipWindow::InitCtrl() {
  if (gf::GameObject* o = gameObject().Find("Root/imgBG/txtTitle")) txtTitle = o->GetComponent<gf::Text>();
  if (gf::GameObject* o = gameObject().Find("Root/imgBG")) m_anim = o->GetComponent<gf::Animator>();
  if (gf::GameObject* o = gameObject().Find("Root/btnClose")) btnClose = o->GetComponent<gf::Button>();
}

void MsgTipWindow::InitBtn() {
  if (btnClose != nullptr) btnClose->onClick.AddListener([this] { OnCloseClick(); });
}

void MsgTipWindow::ShowFormatted(std::string_view key, const fmt::dynamic_format_arg_store<fmt::format_context>& args) {
  const std::string pattern = RefLanguage::GetValue(key);
  std::string text;
  try {
    text = fmt::vformat(pattern, args);
  } catch (const fmt::format_error& e) {
    // A broken translation still shows, unformatted.
    gf::log::Warn("tip text \"{0}\" does not format: {1}", key, e.what());
    text = pattern;
  }
  if (txtTitle != nullptr) txtTitle->SetText(std::move(text));
  WindowMgr::Instance().OpenWindow<MsgTipWindow>();
}

void MsgTipWindow::OnPreOpen() {
  curTime = 0.0f;
  CanClick = true;
}

void MsgTipWindow::OnOpen() {
  if (m_anim != nullptr) m_anim->Play("Show");
  // A delayed close left over from an earlier showing would otherwise shut this one.
  StopDelay();
}

void MsgTipWindow::Update(float dt) {
  if (coDelay != 0 || !CanClick) return;
  curTime += dt;
  if (curTime < closeTime) return;
  curTime = 0.0f;
  if (m_anim != nullptr) m_anim->SetTrigger("Close");
  coDelay = routines_.Start(DelayClose());
}

gf::Routine MsgTipWindow::DelayClose() {
  co_await gf::WaitSeconds{0.5f};
  // The routine is about to end by itself, so its handle is dropped and a later StopDelay has
  // nothing to stop.
  coDelay = 0;
  WindowMgr::Instance().CloseWindow<MsgTipWindow>();
}

void MsgTipWindow::OnCloseClick() {
  if (!CanClick) return;
  StopDelay();
  CanClick = false;
  WindowMgr::Instance().CloseWindow<MsgTipWindow>();
}

void MsgTipWindow::StopDelay() {
  if (coDelay != 0) routines_.Stop(coDelay);
  coDelay = 0;
}
