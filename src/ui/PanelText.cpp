#include "ui/PanelText.h"

#include "persistence/RefLanguage.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "ui/FindCtrl.h"

#include <fmt/format.h>

std::string LevelCaption(int32_t lv) {
  static constexpr const char* Key = "LV {0}";
  const std::string pattern = RefLanguage::GetValue(Key);
  try {
    return fmt::format(fmt::runtime(pattern), lv);
  } catch (const fmt::format_error&) {
    gf::log::Warn("The text \"{0}\" has a broken pattern: {1}", Key, pattern);
    return fmt::format(Key, lv);
  }
}

KeyedLabel::KeyedLabel(const gf::GameObject& root, const char* path) : text_(FindCtrl<gf::Text>(root, path)) {
  if (text_ != nullptr) key_ = text_->text();
}

void KeyedLabel::Refresh() {
  if (text_ != nullptr) text_->SetText(RefLanguage::GetValue(key_));
}
