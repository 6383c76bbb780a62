// A stored text the game cannot read (a gear list, an offer, a prop list, a date, a balance) is
// copied under "<key>.damaged-<timestamp>" before the reader falls back, so that no later write
// of the key loses it; the original stays where it is and the rest of the save is untouched.
#pragma once

#include <string>
#include <string_view>

// Logs one error line, "<key> is damaged (<problem>); <fallback>; ...", and keeps the key's text
// aside, once per distinct text however often the key is read. Returns the key the text is kept
// under, or nothing when key holds no text.
std::string KeepDamagedRecord(std::string_view key, std::string_view problem,
                              std::string_view fallback);
