/*
 * Finds the places where a paragraph may wrap by running ICU's line iterator over a UTF-16 copy of
 * it. The boundaries ICU reports are mapped back to code point indices through a table filled
 * during the conversion. If ICU fails to open or to take the text, AtSpaces supplies the breaks
 * instead. The iterator is shared and holds the text being walked, so calls must not overlap.
 */
#include "platform/ui/LineBreaks.h"

#include "platform/Log.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

namespace gf {
namespace {

// One line-break iterator for the process; ICU builds its rules and dictionaries once.
class BreakIterator {
 public:
  BreakIterator() {
    UErrorCode status = U_ZERO_ERROR;
    iterator_ = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    if (U_FAILURE(status)) {
      log::Error("The line breaker could not start ({0}); texts wrap at spaces only", u_errorName(status));
      iterator_ = nullptr;
    }
  }
  ~BreakIterator() {
    if (iterator_) ubrk_close(iterator_);
  }
  UBreakIterator* get() const { return iterator_; }

 private:
  UBreakIterator* iterator_ = nullptr;
};

// Breaks after the last space of a run: "a  b" gives 3 and 4. The end is added separately, so
// trailing spaces do not list it twice.
std::vector<int> AtSpaces(std::u32string_view text) {
  std::vector<int> out;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == U' ' && text[i + 1] != U' ') out.push_back(int(i + 1));
  }
  out.push_back(int(text.size()));
  return out;
}

}  // namespace

std::vector<int> LineBreakOpportunities(std::u32string_view text) {
  static BreakIterator breaker;
  if (!breaker.get()) return AtSpaces(text);
  // ICU counts in UTF-16 units; remember which code point each unit starts.
  std::u16string utf16;
  std::vector<int> codepointAt;
  utf16.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i] <= 0x10FFFF ? text[i] : U'\uFFFD';
    if (c > 0xFFFF) {
      utf16.push_back(char16_t(U16_LEAD(c)));
      utf16.push_back(char16_t(U16_TRAIL(c)));
      // Both halves of a surrogate pair map to the same code point, which keeps the table as long
      // as utf16.
      codepointAt.insert(codepointAt.end(), {int(i), int(i)});
    } else {
      utf16.push_back(char16_t(c));
      codepointAt.push_back(int(i));
    }
  }
  // ICU also reports the end of the text as a boundary, one past the last unit.
  codepointAt.push_back(int(text.size()));
  UErrorCode status = U_ZERO_ERROR;
  // ICU reads utf16 in place, so the string must stay alive and unchanged during the loop below.
  ubrk_setText(breaker.get(), utf16.data(), int32_t(utf16.size()), &status);
  if (U_FAILURE(status)) return AtSpaces(text);
  std::vector<int> out;
  for (int32_t at = ubrk_following(breaker.get(), 0); at != UBRK_DONE; at = ubrk_next(breaker.get())) {
    out.push_back(codepointAt[size_t(at)]);
  }
  // Empty text yields no boundary after 0, yet callers still get its size as the last entry.
  if (out.empty() || out.back() != int(text.size())) out.push_back(int(text.size()));
  return out;
}

}  // namespace gf
