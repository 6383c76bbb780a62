// The bare name of a type ("CoDelegator" for ::CoDelegator or game::CoDelegator<int>), taken at
// compile time from the compiler's function signature; used to name objects and log lines.
#pragma once

#include <string_view>

template <class T>
constexpr std::string_view BareTypeName() {
  std::string_view s = __PRETTY_FUNCTION__;
  // GCC: "... [with T = ns::Name; ...]", Clang: "... [T = ns::Name]".
  const size_t start = s.find("T = ") + 4;
  s = s.substr(start, s.find_first_of(";]", start) - start);
  s = s.substr(0, s.find('<'));
  const size_t colon = s.rfind("::");
  return colon == std::string_view::npos ? s : s.substr(colon + 2);
}
