// One entry of the language list: a copy of the list's template button that shows a
// language's native name and chooses that language when tapped.
#pragma once

namespace gf {
class Button;
class GameObject;
class Text;
}  // namespace gf

struct LangBtnView {
  gf::GameObject* go = nullptr;
  int lang = 0;
  gf::Button* button = nullptr;
  gf::Text* txtDesc = nullptr;  // the child label "Text"
};
