/*
 * Builds a fontconfig pattern from a family name or a single character and resolves both through
 * MatchFile, which returns the file path and sets the face index.
 */
#include "platform/render/FontFiles.h"

#include <fontconfig/fontconfig.h>

namespace gf::fontfiles {
namespace {

// Takes ownership of pattern and destroys it. Both substitution calls must precede FcFontMatch,
// which expects a completed pattern.
std::string MatchFile(FcPattern* pattern, int& index) {
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  if (match) {
    FcChar8* path = nullptr;
    // The path belongs to match, so it is copied into the string before match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

std::string Family(const std::string& family, bool bold, int& index) {
  const std::string pattern = family + (bold ? ":bold" : "");
  return MatchFile(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), index);
}

std::string Covering(char32_t c, bool bold, int& index) {
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* set = FcCharSetCreate();
  FcCharSetAddChar(set, c);
  FcPatternAddCharSet(pattern, FC_CHARSET, set);
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // The pattern holds its own reference to the set, so ours can be released here.
  FcCharSetDestroy(set);
  return MatchFile(pattern, index);
}

// Frees fontconfig's own configuration, which it would otherwise keep to the end.
void Release() { FcFini(); }

}  // namespace gf::fontfiles
