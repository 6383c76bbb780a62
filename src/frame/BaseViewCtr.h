// Views of timed records, taken from a pool that the owner hands in (and keeps alive): Add()
// shows a record, Update() steps the views and parks those whose record is complete.
#pragma once

#include "frame/BaseView.h"
#include "frame/Pool.h"
#include "frame/ViewList.h"

#include <type_traits>
#include <vector>

template <class TInfo, class TView>
class BaseViewCtr {
  static_assert(std::is_base_of_v<BaseView<TInfo>, TView>);

 public:
  explicit BaseViewCtr(Pool<TView>& pool) : viewPool(pool) {}

  void Add(TInfo* info) {
    TView* view = viewPool.Get();
    view->SetData(info);
    Views.Add(view);
  }
  void ResetViews(const std::vector<TInfo*>& infos) {
    for (TInfo* info : infos) Add(info);
  }

  void Update() {
    Views.Sweep([this](TView* view) {
      view->Update();
      if (!view->isComplete()) return false;
      view->ClearView();
      viewPool.Recycle(view);
      return true;
    });
  }

  void ClearAllView() {
    for (int32_t index = 0; index < Views.Count(); ++index) {
      TView* view = Views[index];
      view->ClearView();
      viewPool.Recycle(view);
    }
    Views.Clear();
  }

  ViewList<TView*> Views;

 private:
  Pool<TView>& viewPool;
};
