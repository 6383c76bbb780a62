#include "localization/UtilText.h"

#include "frame/ToolMgr.h"
#include "localization/LangProxy.h"
#include "persistence/RefLanguage.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace {

LangProxy& DynamicProxyOf(gf::Text& text) {
  LangProxy* proxy = text.gameObject().GetComponent<LangProxy>();
  if (proxy == nullptr) proxy = text.gameObject().AddComponent<LangProxy>(true);
  proxy->isDynamic = true;
  // A label that showed a number is back to a text.
  proxy->SetEnabled(true);
  return *proxy;
}

}  // namespace

namespace Util {

// str may be the proxy's own key (a refresh), so the proxy is written last.
void SetText(gf::Text* text, std::string_view str) {
  if (text == nullptr) return;
  std::string key(str);
  text->SetText(RefLanguage::GetValue(key));
  LangProxy& proxy = DynamicProxyOf(*text);
  proxy.langKey = std::move(key);
  // Arguments of an earlier formatted key would be applied to this one on the next change.
  proxy.langValue.clear();
}

void SetTextFormat(gf::Text* text, std::string_view str, std::span<const MsgValue> objs) {
  if (text == nullptr) return;
  std::string key(str);
  std::vector<MsgValue> args(objs.begin(), objs.end());
  text->SetText(RefLanguage::GetValueParam(key, args));
  LangProxy& proxy = DynamicProxyOf(*text);
  proxy.langKey = std::move(key);
  proxy.langValue = std::move(args);
}

void SetText(gf::Text* text, double value, std::string_view Pre) {
  if (text == nullptr) return;
  LangProxy* proxy = text->gameObject().GetComponent<LangProxy>();
  if (proxy != nullptr && proxy->enabled()) {
    proxy->SetEnabled(false);
    gf::log::Warn("发现不需要的LangProxy");
  }
  text->SetText(std::string(Pre) + ToolMgr::Instance().ACNum(value, false, 3));
}

}  // namespace Util
