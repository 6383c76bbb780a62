// A ball gear on the board: while its piece turns it fills, and each time the fill reaches 1 a
// ball of its level is due. Its fill speed comes from its level, the income gears of its piece
// and the board area it stands in.
#pragma once

#include "gears/BaseGearView.h"

#include <string>

namespace gf {
class GameObject;
class Material;
class MeshRenderer;
class TextMesh;
}  // namespace gf

class BallGearView final : public BaseGearView {
 public:
  BallGearView(float StartRotate, std::shared_ptr<::GearInfo> gearInfo);

  float GetFillSpeed() const { return FillSpeed; }
  float GetFillRate() const { return FillRate; }
  // Adds FillSpeed × dt; true when the fill completed (it then restarts at 0, the excess
  // dropped).
  bool Fill(float dt);
  // Balls per second of a ball gear of level LV with the given income gears in its piece,
  // standing in board area area, before the cap of Constant::MaxBallGearSpeed.
  static float RawFillSpeed(int32_t LV, const std::vector<int32_t>& incomeLevels, int32_t area);
  // The rate caption: "{0}/s" with two decimals, or as many more as a slow gear needs to
  // read as turning (a real rate shown as 0.00 looks broken).
  static std::string RateCaption(float speed);
  // The second caption line: what one ball of level LV pays on each cylinder it touches.
  static std::string PayoutCaption(int32_t LV);

  void FillOnece() override;
  void FollowRefreshModle() override;
  void RefreshAtGearsChange(const std::vector<CellIndex>& BelongOnePiece,
                            bool isLinkCenter) override;

  gf::TextMesh* text() const { return text_; }
  gf::TextMesh* payoutText() const { return payout_; }
  gf::GameObject* maxBadge() const { return maxBadge_; }
  gf::MeshRenderer* SphereMask() const { return SphereMaskRender; }
  gf::MeshRenderer* GearRenderer() const { return GearRender; }

 private:
  void ShowFill();

  float FillRate = 0.0f;   // 0 ... 1: the fill of the next ball
  float FillSpeed = 0.0f;  // balls per second while turning
  gf::Material* material = nullptr;  // own copy of the sphere mask's fill material
  gf::TextMesh* text_ = nullptr;     // "RateGear/txtNum"
  gf::TextMesh* payout_ = nullptr;   // "RateGear/txtPay"
  gf::GameObject* maxBadge_ = nullptr;  // "RateGear/Max": shown at the cap
  gf::MeshRenderer* SphereMaskRender = nullptr;  // "Ball/SphereMask"
  gf::MeshRenderer* GearRender = nullptr;        // "gear-wheel"
  std::vector<int32_t> incomeLevels_;            // scratch of RefreshAtGearsChange
};
