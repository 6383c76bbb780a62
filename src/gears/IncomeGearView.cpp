/*
 * Finds the level text and the wheel renderer in the gear's model and writes the level when the
 * text exists.
 */
#include "gears/IncomeGearView.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

#include <string>

void IncomeGearView::FollowRefreshModle() {
  levelText = ComponentAt<gf::TextMesh>("txtNum");
  if (levelText != nullptr) levelText->SetText(std::to_string(LV()));
  meshRenderer = ComponentAt<gf::MeshRenderer>("gear-wheel");
}
