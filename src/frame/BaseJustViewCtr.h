// The live views of one kind with a pool of spare ones: GetOne() hands out a parked view (or a
// new one) and lists it; Update() steps every view and parks the finished or force-cleared ones.
// The container owns its views.
//
//   BallView* ball = ctr.GetOne();  ball->Fill(...);  ...  ctr.Update();   // every frame
#pragma once

#include "frame/BaseJustView.h"
#include "frame/Pool.h"
#include "frame/ViewList.h"

#include <type_traits>

template <class T>
class BaseJustViewCtr {
  static_assert(std::is_base_of_v<BaseJustView, T>);

 public:
  // The caller fills the view.
  T* GetOne() {
    T* view = viewPool.Get();
    Views.Add(view);
    return view;
  }

  void Update() {
    Views.Sweep([this](T* view) {
      view->Update();
      if (!view->IsComplete()) return false;
      view->OnComplete();
      view->ClearView();
      viewPool.Recycle(view);
      return true;
    });
  }

  void ClearAllView() {
    for (int32_t index = 0; index < Views.Count(); ++index) {
      T* view = Views[index];
      view->ClearView();
      viewPool.Recycle(view);
    }
    Views.Clear();
  }

  int32_t Lenght() const { return Views.Count(); }

  ViewList<T*> Views;

 private:
  Pool<T> viewPool;
};
