// Texts of the window panels: a level caption through the language table's "LV {0}" pattern,
// and fixed labels keyed by their template text. Both follow language changes.
#pragma once

#include <cstdint>
#include <string>

namespace gf {
class GameObject;
class Text;
}  // namespace gf

void SetLevelCaption(gf::Text* text, int32_t lv);

// A fixed label of a window: its template text is the language key.
class KeyedLabel {
 public:
  KeyedLabel(const gf::GameObject& root, const char* path);
  void Refresh();

 private:
  gf::Text* text_ = nullptr;
  std::string key_;
};
