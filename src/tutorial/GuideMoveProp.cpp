/*
 * Waits for the first GetProp message, then keeps a finger on the main window's prop-move button
 * until the input mode becomes PropDragPos. The chain unregisters before it links, so one message
 * starts it once. Start has to run before Update, which uses the finger unchecked.
 */
#include "tutorial/GuideMoveProp.h"

#include "frame/PlayerInputMgr.h"
#include "frame/Send.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/MainWindow.h"
#include "ui/WindowMgr.h"

namespace {
BroadcastCallBack PropListener(GuideMoveProp* chain) { return BroadcastCallBack::Of<&GuideMoveProp::OnGetProp>(chain); }
}  // namespace

void GuideMoveProp::DOListen() { Send::RegisterMsg(SendType::GetProp, PropListener(this)); }

void GuideMoveProp::StopListen() { Send::UnregisterMsg(SendType::GetProp, PropListener(this)); }

void GuideMoveProp::OnGetProp(const MsgArgs&) {
  StopListen();
  LinkToMgr();
}

void GuideMoveProp::MakeSteps() { guideChain.push_back(std::make_unique<GuideMovePropNode>()); }

void GuideMovePropNode::Update(float) {
  // Prop moving is the input mode the board state enters with it.
  if (PlayerInputMgr::HasInstance() && PlayerInputMgr::Instance().CurState() == PlayerInputEnum::PropDragPos) {
    isOver = true;
    return;
  }
  const MainWindow* main = WindowMgr::HasInstance() ? WindowMgr::Instance().GetWindow<MainWindow>() : nullptr;
  // The window is looked up anew each frame; with no manager, window or button, PointAt gets
  // nullptr.
  finger->PointAt(main != nullptr && main->btnPropMove != nullptr ? &main->btnPropMove->gameObject() : nullptr);
}
