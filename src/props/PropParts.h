// Finding the named parts of a prop model: its counter text and its animated part.
#pragma once

#include <string>
#include <string_view>

namespace gf {
class GameObject;
class TextMesh;
}  // namespace gf
class PropAnimator;

namespace prop_parts {

gf::TextMesh* Text(gf::GameObject* modle, std::string_view path);
PropAnimator* Animator(gf::GameObject* modle, std::string_view path);
// "{0}/{1}" into the text, shown.
void ShowCount(gf::TextMesh* text, int32_t done, int32_t need);
void SetShown(gf::TextMesh* text, bool shown);

}  // namespace prop_parts
