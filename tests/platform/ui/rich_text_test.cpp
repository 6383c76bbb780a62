// Colour tags in text.
#include "UiTest.h"

#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>

namespace gf {
namespace {

// Runs each input through ParseRichText, then compares the stripped text and the colour ColorAt
// gives at one character index, so tags that parse and tags that stay as literal text are both
// covered.
TEST(RichText, ColourTagsParse) {
  const glm::vec4 base(1.0f), red(1, 0, 0, 1), green(0, 1, 0, 1);
  struct Case {
    const char* in;
    std::u32string text;
    int probe;
    glm::vec4 color;
  };
  // Probes index the stripped text: in "Price 12!", 6 is the '1' and 8 the '!'. Malformed or
  // unmatched tags stay in the text and colour nothing.
  const Case cases[] = {
      {"Price <color=#FF0000>12</color>!", U"Price 12!", 6, red},
      {"Price <color=#FF0000>12</color>!", U"Price 12!", 8, base},
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>", U"abc", 1, green},
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>", U"abc", 2, red},
      {"<color=#FF000080>x", U"x", 0, glm::vec4(1, 0, 0, 128.0f / 255.0f)},
      {"<color=red>x</color>", U"<color=red>x</color>", 0, base},
      {"<color=#12>x", U"<color=#12>x", 0, base},
      {"a</color>b", U"a</color>b", 0, base},
      {"<color=#00FF00", U"<color=#00FF00", 0, base},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const RichText r = ParseRichText(c.in);
    EXPECT_EQ(r.text, c.text);
    const glm::vec4 got = r.ColorAt(c.probe, base);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.color[k], 1e-3f);
  }
}

}  // namespace
}  // namespace gf
