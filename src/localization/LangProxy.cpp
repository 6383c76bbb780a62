/*
 * Ties a label to the LangChange message: Awake finds the text, fills it once if its key was
 * authored, then subscribes, and OnDestroy unsubscribes.
 */
#include "localization/LangProxy.h"

#include "frame/Send.h"
#include "localization/UtilText.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void LangProxy::Awake() {
  txt = gameObject().GetComponent<gf::Text>();
  if (txt == nullptr) return;
  if (!isDynamic) {
    // Must come before the refresh, which replaces the authored key on the label with its
    // translation.
    if (langKey.empty()) langKey = txt->text();
    OnLangChange();
  }
  Send::RegisterMsg(SendType::LangChange, BroadcastCallBack::Of<&LangProxy::OnLangChange>(this));
  registered_ = true;
}

void LangProxy::OnDestroy() {
  // Awake leaves without subscribing when the object has no Text.
  if (!registered_) return;
  Send::UnregisterMsg(SendType::LangChange, BroadcastCallBack::Of<&LangProxy::OnLangChange>(this));
  registered_ = false;
}

void LangProxy::OnLangChange(const MsgArgs&) {
  // Disabled: the label now shows a number, which no language changes.
  if (!enabled() || txt == nullptr) return;
  if (!langValue.empty()) {
    Util::SetTextFormat(txt, langKey, langValue);
  } else {
    Util::SetText(txt, langKey);
  }
}
