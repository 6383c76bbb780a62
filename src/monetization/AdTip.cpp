#include "monetization/AdTip.h"

#include "persistence/RefLanguage.h"
#include "platform/Log.h"

// Until the message-tip window exists the tip goes to the log only.
void ShowAdTip(std::string_view key) { gf::log::Info("tip: {0}", RefLanguage::GetValue(key)); }
