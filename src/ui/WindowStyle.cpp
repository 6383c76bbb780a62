#include "ui/WindowStyle.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr float kSmallestLabel = 0.55f;  // of the authored size

bool NamedLike(const gf::GameObject& o, std::string_view lower) {
  const std::string& name = o.name();
  if (name.size() != lower.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != lower[i]) return false;
  }
  return true;
}

gf::GameObject* ChildNamedLike(const gf::GameObject& parent, std::string_view lower) {
  for (gf::Transform* child : parent.transform().children()) {
    if (NamedLike(child->gameObject(), lower)) return &child->gameObject();
  }
  return nullptr;
}

bool Dark(const glm::vec4& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b < 0.5f; }

void StyleClose(gf::GameObject* close) {
  if (close == nullptr) return;
  if (auto* image = close->GetComponent<gf::Image>()) image->SetColor(window_style::Close);
}

// The authored height of an element in canvas units, or less than 0 where it follows the screen.
float AuthoredHeight(const gf::GameObject& o) {
  const auto* rect = o.GetComponent<gf::RectTransform>();
  if (rect == nullptr) return -1.0f;
  const gf::RectLayout& l = rect->layout();
  if (l.anchorMin.y == l.anchorMax.y) return l.sizeDelta.y;
  const gf::Transform* parent = o.transform().parent();
  const float outer = parent != nullptr ? AuthoredHeight(parent->gameObject()) : -1.0f;
  return outer < 0.0f ? -1.0f : outer * (l.anchorMax.y - l.anchorMin.y) + l.sizeDelta.y;
}

// Labels and titles are one line in a box not much taller than the text: in a longer language
// they shrink to fit instead of breaking a word.
void FitLabels(const gf::GameObject& window) {
  std::vector<gf::Text*> texts;
  window.GetComponentsInChildren(texts, true);
  for (gf::Text* text : texts) {
    const float height = AuthoredHeight(text->gameObject());
    const bool oneLine = !text->wrap() || (height > 0.0f && height < 2.0f * text->fontSize());
    if (oneLine) text->SetShrinkToFit(kSmallestLabel * text->fontSize());
  }
}

}  // namespace

void ApplyWindowStyle(gf::GameObject& window) {
  FitLabels(window);
  gf::GameObject* root = window.FindChild("Root");
  gf::GameObject* panel = root != nullptr ? ChildNamedLike(*root, "bg") : nullptr;
  auto* image = panel != nullptr ? panel->GetComponent<gf::Image>() : nullptr;
  const auto* rect = panel != nullptr ? panel->GetComponent<gf::RectTransform>() : nullptr;
  // Full-screen backdrops and sprite panels are pictures, not the window style's panel.
  if (image == nullptr || rect == nullptr || image->sprite() != nullptr) return;
  if (rect->layout().anchorMin != rect->layout().anchorMax) return;
  image->SetColor(window_style::Panel);
  image->SetCornerRadius(window_style::CornerRadius);
  // A title on a coloured header or ribbon is white, on the navy panel gold.
  const bool header = ChildNamedLike(*panel, "header") != nullptr || ChildNamedLike(*panel, "ribbon") != nullptr;
  for (gf::Transform* child : panel->transform().children()) {
    auto* text = child->gameObject().GetComponent<gf::Text>();
    if (text == nullptr) continue;
    if (NamedLike(child->gameObject(), "title")) {
      text->SetColor(header ? glm::vec4(1.0f) : window_style::Title);
      text->SetBold(true);
    } else if (Dark(text->color())) {
      text->SetColor(window_style::Body);  // authored for a light panel
    }
  }
  StyleClose(ChildNamedLike(*panel, "btnclose"));
  StyleClose(ChildNamedLike(*root, "btnclose"));
}
