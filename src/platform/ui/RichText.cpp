/*
 * Separates colour tags from the text they surround. ParseRichText decodes the UTF-8 through
 * PlainText, copies ordinary code points to the output and records a span for each tag that
 * parses, with ParseHexColor judging the colour. Span indices refer to the output, where the tags
 * are gone, so ColorAt can be asked with the same indices the layout uses.
 */
#include "platform/ui/RichText.h"

#include "platform/render/TextShaper.h"

#include <charconv>

namespace gf {
namespace {

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

// Keeps one char per code point, so the length check still holds; the '?' then fails as a hex
// digit.
std::string Narrow(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) out.push_back(c < 0x80 ? char(c) : '?');
  return out;
}

}  // namespace

std::optional<glm::vec4> ParseHexColor(std::string_view hex) {
  if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
  if (hex.front() != '#') return std::nullopt;
  glm::vec4 c(1.0f);
  // Runs three times for 7 characters and four for 9; without the fourth, alpha stays 1. "#FF8000"
  // gives 1, 0.502, 0.
  for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    unsigned value = 0;
    const char* first = hex.data() + 1 + i * 2;
    const auto [end, ec] = std::from_chars(first, first + 2, value, 16);
    // from_chars accepts a single digit before a stray character, so the end must be checked too:
    // "1G" is refused.
    if (ec != std::errc() || end != first + 2) return std::nullopt;
    c[int(i)] = float(value) / 255.0f;
  }
  return c;
}

glm::vec4 RichText::ColorAt(int i, const glm::vec4& base) const {
  // Spans are stored in opening order, so going backwards meets the innermost one first.
  for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
    if (i >= it->begin && i < it->end) return it->color;
  }
  return base;
}

RichText PlainText(std::string_view utf8) {
  const std::vector<char32_t> decoded = DecodeUtf8(utf8);
  return {std::u32string(decoded.begin(), decoded.end()), {}};
}

RichText ParseRichText(std::string_view utf8) {
  const RichText plain = PlainText(utf8);
  const std::u32string_view in = plain.text;
  RichText out;
  // A stack, so a closing tag ends the latest open span: "a<color=#FF0000>b</color>c" becomes
  // "abc" with the span 1 to 2.
  std::vector<size_t> open;  // indices into out.spans of the tags not yet closed
  for (size_t i = 0; i < in.size();) {
    const std::u32string_view rest = in.substr(i);
    if (rest.starts_with(kOpen)) {
      const size_t close = rest.find(U'>');
      const auto color = close == std::u32string_view::npos
                             ? std::nullopt
                             : ParseHexColor(Narrow(rest.substr(kOpen.size(), close - kOpen.size())));
      if (color) {
        open.push_back(out.spans.size());
        out.spans.push_back({int(out.text.size()), -1, *color});
        i += close + 1;
        continue;
      }
    } else if (rest.starts_with(kClose) && !open.empty()) {
      out.spans[open.back()].end = int(out.text.size());
      open.pop_back();
      i += kClose.size();
      continue;
    }
    // A refused tag loses only its first character to this step; scanning goes on inside it.
    out.text.push_back(in[i]);
    ++i;
  }
  for (size_t s : open) out.spans[s].end = int(out.text.size());
  return out;
}

}  // namespace gf
