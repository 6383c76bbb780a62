/*
 * Turns a line of text into glyphs with pen positions in ems. ShapeText decodes UTF-8 to code
 * points, and ShapeCodepoints cuts these into runs of one font, shapes each with HarfBuzz and
 * moves one pen along through all of them.
 */
#include "platform/render/TextShaper.h"

#include "platform/render/FontLibrary.h"

namespace gf {

std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow, -1 marking an invalid one. E2 82 AC: two follow,
    // and 0x2, then 0x82, then 0x20AC build up in c.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      ok = (cb & 0xC0) == 0x80;
      c = (c << 6) | (cb & 0x3F);
    }
    out.push_back(ok ? c : U'\uFFFD');
    // After a bad sequence only one byte is skipped, so decoding picks up at the next valid lead;
    // a line ending in E2 82 gives two U+FFFD.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

ShapedText ShapeText(std::string_view utf8, bool bold) {
  const std::vector<char32_t> text = DecodeUtf8(utf8);
  return ShapeCodepoints(std::u32string_view(text.data(), text.size()), bold);
}

ShapedText ShapeCodepoints(std::u32string_view text, bool bold) {
  FontLibrary& fonts = FontLibrary::Get();
  ShapedText out;
  out.capHeight = fonts.CapHeight(bold);
  const auto* codepoints = reinterpret_cast<const uint32_t*>(text.data());
  const int length = static_cast<int>(text.size());
  constexpr float kScale = 1.0f / (64.0f * FontLibrary::kPixelsPerEm);  // 26.6 pixels to ems
  hb_buffer_t* buffer = hb_buffer_create();
  float penX = 0.0f;
  for (int start = 0; start < length;) {
    const int font = fonts.FontFor(text[static_cast<size_t>(start)], bold, -1);
    // The run grows while FontFor, told the current font, keeps answering with it. A run whose
    // font is negative adds neither glyphs nor width.
    int end = start + 1;
    while (end < length && fonts.FontFor(text[static_cast<size_t>(end)], bold, font) == font) ++end;
    if (font >= 0) {
      hb_buffer_clear_contents(buffer);
      // HarfBuzz gets the whole line with just this run marked, so it sees the neighbours as
      // context and clusters count from the start of the line.
      hb_buffer_add_utf32(buffer, codepoints, length, static_cast<unsigned>(start), end - start);
      hb_buffer_guess_segment_properties(buffer);
      hb_shape(fonts.Shaper(font), buffer, nullptr, 0);
      unsigned count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
      for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds the font's glyph index, no longer a character. Offsets
        // shift this glyph only; the advance moves the pen.
        out.glyphs.push_back({font, info[i].codepoint,
                              {penX + float(pos[i].x_offset) * kScale, float(pos[i].y_offset) * kScale},
                              int(info[i].cluster)});
        penX += float(pos[i].x_advance) * kScale;
      }
    }
    start = end;
  }
  hb_buffer_destroy(buffer);
  out.width = penX;
  return out;
}

}  // namespace gf
