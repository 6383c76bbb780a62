// The first guide: press Buy, then drag the first offer onto cell (1, 1). Starts at start-up
// on a fresh install; any purchase ends it. A player who already has gears (a save imported or
// made before the guide existed) is never told to buy the first one: the guide counts as done.
#pragma once

#include "frame/MsgArgs.h"
#include "tutorial/GuideChain.h"
#include "tutorial/GuideFinger.h"

#include <optional>

class GuideBuy : public GuideChain {
 public:
  GuideBuy() : GuideChain("GuideBuy", false) {}
  void DOListen() override;
  // Whether any unlocked world's board holds a gear.
  static bool HasAnyGear();

 protected:
  void MakeSteps() override;
};

// The finger on the main window's Buy button until the gear store opens.
class GuideBuyNode : public GuideNode {
 public:
  void Start() override;
  void Update(float dt) override;
  void Over() override;

  std::optional<GuideFinger> finger;
};

// The finger drags from the first offer to cell (1, 1); the store cannot be closed meanwhile.
class GuideBuyNode2 : public GuideNode {
 public:
  static constexpr int CellX = 1;
  static constexpr int CellY = 1;

  void Start() override;
  void Update(float dt) override;
  void Over() override;
  ~GuideBuyNode2() override { StopListen(); }
  void OnHasBuyOne(const MsgArgs&) { isOver = true; }

  std::optional<GuideFinger> finger;

 private:
  void ShowStoreClose(bool shown);
  void StopListen();
};
