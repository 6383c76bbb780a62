// Private to the renderer: where font files are found. On the desktop fontconfig answers; in the
// browser the page ships a fixed set of faces under /fonts (subset to the game's texts).
#pragma once

#include <string>

namespace gf::fontfiles {

// The file of a family ("Noto Sans Thai") in its regular or bold face, with the face's index in
// a collection; empty when there is none.
std::string Family(const std::string& family, bool bold, int& index);
// A file whose font has a glyph for c, as near the wanted weight as there is; empty for none.
std::string Covering(char32_t c, bool bold, int& index);
// Frees what the lookups keep (fontconfig's configuration).
void Release();

}  // namespace gf::fontfiles
