/*
 * Picks one of two constant looks from canPay and paints it onto whichever parts a control has.
 * Both ShowAffordable forms go through AffordLookFor, so a colour changed here reaches pill
 * controls and bare board labels alike.
 */
#include "frame/AffordLook.h"

#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Graphic.h"

namespace {
// The board's own red for a price out of reach, "#E52132".
constexpr glm::vec4 kBoardRed{229.0f / 255.0f, 33.0f / 255.0f, 50.0f / 255.0f, 1.0f};

const AffordLook kCanPay{afford::Accent, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, false};
const AffordLook kCannotPay{afford::MutedRed, {1.0f, 0.9f, 0.88f, 1.0f}, kBoardRed, true};
}  // namespace

const AffordLook& AffordLookFor(bool canPay) { return canPay ? kCanPay : kCannotPay; }

void ShowAffordable(bool canPay, gf::Graphic* pill, gf::Graphic* price, gf::GameObject* veil) {
  const AffordLook& look = AffordLookFor(canPay);
  if (pill != nullptr) pill->SetColor(look.pill);
  if (price != nullptr) price->SetColor(look.text);
  if (veil == nullptr) return;
  // SetActive is called only on a real change, so repeated calls with the same answer do not
  // toggle the veil.
  if (veil->activeSelf() != look.veiled) veil->SetActive(look.veiled);
  if (auto* shade = veil->GetComponent<gf::Graphic>()) shade->SetColor(afford::Veil);
}

void ShowAffordable(bool canPay, gf::TextMesh* price) {
  if (price != nullptr) price->SetColor(AffordLookFor(canPay).bareText);
}
