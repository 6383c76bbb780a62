// The second guide: once two level-1 ball gears stand on the board, drag one onto the other.
#pragma once

#include "frame/MsgArgs.h"
#include "geometry/CellIndex.h"
#include "tutorial/GuideChain.h"
#include "tutorial/GuideFinger.h"

#include <optional>

class BallGearView;

class GuideMerge : public GuideChain {
 public:
  GuideMerge() : GuideChain("GuideMerge", false) {}
  ~GuideMerge() override { StopListen(); }
  void DOListen() override;
  void StopListen() override;
  void OnHasBuyOne(const MsgArgs&);

 protected:
  void MakeSteps() override;
};

class GuideMergeNode : public GuideNode {
 public:
  void Start() override;
  void Update(float dt) override;
  void Over() override;
  ~GuideMergeNode() override { StopListen(); }
  void OnMerge(const MsgArgs&) { isOver = true; }

  // The two gears, by their view and the cell each stood on when the step began.
  const BallGearView* form = nullptr;
  const BallGearView* To = nullptr;
  CellIndex formCell{};
  CellIndex toCell{};
  std::optional<GuideFinger> finger;

 private:
  void StopListen();
  bool listening = false;
};
