// A link of a ViewList: the stored view and its neighbours.
#pragma once

template <class T>
struct ViewNode {
  T CurView{};
  ViewNode* pre = nullptr;
  ViewNode* next = nullptr;
};
