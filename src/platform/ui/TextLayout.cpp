/*
 * Breaks text into lines and positions its glyphs, all in ems with y running down from 0 into
 * negatives. LayoutText splits at line feeds, shapes each paragraph whole to measure it, and lets
 * LineEnds choose the breaks from those pen positions. The resulting lines are shaped again on
 * their own and kept in LineBuild. A second pass sets baselines and alignment, which has to wait
 * until the widest line is known.
 */
#include "platform/ui/TextLayout.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/TextShaper.h"
#include "platform/ui/LineBreaks.h"

#include <algorithm>

namespace gf {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

float AlignFraction(TextAlign align) {
  return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

// Ascender and descender (negative) of a font, in ems.
glm::vec2 Extent(int font) {
  FT_Face face = FontLibrary::Get().Face(font);
  const float em = float(face->units_per_EM);
  return {float(face->ascender) / em, float(face->descender) / em};
}

// Where each code point of a shaped paragraph starts along the line, in ems; [n] is the end.
std::vector<float> PenPositions(const ShapedText& shaped, size_t n) {
  // -1 marks code points that no glyph starts, such as the second letter of a ligature.
  std::vector<float> x(n + 1, -1.0f);
  for (const ShapedGlyph& g : shaped.glyphs) {
    const size_t c = size_t(g.cluster);
    if (c < n && x[c] < 0.0f) x[c] = g.pen.x;
  }
  x[n] = shaped.width;
  // Backwards, so gaps take the start of the next cluster. For "fix" with "fi" joined at 0, "x" at
  // 0.6 and the end at 1.1, the result is 0, 0.6, 0.6, 1.1.
  for (size_t i = n; i-- > 0;) {
    if (x[i] < 0.0f) x[i] = x[i + 1];
  }
  return x;
}

size_t TrimEnd(std::u32string_view text, size_t begin, size_t end) {
  while (end > begin && IsSpace(text[end - 1])) --end;
  return end;
}

// Greedy line ends of one paragraph (code point indices, each past its line).
std::vector<size_t> LineEnds(std::u32string_view para, const std::vector<float>& x, float maxWidth) {
  const size_t n = para.size();
  // An empty paragraph still returns one end, which gives a blank line its height.
  if (maxWidth <= 0.0f || n == 0) return {n};
  const std::vector<int> breaks = LineBreakOpportunities(para);
  // Trailing spaces do not count: with letters of 0.5 and a space of 0.25, "aa " fits a width of
  // 1. The small slack absorbs rounding.
  auto fits = [&](size_t begin, size_t end) { return x[TrimEnd(para, begin, end)] - x[begin] <= maxWidth + 1e-4f; };
  std::vector<size_t> ends;
  for (size_t begin = 0, next = 0; begin < n;) {
    while (next < breaks.size() && size_t(breaks[next]) <= begin) ++next;
    size_t end = 0;
    // Stops at the first break that does not fit. Breaks here lie past begin, so an end of 0 can
    // only mean that none did.
    for (size_t k = next; k < breaks.size() && fits(begin, size_t(breaks[k])); ++k) end = size_t(breaks[k]);
    if (end == 0) {
      // Nothing fits: the first word alone is too wide, so split it between characters.
      const size_t wordEnd = next < breaks.size() ? size_t(breaks[next]) : n;
      // At least one code point is taken, however narrow the width, or the loop would not advance.
      end = begin + 1;
      while (end < wordEnd && fits(begin, end + 1)) ++end;
      // Code points inside a shaped cluster start where the next cluster does: keep them whole.
      while (end < wordEnd && x[end] == x[end + 1]) ++end;
    }
    ends.push_back(end);
    begin = end;
  }
  return ends;
}

// Holds a shaped line between the two passes.
struct LineBuild {
  LaidLine line;
  ShapedText shaped;
  int first = 0;  // code point of the whole text where the shaped part starts
};

}  // namespace

TextBlock LayoutText(const RichText& rich, const TextLayoutOptions& options) {
  FontLibrary& fonts = FontLibrary::Get();
  const std::u32string_view text = rich.text;
  const int mainFont = fonts.FontFor(U'A', options.bold, -1);
  // Without a main font there are no metrics for a line, so the block comes back empty.
  if (mainFont < 0) return {};
  std::vector<LineBuild> lines;
  // The bound is inclusive, so empty text gives one line and "a\n" gives two.
  for (size_t pStart = 0; pStart <= text.size();) {
    size_t pEnd = text.find(U'\n', pStart);
    if (pEnd == std::u32string_view::npos) pEnd = text.size();
    const std::u32string_view para = text.substr(pStart, pEnd - pStart);
    const ShapedText whole = ShapeCodepoints(para, options.bold);
    const std::vector<float> x = PenPositions(whole, para.size());
    size_t begin = 0;
    for (size_t end : LineEnds(para, x, options.maxWidth)) {
      LineBuild b;
      b.line.begin = int(pStart + begin);
      b.line.end = int(pStart + end);
      b.first = b.line.begin;
      // Shaping the line alone starts its pens at 0 and drops trailing spaces from its width,
      // though line.end still includes them. Clusters now count from the line's start, hence
      // first.
      b.shaped = ShapeCodepoints(para.substr(begin, TrimEnd(para, begin, end) - begin), options.bold);
      b.line.width = b.shaped.width;
      lines.push_back(std::move(b));
      begin = end;
    }
    pStart = pEnd + 1;
  }

  TextBlock block;
  float cursor = 0.0f;
  for (const LineBuild& b : lines) block.width = std::max(block.width, b.line.width);
  // Without a wrapping width, lines align against the widest one.
  const float span = options.maxWidth > 0.0f ? options.maxWidth : block.width;
  for (LineBuild& b : lines) {
    // Starting from the main font gives empty lines a height; taller fallback fonts then enlarge
    // the line.
    glm::vec2 extent = Extent(mainFont);
    for (const ShapedGlyph& g : b.shaped.glyphs) {
      const glm::vec2 e = Extent(g.font);
      extent = {std::max(extent.x, e.x), std::min(extent.y, e.y)};
    }
    const float natural = extent.x - extent.y;
    // Extra spacing is split above and below. With extents 0.8 and -0.2 and a spacing of 1.5, the
    // first baseline is at 1.05 and the next line starts at 1.5.
    b.line.baseline = cursor + extent.x + 0.5f * natural * (options.lineSpacing - 1.0f);
    cursor += natural * options.lineSpacing;
    const float shift = (span - b.line.width) * AlignFraction(options.align);
    for (const ShapedGlyph& g : b.shaped.glyphs) {
      // The baseline is a distance downwards, so it is subtracted to keep y pointing up.
      block.glyphs.push_back({g.font, g.glyph, {shift + g.pen.x, g.pen.y - b.line.baseline},
                              rich.ColorAt(b.first + g.cluster, options.color)});
    }
    block.lines.push_back(b.line);
  }
  block.height = cursor;
  return block;
}

}  // namespace gf
