// Setting a label's text from code: by language key (the label then follows language changes)
// or as a number (the label then stops following them).
#pragma once

#include "frame/MsgValue.h"

#include <span>
#include <string_view>

namespace gf {
class Text;
}

namespace Util {

// The label shows RefLanguage::GetValue(str) and keeps following the language. Null: nothing.
void SetText(gf::Text* text, std::string_view str);
// As SetText, with {0}, {1} ... of the key's text filled from objs.
void SetTextFormat(gf::Text* text, std::string_view str, std::span<const MsgValue> objs);
// The label shows Pre and value in the number display (no decimals), in no language.
void SetText(gf::Text* text, double value, std::string_view Pre);

}  // namespace Util
