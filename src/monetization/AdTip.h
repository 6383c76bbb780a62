// The short message the advert code shows the player ("AD not ready", "Waiting to refresh!").
#pragma once

#include <string_view>

// key: a language key.
void ShowAdTip(std::string_view key);
