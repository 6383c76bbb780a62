// The short message the advert code shows the player ("AD not ready", "Waiting to refresh!"):
// the message tip, and a log line (the tip may be missing, in tests or a broken install).
#pragma once

#include <string_view>

// key: a language key.
void ShowAdTip(std::string_view key);
