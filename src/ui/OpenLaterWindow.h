// Opens a window by name when its template exists; a window that is not in the game yet gets one
// log line instead, so a button can be wired before its window is.
#pragma once

#include <string_view>

// True when the window was opened.
bool OpenWindowIfBuilt(std::string_view name);
