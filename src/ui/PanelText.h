// Texts of the window panels: a level caption through the language table's "LV {0}" pattern,
// and fixed labels keyed by their template text.
#pragma once

#include <cstdint>
#include <string>

// A translation whose pattern is broken falls back to the English pattern (with a log line).
std::string LevelCaption(int32_t lv);

namespace gf {
class GameObject;
class Text;
}  // namespace gf

// A fixed label of a window: its template text is the language key, kept and looked up again
// each time the window opens, so the label follows the player's language.
class KeyedLabel {
 public:
  KeyedLabel(const gf::GameObject& root, const char* path);
  void Refresh();

 private:
  gf::Text* text_ = nullptr;
  std::string key_;
};
