// Tells texts that need no translation (amounts, prices, times, counts) from those that do.
#pragma once

#include <string_view>

class LanguageModuleTool {
 public:
  // True when, without digits and the characters $ . X x : /, nothing but white space or a
  // unit suffix of the number display (as written, or in lower case) is left.
  static bool isPureNumber(std::string_view Input);
};
