/*
 * Sends captions and labels through the language functions.
 */
#include "ui/PanelText.h"

#include "frame/FindCtrl.h"
#include "localization/UtilText.h"
#include "platform/ui/Text.h"

void SetLevelCaption(gf::Text* text, int32_t lv) {
  const MsgValue args[] = {MsgValue(lv)};
  Util::SetTextFormat(text, "LV {0}", args);
}

KeyedLabel::KeyedLabel(const gf::GameObject& root, const char* path) : text_(FindCtrl<gf::Text>(root, path)) {
  // The key is read once, before Refresh replaces the template text with a translation.
  if (text_ != nullptr) key_ = text_->text();
}

void KeyedLabel::Refresh() { Util::SetText(text_, key_); }
