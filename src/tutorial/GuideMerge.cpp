/*
 * Starts the merge guide once two level-1 ball gears exist, then shows a finger dragging between
 * their cells. The chain hears each purchase through HasBuyOne and counts gears; with two or more
 * it drops its listener and calls LinkToMgr. The step then picks its own pair, remembers their
 * cells and listens for Merge. It ends on that message, or as soon as either gear has left its
 * cell, its level or the board.
 */
#include "tutorial/GuideMerge.h"

#include "frame/Send.h"
#include "gears/BallGearView.h"
#include "gears/GearMgr.h"

#include <algorithm>
#include <vector>

namespace {
// Keeps the manager's order, so the step's pair is the first two matches. Without a GearMgr the
// list is empty, which callers treat as too few gears.
std::vector<const BallGearView*> LevelOneBallGears() {
  std::vector<const BallGearView*> found;
  if (!GearMgr::HasInstance()) return found;
  for (const BallGearView* view : GearMgr::Instance().GetAllBallGearView()) {
    if (view != nullptr && view->LV() == 1) found.push_back(view);
  }
  return found;
}

// The view is still on the board, on the cell it had.
bool StillThere(const BallGearView* view, CellIndex cell) {
  if (!GearMgr::HasInstance()) return false;
  const auto& views = GearMgr::Instance().GetAllBallGearView();
  // The pointer is looked up in the live list before it is read, since the view may have been
  // destroyed after the step stored it.
  return std::find(views.begin(), views.end(), view) != views.end() && view->index() == cell && view->LV() == 1;
}

// Registering and unregistering both build their callback here, so both name the same method and
// object.
BroadcastCallBack BuyListener(GuideMerge* chain) { return BroadcastCallBack::Of<&GuideMerge::OnHasBuyOne>(chain); }
BroadcastCallBack MergeListener(GuideMergeNode* node) { return BroadcastCallBack::Of<&GuideMergeNode::OnMerge>(node); }
}  // namespace

void GuideMerge::DOListen() { Send::RegisterMsg(SendType::HasBuyOne, BuyListener(this)); }

void GuideMerge::StopListen() { Send::UnregisterMsg(SendType::HasBuyOne, BuyListener(this)); }

void GuideMerge::OnHasBuyOne(const MsgArgs&) {
  // With fewer than two gears the listener stays, and the next purchase counts again.
  if (LevelOneBallGears().size() < 2) return;
  StopListen();
  LinkToMgr();
}

void GuideMerge::MakeSteps() { guideChain.push_back(std::make_unique<GuideMergeNode>()); }

void GuideMergeNode::Start() {
  const auto gears = LevelOneBallGears();
  // The step counts again for itself; ending here leaves no finger and no listener, which Over
  // accepts.
  if (gears.size() < 2) {
    isOver = true;
    return;
  }
  form = gears[0];
  To = gears[1];
  formCell = form->index();
  toCell = To->index();
  finger.emplace(GuideFinger::FingerTrail);
  finger->SetTip("Drop a gear on an equal one to merge them");
  Send::RegisterMsg(SendType::Merge, MergeListener(this));
  listening = true;
}

void GuideMergeNode::Update(float dt) {
  if (isOver) return;
  if (!StillThere(form, formCell) || !StillThere(To, toCell)) {
    isOver = true;
    return;
  }
  // The motion runs from To's cell to form's cell.
  finger->Drag(dt, CellPixels(toCell.x, toCell.y), CellPixels(formCell.x, formCell.y));
}

void GuideMergeNode::Over() {
  // Release goes before reset, because destroying the finger does not return it to the pool.
  if (finger) finger->Release();
  finger.reset();
  StopListen();
}

void GuideMergeNode::StopListen() {
  // Both Over and the destructor come here; the flag lets the second call, or a step that never
  // registered, do nothing.
  if (listening) Send::UnregisterMsg(SendType::Merge, MergeListener(this));
  listening = false;
}
