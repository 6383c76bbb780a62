// An income gear on the board: it produces nothing itself and only raises the fill speed of
// the ball gears of its piece; it shows its level.
#pragma once

#include "gears/BaseGearView.h"

namespace gf {
class MeshRenderer;
class TextMesh;
}  // namespace gf

class IncomeGearView final : public BaseGearView {
 public:
  using BaseGearView::BaseGearView;

  void FillOnece() override {}
  void FollowRefreshModle() override;
  void RefreshAtGearsChange(const std::vector<CellIndex>&, bool) override {}

  gf::TextMesh* LevelText() const { return levelText; }
  gf::MeshRenderer* MeshRender() const { return meshRenderer; }

 private:
  gf::TextMesh* levelText = nullptr;  // "txtNum"
  gf::MeshRenderer* meshRenderer = nullptr;  // "gear-wheel"
};
