#include "frame/AffordLook.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Graphic.h"

namespace {
// The board's own red for a price out of reach, "#E52132".
constexpr glm::vec4 kBoardRed{229.0f / 255.0f, 33.0f / 255.0f, 50.0f / 255.0f, 1.0f};

const AffordLook kCanPay{afford::Accent, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, false};
const AffordLook kCannotPay{afford::MutedRed, {1.0f, 0.9f, 0.88f, 1.0f}, kBoardRed, true};
// The veil dims the control, not its price: beside the price it goes under it, or the dimmed
// price would read dark on the muted red.
void KeepPriceOverVeil(const gf::Graphic* price, gf::GameObject& veil) {
  if (price == nullptr) return;
  gf::Transform& text = price->gameObject().transform();
  gf::Transform& shade = veil.transform();
  if (text.parent() != shade.parent() || shade.GetSiblingIndex() < text.GetSiblingIndex()) return;
  shade.SetSiblingIndex(text.GetSiblingIndex());
}
}  // namespace

const AffordLook& AffordLookFor(bool canPay) { return canPay ? kCanPay : kCannotPay; }

void ShowAffordable(bool canPay, gf::Graphic* pill, gf::Graphic* price, gf::GameObject* veil) {
  const AffordLook& look = AffordLookFor(canPay);
  if (pill != nullptr) pill->SetColor(look.pill);
  if (price != nullptr) price->SetColor(look.text);
  if (veil == nullptr) return;
  KeepPriceOverVeil(price, *veil);
  if (veil->activeSelf() != look.veiled) veil->SetActive(look.veiled);
  if (auto* shade = veil->GetComponent<gf::Graphic>()) shade->SetColor(afford::Veil);
}

void ShowAffordable(bool canPay, gf::TextMesh* price) {
  if (price != nullptr) price->SetColor(AffordLookFor(canPay).bareText);
}
