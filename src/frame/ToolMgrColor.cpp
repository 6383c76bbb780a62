// Colour texts of the gear colour constants.
#include "frame/ToolMgr.h"

#include "platform/Log.h"

#include <optional>

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// One channel of n hex digits (1 or 2), as 0..1; a single digit stands for itself twice.
std::optional<float> Channel(std::string_view digits) {
  int value = 0;
  for (char c : digits) {
    const auto d = HexDigit(c);
    if (!d) return std::nullopt;
    value = value * 16 + *d;
  }
  // "8" is read as "88": 8 × 17 = 136, and "F" gives 15 × 17 = 255, a full 1.
  if (digits.size() == 1) value *= 17;
  return static_cast<float>(value) / 255.0f;
}

std::optional<glm::vec4> ParseHtmlColor(std::string_view hex) {
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  const std::string_view digits = hex.substr(1);
  const size_t n = digits.size();
  // With these lengths n / width is 3 or 4, so the loop below stays within the four channels.
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const size_t width = n <= 4 ? 1 : 2;
  // The three-channel forms leave alpha at this 1, so "#F00" is opaque red.
  glm::vec4 color(1.0f);
  for (size_t i = 0; i < n / width; ++i) {
    const auto c = Channel(digits.substr(i * width, width));
    if (!c) return std::nullopt;
    color[static_cast<int>(i)] = *c;
  }
  return color;
}

}  // namespace

glm::vec4 ToolMgr::HexToColor(std::string_view hex) {
  if (const auto color = ParseHtmlColor(hex)) return *color;
  // The result here equals that of "#00000000"; the log line is what tells a bad text from it.
  gf::log::Error("Hex {0} To Color Failed!", hex);
  return glm::vec4(0.0f);
}
