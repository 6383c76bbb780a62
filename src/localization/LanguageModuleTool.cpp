/*
 * Strips the number characters from a text and judges what is left, first as white space, then
 * against the suffixes in RefUnits.
 */
#include "localization/LanguageModuleTool.h"

#include "persistence/RefUnits.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool IsNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '$' || c == '.' || c == 'X' || c == 'x' || c == ':' || c == '/';
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool LanguageModuleTool::isPureNumber(std::string_view Input) {
  std::string rest;
  std::copy_if(Input.begin(), Input.end(), std::back_inserter(rest), [](char c) { return !IsNumberChar(c); });
  // Also true for an empty remainder: "12:30" and an empty input both end here.
  if (std::all_of(rest.begin(), rest.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; })) {
    return true;
  }
  for (const auto& [id, row] : RefUnits::cacheMap) {
    // The whole remainder must match, so "1.5K" passes only if a unit's Part is "K" or "k".
    if (!row.Part.empty() && (rest == row.Part || rest == Lower(row.Part))) return true;
  }
  return false;
}
