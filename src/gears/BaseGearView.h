// The live object of one gear on the board: its record, its pooled model, its visual angle and
// the piece it belonged to at the last board change. GearMgr creates, moves, turns and clears
// views; ball and income gears differ in what turning and piece changes do to them.
#pragma once

#include "gears/GearInfo.h"
#include "platform/GameObject.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class BaseGearView {
 public:
  BaseGearView(float StartRotate, std::shared_ptr<::GearInfo> gearInfo);
  virtual ~BaseGearView() = default;
  BaseGearView(const BaseGearView&) = delete;
  BaseGearView& operator=(const BaseGearView&) = delete;

  const std::shared_ptr<::GearInfo>& GearInfo() const { return gearInfo; }
  ::GearType GearType() const { return gearInfo->GearType; }
  int32_t LV() const { return gearInfo->LV; }
  CellIndex index() const { return gearInfo->PosIndex; }
  // Degrees about the model's turning axis; unbounded.
  float CurRotate() const { return curRotate; }
  void SetCurRotate(float value);
  gf::GameObject* Root() const { return Root_; }
  gf::Transform* trans() const;
  gf::GameObject* gearOutline() const { return gearOutline_; }
  gf::GameObject* GearMask() const { return GearMask_; }
  const std::vector<CellIndex>& LogBelongOnePiece() const { return LogBelongOnePiece_; }
  bool LogHasLinkCenter() const { return LogHasLinkCenter_; }

  // Takes the first model, at scale 1. Not in the constructor: it calls the subclass.
  void InitModel();
  // Swaps the model for the one of the record's current type and level, on the record's cell.
  void RefreshModle();
  // Turns by Rotate degrees; called once a frame for each gear of the driven piece.
  void BeRotate(float Rotate);
  void MoveTo(CellIndex cell);
  // One level up, with the new model and the piece data recomputed.
  void Upgrade();
  // Returns the model to the pool.
  void Clear();
  void DoRefreshAtGearsChange(const std::vector<CellIndex>& BelongOnePiece, bool HasLinkCenter);

  // Whether OtherView could be merged into CurDragView (the gear that would level up).
  static bool CheckCanMerge(const BaseGearView& CurDragView, const BaseGearView& OtherView);
  static bool CheckCanMerge(const BaseGearView& CurDragView, ::GearType gearType, int32_t lV);

  // Puts the model at from and slides it in a straight line to to over time seconds.
  void SlideModel(glm::vec3 from, glm::vec3 to, float time);
  void StopSlide() { slide_.running = false; }
  // Advances the slide; called every frame by the board.
  void UpdateSlide(float dt);

  virtual void FillOnece() = 0;
  virtual void FollowRefreshModle() = 0;
  virtual void RefreshAtGearsChange(const std::vector<CellIndex>& BelongOnePiece,
                                    bool HasLinkCenter) = 0;

 protected:
  // The component T on the model's descendant at path, or nullptr.
  template <class T>
  T* ComponentAt(std::string_view path) const {
    gf::GameObject* child = Root_ ? Root_->Find(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
  }

  std::shared_ptr<::GearInfo> gearInfo;
  float curRotate = 0.0f;
  gf::GameObject* gearOutline_ = nullptr;  // "gear-wheel/gearOutline": lit on merge targets
  gf::GameObject* GearMask_ = nullptr;     // "gear-wheel/gearMask": shown while not linked
  gf::GameObject* Root_ = nullptr;
  gf::Transform* GearTr = nullptr;  // the model's first child, the part that turns
  std::vector<CellIndex> LogBelongOnePiece_;
  bool LogHasLinkCenter_ = false;

 private:
  void ShowRotate();

  struct Slide {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float time = 0.0f;
    float elapsed = 0.0f;
    bool running = false;
  };
  Slide slide_;
};
