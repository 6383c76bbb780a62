/*
 * Records the direct children's local placement in Capture and writes it back each time the
 * component is enabled.
 */
#include "tower/BurstRestart.h"

#include "platform/Transform.h"

void BurstRestart::Capture() {
  placements_.clear();
  for (const gf::Transform* piece : transform().children()) {
    placements_.push_back({piece->localPosition(), piece->localRotation(), piece->localScale()});
  }
}

void BurstRestart::OnEnable() {
  const auto& pieces = transform().children();
  // Pieces are matched by index, so their order must not change after Capture; before it nothing
  // is moved.
  for (size_t i = 0; i < pieces.size() && i < placements_.size(); ++i) {
    pieces[i]->SetLocalPosition(placements_[i].position);
    pieces[i]->SetLocalRotation(placements_[i].rotation);
    pieces[i]->SetLocalScale(placements_[i].scale);
  }
}
