// An ordered list for per-frame walks that remove finished entries as they go:
//
//   for (int i = 0; i < list.Count(); ++i) {
//     if (Done(list[i])) { list.RemoveAt(i); --i; }
//   }
//
// A doubly linked list of pooled nodes with a cursor: indexing moves the cursor from where it
// is, and RemoveAt leaves it on the entry that takes the removed index, so such a walk costs
// constant time per step and, once warm, allocates nothing. Entries are stored by value; views
// are stored as pointers (ViewList<BallView*>). A bad index throws std::out_of_range.
#pragma once

#include "frame/Pool.h"
#include "frame/ViewNode.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

template <class T>
class ViewList {
 public:
  using Node = ViewNode<T>;

  ViewList() = default;
  ViewList(const ViewList&) = delete;
  ViewList& operator=(const ViewList&) = delete;

  int32_t Count() const { return count; }

  void Add(T view) {
    Node* node = NodePool.Get();
    node->CurView = std::move(view);
    if (count == 0) {
      hand = end = CurAt = node;
      CurIndex = 0;
      count = 1;
      return;
    }
    end->next = node;
    node->pre = end;
    end = node;
    ++count;
  }

  T& operator[](int32_t index) {
    if (index < 0 || index >= count) {
      throw std::out_of_range(
          fmt::format("ViewList index {0} is out of range (0~{1})", index, count - 1));
    }
    return Seek(index)->CurView;
  }

  void RemoveAt(int32_t index) {
    if (index < 0 || index >= count) {
      throw std::out_of_range(
          fmt::format("RemoveAt: index {0} out of range (0~{1})", index, count - 1));
    }
    Node* node = Seek(index);
    --count;
    if (node == hand) {
      hand = node->next;
      if (hand != nullptr) hand->pre = nullptr;
      else end = nullptr;
      CurAt = hand;
      CurIndex = hand != nullptr ? 0 : -1;
    } else if (node == end) {
      end = node->pre;
      end->next = nullptr;
      CurAt = end;
      CurIndex = index - 1;
    } else {
      node->pre->next = node->next;
      node->next->pre = node->pre;
      CurAt = node->next;
      CurIndex = index;
    }
    Release(node);
  }

  // The walk above: done(entry) is called for each entry by index and the entry is removed when
  // it answers true. The count is read again at every step, so entries added meanwhile are
  // reached in the same walk.
  template <class Done>
  void Sweep(Done&& done) {
    for (int32_t index = 0; index < count; ++index) {
      if (done((*this)[index])) {
        RemoveAt(index);
        --index;
      }
    }
  }

  void Clear() {
    for (Node* node = hand; node != nullptr;) {
      Node* next = node->next;
      Release(node);
      node = next;
    }
    hand = end = CurAt = nullptr;
    CurIndex = -1;
    count = 0;
  }

 private:
  // Moves the cursor to index (which is in range), starting from whichever of the first node,
  // the cursor and the last node is nearest.
  Node* Seek(int32_t index) {
    if (CurAt == nullptr) {
      CurAt = hand;
      CurIndex = 0;
    }
    if (index < std::abs(CurIndex - index)) {
      CurAt = hand;
      CurIndex = 0;
    } else if (count - 1 - index < std::abs(CurIndex - index)) {
      CurAt = end;
      CurIndex = count - 1;
    }
    while (CurIndex < index) Step(CurAt->next, +1);
    while (CurIndex > index) Step(CurAt->pre, -1);
    return CurAt;
  }
  void Step(Node* to, int32_t delta) {
    if (to == nullptr) throw std::logic_error("Unexpected null in ViewList traversal.");
    CurAt = to;
    CurIndex += delta;
  }
  void Release(Node* node) {
    node->CurView = T{};
    node->pre = node->next = nullptr;
    NodePool.Recycle(node);
  }

  Pool<Node> NodePool;
  Node* hand = nullptr;
  Node* end = nullptr;
  int32_t count = 0;
  Node* CurAt = nullptr;
  int32_t CurIndex = -1;
};
