/*
 * Builds a full-screen panel from code and lets its own component time it. Show assembles the
 * objects and stores the callback; Update counts the frames' time, then destroys the root and
 * reports the close.
 */
#include "platform/publisher/AdPlaceholder.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace gf {

namespace {

GameObject* StretchedChild(GameObject& parent, const char* name) {
  GameObject* child = GameObject::Create(name, &parent.transform());
  child->AddComponent<RectTransform>()->Stretch();
  return child;
}

}  // namespace

AdPlaceholder* AdPlaceholder::Show(std::function<void()> onClosed) {
  GameObject* root = GameObject::Create("SandboxInterstitial");
  // A world rebuild must not cut the advert short: the game waits for its close event.
  root->SetPersistent(true);
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->SetLayer(CanvasLayer::System);
  canvas->SetSortingOrder(1000);
  root->AddComponent<RectTransform>()->Stretch();
  StretchedChild(*root, "bg")->AddComponent<Image>()->SetColor({0.08f, 0.08f, 0.12f, 0.96f});
  Text* label = StretchedChild(*root, "Text")->AddComponent<Text>();
  label->SetText("Sandbox advert");
  label->SetFontSize(56.0f);
  auto* placeholder = root->AddComponent<AdPlaceholder>();
  placeholder->onClosed_ = std::move(onClosed);
  return placeholder;
}

// With steps of 0.25 s the fourth call reaches ShowTime and closes the panel.
void AdPlaceholder::Update(float dt) {
  elapsed_ += dt;
  if (elapsed_ < ShowTime || !onClosed_) return;
  // The callback moves to a local so that it doesn't depend on this component once Destroy is
  // called. The member is set to null explicitly, since a moved-from std::function has no
  // specified state, and a further Update must not fire it twice.
  std::function<void()> onClosed = std::move(onClosed_);
  onClosed_ = nullptr;
  GameObject::Destroy(&gameObject());
  onClosed();
}

}  // namespace gf
