// Names of enumeration members, for logs and for save keys built from member names
// ("BuyTime_SAVE_KEY_W0_TBall"). An enumeration opts in by specialising EnumNames with the
// names of its values 0, 1, 2, ... in order:
//
//   template <> struct gf::EnumNames<GearType> {
//     static constexpr std::array<std::string_view, 2> names{"Income", "Ball"};
//   };
#pragma once

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace gf {

// ASCII letters compared without regard to case (member names and table cells are ASCII).
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

template <class T>
struct EnumNames;

template <class T>
std::string_view EnumName(T value) {
  const auto& names = EnumNames<T>::names;
  const auto i = static_cast<size_t>(value);
  return i < names.size() ? names[i] : std::string_view{};
}

// The member's name, or its number when the value has no name (as a boxed value prints).
template <class T>
std::string EnumText(T value) {
  const std::string_view name = EnumName(value);
  return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

template <class T>
std::optional<T> ParseEnumExact(std::string_view text) {
  const auto& names = EnumNames<T>::names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return static_cast<T>(i);
  }
  return std::nullopt;
}

template <class T>
std::optional<T> ParseEnumIgnoreCase(std::string_view text) {
  const auto& names = EnumNames<T>::names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (EqualsIgnoreCase(names[i], text)) return static_cast<T>(i);
  }
  return std::nullopt;
}

}  // namespace gf
