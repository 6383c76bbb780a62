/*
 * Parks a pooled mask directly behind a window and hides it again, changing State together with
 * the item's active flag.
 */
#include "ui/MaskItemView.h"

#include "platform/GameObject.h"

void MaskItemView::SetData(gf::Transform& winTR) {
  gf::GameObject& item = ItemGO();
  item.SetLayer(winTR.gameObject().layer());
  item.SetName("Mask");
  item.transform().SetParent(winTR.parent(), false);
  item.transform().SetSiblingIndex(winTR.GetSiblingIndex());
  // The mask's index is read back after its move: with the mask at 3, the window goes to 4.
  winTR.SetSiblingIndex(item.transform().GetSiblingIndex() + 1);
  State = UIMaskState::Use;
  item.SetActive(true);
}

void MaskItemView::ClearData() {
  State = UIMaskState::None;
  ItemGO().SetActive(false);
}
