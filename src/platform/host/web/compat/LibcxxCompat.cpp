// Floating-point to_chars for the browser's C++ library. The shortest digits come from fmt's
// Dragonbox: a search over printf precisions, each read back with strtod, cost about 100 times
// as much in WebAssembly, where printf works in software 128-bit floating point, and the cash
// display formats on every payout.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace std::gearfall_compat {
namespace {

// A finite value as its shortest digits, without leading or trailing zeros, and the power of
// ten of the first digit.
struct Decimal {
  char digits[24] = {};
  int count = 0;
  int exponent = 0;
};

// Reads fmt's shortest form ("123.45", "0.001", "1e+22", "1.5e-07") into digits and exponent.
template <typename T>
Decimal Shortest(T magnitude) {
  char text[48];
  const auto written = fmt::format_to_n(text, sizeof text - 1, "{}", magnitude);
  *written.out = '\0';
  Decimal d;
  int dot = -1, leading = 0;
  const char* c = text;
  for (; *c != '\0' && *c != 'e'; ++c) {
    if (*c == '.') {
      dot = int(c - text);
    } else if (d.count == 0 && *c == '0') {
      ++leading;  // zeros before the first digit, counted for the exponent
    } else {
      d.digits[d.count++] = *c;
    }
  }
  const int whole = (dot < 0 ? int(c - text) : dot);  // digits before the dot
  d.exponent = whole - 1 - leading;
  if (*c == 'e') d.exponent += atoi(c + 1);
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) {  // zero
    d.digits[d.count++] = '0';
    d.exponent = 0;
  }
  return d;
}

int FixedLength(const Decimal& d) {
  if (d.exponent >= d.count - 1) return d.exponent + 1;
  if (d.exponent >= 0) return d.count + 1;
  return 1 + 1 + (-d.exponent - 1) + d.count;
}

int ScientificLength(const Decimal& d) {
  const int e = std::abs(d.exponent);
  return d.count + (d.count > 1 ? 1 : 0) + 2 + (e >= 100 ? 3 : 2);
}

// A whole number beyond the float type's exact integers is written out exactly: of the texts of
// that length which read back, it lies nearest the value.
char* PutFixed(char* out, const Decimal& d, double magnitude, double exactBelow) {
  if (d.exponent >= d.count - 1) {
    if (magnitude >= exactBelow) return out + snprintf(out, size_t(d.exponent) + 2, "%.0f", magnitude);
    out = std::copy(d.digits, d.digits + d.count, out);
    return std::fill_n(out, d.exponent - d.count + 1, '0');
  }
  if (d.exponent >= 0) {
    out = std::copy(d.digits, d.digits + d.exponent + 1, out);
    *out++ = '.';
    return std::copy(d.digits + d.exponent + 1, d.digits + d.count, out);
  }
  *out++ = '0';
  *out++ = '.';
  out = std::fill_n(out, -d.exponent - 1, '0');
  return std::copy(d.digits, d.digits + d.count, out);
}

char* PutScientific(char* out, const Decimal& d) {
  *out++ = d.digits[0];
  if (d.count > 1) {
    *out++ = '.';
    out = std::copy(d.digits + 1, d.digits + d.count, out);
  }
  *out++ = 'e';
  *out++ = d.exponent < 0 ? '-' : '+';
  const int e = std::abs(d.exponent);
  if (e >= 100) *out++ = char('0' + e / 100);
  *out++ = char('0' + e / 10 % 10);
  *out++ = char('0' + e % 10);
  return out;
}

template <typename T>
to_chars_result Write(char* first, char* last, T value, bool fixed) {
  if (!std::isfinite(value)) {
    const char* text = std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan") : value < 0 ? "-inf" : "inf";
    const size_t length = strlen(text);
    if (size_t(last - first) < length) return {last, errc::value_too_large};
    return {std::copy(text, text + length, first), errc{}};
  }
  const Decimal d = Shortest(std::fabs(value));
  const bool scientific = !fixed && ScientificLength(d) < FixedLength(d);
  const int length = (std::signbit(value) ? 1 : 0) + (scientific ? ScientificLength(d) : FixedLength(d));
  if (length > last - first) return {last, errc::value_too_large};
  char* out = first;
  if (std::signbit(value)) *out++ = '-';
  const double exactBelow = std::ldexp(1.0, std::numeric_limits<T>::digits);
  out = scientific ? PutScientific(out, d) : PutFixed(out, d, std::fabs(double(value)), exactBelow);
  return {out, errc{}};
}

}  // namespace

to_chars_result WriteFloat(char* first, char* last, double value, bool fixed) {
  return Write(first, last, value, fixed);
}
to_chars_result WriteFloat(char* first, char* last, float value, bool fixed) {
  return Write(first, last, value, fixed);
}

}  // namespace std::gearfall_compat
