// On a text label: keeps the label in the player's language. It holds the label's language key
// (and format arguments, for keys with placeholders) and rewrites the label on every LangChange
// while it exists and is enabled. A label authored with its key as its text picks the key up
// at creation; a label set from code (Util::SetText) gets its key from there.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/MsgValue.h"
#include "platform/Component.h"

#include <string>
#include <vector>

namespace gf {
class Text;
}

class LangProxy : public gf::Component {
 public:
  LangProxy() = default;
  // isDynamic: the key comes from code, not from the label's authored text.
  explicit LangProxy(bool dynamic) : isDynamic(dynamic) {}

  std::string langKey;
  std::vector<MsgValue> langValue;  // format arguments; empty for a plain key
  bool isDynamic = false;
  gf::Text* txt = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void OnLangChange(const MsgArgs& objs = MsgArgs::Empty());

 private:
  bool registered_ = false;
};
