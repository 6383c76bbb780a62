// Included first in every file of the browser build: what its C++ library (libc++ 13, from
// Emscripten 3.1.6) lacks of the C++20 library the game uses. Floating-point from_chars is built
// on the C library; to_chars writes the shortest text that reads back to the same value; bit_cast
// is the compiler's own.
#pragma once

#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <version>

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

namespace gearfall_compat {

template <typename T>
inline from_chars_result ParseFloat(const char* first, const char* last, T& value) {
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  // from_chars takes no white space, no plus sign and no hexadecimal prefix, unlike strtod.
  if (digits == last || *digits == '+' || *digits == ' ' || *digits == '\t' || *digits == '\n' ||
      (last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))) {
    return {first, errc::invalid_argument};
  }
  const string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double parsed = strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* ptr = first + (end - text.c_str());
  if (errno == ERANGE) return {ptr, errc::result_out_of_range};
  value = static_cast<T>(parsed);
  return {ptr, errc{}};
}

// The shortest text that reads back as value, in fixed notation or, with fixed false, in fixed
// or scientific notation, whichever is shorter (LibcxxCompat.cpp).
to_chars_result WriteFloat(char* first, char* last, double value, bool fixed);
to_chars_result WriteFloat(char* first, char* last, float value, bool fixed);

}  // namespace gearfall_compat

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return gearfall_compat::ParseFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  return gearfall_compat::ParseFloat(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return gearfall_compat::WriteFloat(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return gearfall_compat::WriteFloat(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  return gearfall_compat::WriteFloat(first, last, value, format == chars_format::fixed);
}

}  // namespace std
#endif
