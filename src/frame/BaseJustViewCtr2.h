// Views that the caller creates and owns (the props on the tower), stepped every frame: a view
// leaves the list when its own completion test says so; a force-clear flag plays no part here.
#pragma once

#include "frame/BaseJustView.h"
#include "frame/ViewList.h"

#include <type_traits>

template <class T>
class BaseJustViewCtr2 {
  static_assert(std::is_base_of_v<BaseJustView, T>);

 public:
  void AddView(T* View) { Views.Add(View); }

  void Update() {
    Views.Sweep([](T* view) {
      view->Update();
      if (!view->isComplete()) return false;
      view->OnComplete();
      view->ClearView();
      return true;
    });
  }

  void ClearAllView() {
    for (int32_t index = 0; index < Views.Count(); ++index) Views[index]->ClearView();
    Views.Clear();
  }

  int32_t Lenght() const { return Views.Count(); }

  ViewList<T*> Views;
};
