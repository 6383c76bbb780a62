// The live views of one kind with a pool of spare ones: GetOne() hands out a parked view (or a
// new one) and lists it; Update() steps every view and parks the finished or force-cleared ones.
// The container owns its views.
//
//   BallView* ball = ctr.GetOne();  ball->Fill(...);  ...  ctr.Update();   // every frame
#pragma once

#include "frame/BaseJustView.h"
#include "frame/Pool.h"

#include <cstdint>
#include <type_traits>
#include <vector>

template <class T>
class BaseJustViewCtr {
  static_assert(std::is_base_of_v<BaseJustView, T>);

 public:
  // The caller fills the view.
  T* GetOne() {
    T* view = viewPool.Get();
    Views.push_back(view);
    return view;
  }

  // The views stay in the order they were listed. A flat list, walked in one pass that closes
  // the gaps: a full tower has a thousand balls, and a linked list would be a chain of as many
  // cache misses every frame.
  void Update() {
    constexpr size_t kAhead = 4;
    size_t kept = 0;
    // Index loop, the size read at every step: views listed meanwhile are reached in this walk.
    for (size_t i = 0; i < Views.size(); ++i) {
      if (i + kAhead < Views.size()) __builtin_prefetch(Views[i + kAhead]);
      T* view = Views[i];
      view->Update();
      if (view->IsComplete()) {
        view->OnComplete();
        view->ClearView();
        viewPool.Recycle(view);
      } else {
        Views[kept++] = view;
      }
    }
    Views.resize(kept);
  }

  void ClearAllView() {
    for (T* view : Views) {
      view->ClearView();
      viewPool.Recycle(view);
    }
    Views.clear();
  }

  int32_t Lenght() const { return static_cast<int32_t>(Views.size()); }

  std::vector<T*> Views;

 private:
  Pool<T> viewPool;
};
