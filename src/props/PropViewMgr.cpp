/*
 * Keeps the placed props in a map from cylinder order to view, beside a list that owns them.
 * AddView checks or picks a cylinder and hands over to Place, which sets the view up, enters it in
 * the map and announces it with PropAdd. Ball contacts arrive as messages and are routed through
 * the same map to a working prop. Moves and swaps change the map first and then send removals and
 * additions, so listeners find the new state. InitMsg must have run before contacts arrive, and
 * SetOff clears the views before it frees them.
 */
#include "props/PropViewMgr.h"

#include "frame/Send.h"
#include "gears/Constant.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "animation/ViewDistribute.h"
#include "tower/BallView.h"
#include "tower/CylinderPosMgr.h"
#include "tower/CylinderViewMgr.h"
#include "tower/CylinderWorldInfoMgr.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {
// Registering and unregistering both build the callback here, so they always name the same method
// and object.
BroadcastCallBack CollisionListener(PropViewMgr* mgr) {
  return BroadcastCallBack::Of<&PropViewMgr::OnCyliderBeBallCollision>(mgr);
}
}  // namespace

PropViewMgr::~PropViewMgr() = default;

void PropViewMgr::InitMsg() {
  Send::RegisterMsg(SendType::CyliderBeBallCollision, CollisionListener(this));
}

void PropViewMgr::ClearMsg() {
  Send::UnregisterMsg(SendType::CyliderBeBallCollision, CollisionListener(this));
}

void PropViewMgr::SetOff() {
  // Balloons first: they hold balls and are made by the props.
  BaseJustView.ClearAllView();
  // The views are cleared while ownedProps still keeps them alive; freeing them first would leave
  // this list and the map with dangling pointers.
  propViewCtr.ClearAllView();
  dictionary.clear();
  ownedProps.clear();
  ClearMsg();
}

void PropViewMgr::Update() {
  propViewCtr.Update();
  BaseJustView.Update();
}

// For n = 3 the list may grow as [0], [1, 0], [1, 2, 0]. The slot may equal the current size,
// which appends. With n at zero or below the list ends up empty.
void PropViewMgr::RandomOrders(int32_t n, std::vector<int32_t>& out) {
  out.clear();
  for (int32_t value = 0; value < n; ++value) {
    const int32_t slot = gf::random::Range(0, static_cast<int>(out.size()) + 1);
    out.insert(out.begin() + slot, value);
  }
}

// The map entry is made before PropAdd goes out, so a listener can already look the prop up.
void PropViewMgr::Place(BasePropView& view, int32_t order) {
  view.SetData();
  view.SetPos(CylinderPosMgr::Instance().GetPropPos(order), order);
  propViewCtr.AddView(&view);
  dictionary[order] = &view;
  Send::SendMsg(SendType::PropAdd, MsgArgs{order, view.propType});
}

// Takes ownership at once: whenever this returns false the view is destroyed, and a raw pointer
// the caller kept must not be used.
bool PropViewMgr::AddView(std::unique_ptr<BasePropView> View, int32_t posIndex) {
  if (View == nullptr) return false;
  if (posIndex != Constant::RandomCylinderPosIndex) {
    // A saved placement can name any number; only the tower's own cylinders have a place.
    const int32_t cylinders = CylinderWorldInfoMgr::Instance().GetCurWorldInfo().HasCylineder();
    if (posIndex < 0 || posIndex >= cylinders) {
      gf::log::Error("cylinder {0} is not on the tower (0 ~ {1}); the prop is not placed", posIndex, cylinders - 1);
      return false;
    }
    if (dictionary.contains(posIndex)) {
      // Two props on one cylinder would lose one of them from the saved list.
      gf::log::Error("cylinder {0} already holds a prop; the new one is not placed", posIndex);
      return false;
    }
    BasePropView& view = *ownedProps.emplace_back(std::move(View));
    Place(view, posIndex);
    return true;
  }
  // Taking the first free entry of a shuffled list gives each free cylinder the same chance.
  RandomOrders(CylinderViewMgr::Instance().HasNum(), orderScratch);
  const auto free = std::find_if(orderScratch.begin(), orderScratch.end(),
                                 [this](int32_t order) { return !dictionary.contains(order); });
  if (free == orderScratch.end()) {
    gf::log::Error("找不到柱子创建道具表现");
    return false;
  }
  BasePropView& view = *ownedProps.emplace_back(std::move(View));
  Place(view, *free);
  ViewDistribute::ShowGetPropFX(CylinderPosMgr::Instance().GetPropPos(*free));
  return true;
}

// Only the map entry goes. The view stays in ownedProps, so pointers to it remain valid until
// SetOff.
void PropViewMgr::RemoveBaseProViewDictory(const BasePropView* view) {
  std::erase_if(dictionary, [view](const auto& entry) { return entry.second == view; });
}

void PropViewMgr::OnCyliderBeBallCollision(const MsgArgs& objs) {
  const int32_t order = objs[0].As<int>();
  BallView* ball = objs[1].As<BallView*>();
  const auto it = dictionary.find(order);
  if (it == dictionary.end() || ball == nullptr || !it->second->Working()) return;
  it->second->OnCollision(order, *ball);
}

bool PropViewMgr::HasPropInThis(int32_t Order, PropType& propType) const {
  const auto it = dictionary.find(Order);
  if (it == dictionary.end()) return false;
  propType = it->second->propType;
  return it->second->Working();
}

bool PropViewMgr::isFull() const { return PropNum() >= CylinderViewMgr::Instance().HasNum(); }

BasePropView* PropViewMgr::GetView(int32_t Order) const {
  const auto it = dictionary.find(Order);
  return it != dictionary.end() ? it->second : nullptr;
}

// The map is walked in ascending order, so with two props in reach the lower cylinder wins, not
// the nearer prop.
BasePropView* PropViewMgr::NearProp(glm::vec3 worldPos, int32_t& order) const {
  for (const auto& [at, view] : dictionary) {
    const gf::GameObject* modle = view->Modle();
    // In the board plane: the models stand in front of the plane the pointer is read in.
    if (modle != nullptr && glm::distance(glm::vec2(modle->transform().position()), glm::vec2(worldPos)) <=
                                Constant::PropDragDistance) {
      order = at;
      return view;
    }
  }
  order = -1;
  return nullptr;
}

void PropViewMgr::Switch(int32_t Form, int32_t To) {
  BasePropView* from = GetView(Form);
  BasePropView* to = GetView(To);
  if (from == nullptr || to == nullptr) return;
  dictionary[Form] = to;
  dictionary[To] = from;
  CylinderPosMgr& pos = CylinderPosMgr::Instance();
  from->SetPosAnim(pos.GetPropPos(To), To);
  to->SetPosAnim(pos.GetPropPos(Form), Form);
  // Both removals go out before the additions. Sent pair by pair, the removal for To would wipe
  // out the prop just added there.
  Send::SendMsg(SendType::PropRemove, MsgArgs{Form});
  Send::SendMsg(SendType::PropRemove, MsgArgs{To});
  Send::SendMsg(SendType::PropAdd, MsgArgs{Form, to->propType});
  Send::SendMsg(SendType::PropAdd, MsgArgs{To, from->propType});
}

// Does nothing when Form is empty or To is taken, which also covers Form equal to To.
void PropViewMgr::PosChange(int32_t Form, int32_t To) {
  BasePropView* view = GetView(Form);
  if (view == nullptr || dictionary.contains(To)) return;
  dictionary.erase(Form);
  dictionary[To] = view;
  view->SetPosAnim(CylinderPosMgr::Instance().GetPropPos(To), To);
  Send::SendMsg(SendType::PropRemove, MsgArgs{Form});
  Send::SendMsg(SendType::PropAdd, MsgArgs{To, view->propType});
}

std::vector<std::pair<int32_t, float>> PropViewMgr::CDSnapshot() const {
  std::vector<std::pair<int32_t, float>> out;
  out.reserve(dictionary.size());
  for (const auto& [order, view] : dictionary) out.emplace_back(order, view->GetCDTimer());
  return out;
}
