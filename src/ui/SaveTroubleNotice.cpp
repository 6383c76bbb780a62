/*
 * Builds a persistent canvas holding one tinted strip with a centred text, then shows or hides
 * that strip by asking the save store each frame. Create attaches the component to the root, not
 * to the strip it switches off, so hiding the strip leaves the component's own object active. The
 * strip's active flag is the only state; no message or listener is involved.
 */
#include "ui/SaveTroubleNotice.h"

#include "localization/UtilText.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Reference units: just under the top bar, over the board's frame, where it hides no button.
constexpr float kStripTop = 112.0f;
constexpr float kStripHeight = 40.0f;
}  // namespace

SaveTroubleNotice* SaveTroubleNotice::Create() {
  gf::GameObject* root = gf::GameObject::Create("SaveTroubleNotice");
  root->SetPersistent(true);
  gf::Canvas* canvas = root->AddComponent<gf::Canvas>();
  canvas->SetLayer(gf::CanvasLayer::System);
  canvas->SetSortingOrder(900);  // under a sandbox advert, over every window
  root->AddComponent<gf::RectTransform>()->Stretch();

  gf::GameObject* strip = gf::GameObject::Create("Strip", &root->transform());
  auto* rect = strip->AddComponent<gf::RectTransform>();
  // Both anchors lie on the parent's top edge and span its width, so a width delta of 0 means full
  // width. With the pivot on top, the strip covers 112 to 152 units below that edge.
  rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0.0f, -kStripTop});
  rect->SetSizeDelta({0.0f, kStripHeight});
  auto* bg = strip->AddComponent<gf::Image>();
  bg->SetColor({0.55f, 0.08f, 0.06f, 0.88f});
  bg->SetRaycastTarget(false);  // the board and the buttons under it still take taps

  gf::GameObject* label = gf::GameObject::Create("Text", &strip->transform());
  label->AddComponent<gf::RectTransform>()->Stretch(12.0f, 0.0f, 12.0f, 0.0f);
  auto* text = label->AddComponent<gf::Text>();
  text->SetFontSize(26.0f);
  text->SetAlign(gf::TextAlign::Center);
  text->SetVerticalAlign(gf::VerticalAlign::Middle);
  text->SetRaycastTarget(false);
  Util::SetText(text, TextKey);

  auto* notice = root->AddComponent<SaveTroubleNotice>();
  notice->strip_ = strip;
  strip->SetActive(false);
  return notice;
}

bool SaveTroubleNotice::Shown() const { return strip_ != nullptr && strip_->activeSelf(); }

void SaveTroubleNotice::Update(float) {
  const bool trouble = !gf::KeyValueStore::Get().Trouble().empty();
  // SetActive runs only when the state flips, not on every frame.
  if (strip_ != nullptr && trouble != strip_->activeSelf()) strip_->SetActive(trouble);
}
