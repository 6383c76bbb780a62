// A packaged text resource as loaded: its name (for messages) and its whole text.
#pragma once

#include <string>

struct TextAsset {
  std::string name;
  std::string text;
};
