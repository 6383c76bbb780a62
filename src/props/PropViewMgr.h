// The props standing on the tower's cylinders, by cylinder order: it places new props (on a
// given or a random free cylinder), moves and swaps them, hands every scored contact to the
// prop of that cylinder while it works, and steps the props and their companion views (the
// balloons) every frame of play. It owns the prop views from placement to battle end.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/Singleton.h"
#include "persistence/RefEnums.h"
#include "props/BasePropView.h"
#include "frame/BaseJustViewCtr2.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class PropViewMgr : public Singleton<PropViewMgr> {
 public:
  ~PropViewMgr() override;

  void Init() {}
  void SetUp() { InitMsg(); }
  // Every prop and companion view cleared, then the listener dropped.
  void SetOff();
  void InitMsg();
  void ClearMsg();
  // Props, then companion views.
  void Update();

  // Places View on cylinder posIndex, or with −1 on a random free one (then "fx_Item" plays
  // there); sends PropAdd. With no free cylinder it logs an error and the view stays unplaced.
  // Returns whether it was placed.
  bool AddView(std::unique_ptr<BasePropView> View, int32_t posIndex);
  // A companion view (a balloon); its maker owns it and keeps it alive until battle end.
  void AddJustView(::BaseJustView* View) { BaseJustView.AddView(View); }
  void RemoveBaseProViewDictory(const BasePropView* view);

  // SendType::CyliderBeBallCollision: [order, BallView*].
  void OnCyliderBeBallCollision(const MsgArgs& objs);

  // False when no prop sits on Order; otherwise propType is its type and the answer tells
  // whether it is working.
  bool HasPropInThis(int32_t Order, PropType& propType) const;
  bool HasPropView(int32_t Order) const { return dictionary.contains(Order); }
  bool HasAnyPropView() const { return !dictionary.empty(); }
  int32_t PropNum() const { return static_cast<int32_t>(dictionary.size()); }
  // Every cylinder of the tower holds a prop.
  bool isFull() const;
  BasePropView* GetView(int32_t Order) const;
  // The first prop whose model lies within Constant::PropDragDistance of worldPos in x and y,
  // with its order; else null and −1.
  BasePropView* NearProp(glm::vec3 worldPos, int32_t& order) const;

  // Both cylinders hold props: they change places.
  void Switch(int32_t Form, int32_t To);
  // To is free: the prop on Form moves there.
  void PosChange(int32_t Form, int32_t To);

  // (order, seconds left) of every placed prop, for keeping across a world switch.
  std::vector<std::pair<int32_t, float>> CDSnapshot() const;

  const std::map<int32_t, BasePropView*>& Dictionary() const { return dictionary; }
  int32_t JustViewNum() const { return BaseJustView.Lenght(); }

  BaseJustViewCtr2<BasePropView> propViewCtr;
  BaseJustViewCtr2<::BaseJustView> BaseJustView;

 private:
  // A random ordering of 0 … n−1, each value inserted at a random slot in turn.
  static void RandomOrders(int32_t n, std::vector<int32_t>& out);
  void Place(BasePropView& view, int32_t order);

  std::map<int32_t, BasePropView*> dictionary;
  std::vector<std::unique_ptr<BasePropView>> ownedProps;
  std::vector<int32_t> orderScratch;
};
