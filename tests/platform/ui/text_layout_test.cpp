// Line breaking: between words, between characters, only where a language allows.
#include "UiTest.h"

#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace gf {
namespace {

// Lays out English, Japanese, Thai and multi-paragraph text at narrow widths and checks where the
// lines break and that none exceeds the width. LayoutText returns a block whose lines hold
// half-open ranges of code points into the source text. This helper turns those ranges into
// strings without trailing spaces, so tests can compare what a line says, while range ends and
// widths are checked on the lines themselves.
std::vector<std::u32string> Lines(const RichText& t, const TextBlock& block) {
  std::vector<std::u32string> out;
  for (const LaidLine& l : block.lines) {
    std::u32string s = t.text.substr(size_t(l.begin), size_t(l.end - l.begin));
    while (!s.empty() && s.back() == U' ') s.pop_back();
    out.push_back(s);
  }
  return out;
}

TEST(TextLayout, EnglishWrapsBetweenWordsWithinTheWidth) {
  const RichText t = PlainText("The quick brown fox jumps over the lazy dog near the river bank");
  TextLayoutOptions o;
  o.maxWidth = 8.0f;
  const TextBlock block = LayoutText(t, o);
  ASSERT_GE(block.lines.size(), 3u);
  for (const LaidLine& l : block.lines) {
    EXPECT_LE(l.width, o.maxWidth + 1e-3f);
    // The space at a break stays with the line before it, so a later line's first character must
    // follow a space.
    EXPECT_TRUE(l.begin == 0 || t.text[size_t(l.begin) - 1] == U' ') << "line starts mid-word at " << l.begin;
  }
  EXPECT_EQ(block.lines.back().end, int(t.text.size()));
  // Greedy: the next line's first word would not have fitted.
  const TextBlock wide = LayoutText(t, {.maxWidth = 100.0f});
  EXPECT_EQ(wide.lines.size(), 1u);
}

TEST(TextLayout, JapaneseBreaksBetweenCharactersButNotBeforeClosingMarks) {
  const RichText t = PlainText("歯車を二つ重ねると、次のレベルの歯車になります。ボールが落ちるたびに、お金が増えていきます。");
  // Several widths move the breaks along the text, giving the closing marks and the ー in ボール more
  // chances to land at a line start.
  for (float width : {5.0f, 7.0f, 9.5f}) {
    SCOPED_TRACE(width);
    const TextBlock block = LayoutText(t, {.maxWidth = width});
    ASSERT_GE(block.lines.size(), 3u);
    for (const auto& line : Lines(t, block)) {
      // front() on an empty string is undefined, so stop here first.
      ASSERT_FALSE(line.empty());
      EXPECT_NE(line.front(), U'、');
      EXPECT_NE(line.front(), U'。');
      EXPECT_NE(line.front(), U'ー') << "prolonged sound mark opens a line";
    }
    for (const LaidLine& l : block.lines) EXPECT_LE(l.width, width + 1e-3f);
  }
}

TEST(TextLayout, ThaiBreaksOnlyBetweenWords) {
  // Thai has no spaces between words; the breaks must come from the dictionary.
  const std::u32string words[] = {U"เมื่อ", U"รวม", U"เฟือง", U"สอง", U"อัน", U"เข้า", U"ด้วย", U"กัน",
                                  U"คุณ", U"จะ", U"ได้", U"รับ", U"เฟือง", U"ระดับ", U"ถัด", U"ไป"};
  std::u32string text;
  // End offsets of the words in code points, starting 5, 8, 13; the last equals the text length,
  // so the final line passes too.
  std::set<int> boundaries;
  for (const auto& w : words) {
    text += w;
    boundaries.insert(int(text.size()));
  }
  const RichText t{text, {}};
  for (float width : {3.0f, 4.5f, 6.0f}) {
    SCOPED_TRACE(width);
    const TextBlock block = LayoutText(t, {.maxWidth = width});
    ASSERT_GE(block.lines.size(), 2u);
    for (const LaidLine& l : block.lines) {
      EXPECT_TRUE(boundaries.count(l.end)) << "a line ends inside a word at " << l.end;
      EXPECT_LE(l.width, width + 1e-3f);
    }
  }
}

TEST(TextLayout, LineFeedsBreakAndAWordTooWideIsSplit) {
  const RichText t = PlainText("one\n\ntwo Supercalifragilisticexpialidocious");
  const TextBlock block = LayoutText(t, {.maxWidth = 4.0f});
  const auto lines = Lines(t, block);
  // one, the empty line, two, and at least two pieces of the long word.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], U"one");
  EXPECT_EQ(lines[1], U"") << "an empty paragraph keeps its line";
  EXPECT_EQ(lines[2], U"two");
  for (const LaidLine& l : block.lines) EXPECT_LE(l.width, 4.0f + 1e-3f);
  EXPECT_GT(block.height, 4.5f * block.lines[0].baseline * 0.9f);
  for (size_t i = 1; i < block.lines.size(); ++i) EXPECT_GT(block.lines[i].baseline, block.lines[i - 1].baseline);
}

}  // namespace
}  // namespace gf
