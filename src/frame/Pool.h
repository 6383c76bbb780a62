// A small first-in first-out pool of idle objects: Get() hands out the oldest idle one, or a new
// T when none is idle; Recycle() parks an object again.
//
// Objects are pooled by pointer, so that a pool of a view base type can hold views (which are
// polymorphic and referred to from lists) without copying them. The pool owns every object it
// ever made and frees them all when it goes; it never shrinks. Only objects from this pool's
// Get() may be recycled into it, each once: the pool does not check.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

template <class T>
class Pool {
 public:
  T* Get() {
    if (size_ == 0) {
      made_.push_back(std::make_unique<T>());
      return made_.back().get();
    }
    T* obj = items_[head_];
    head_ = (head_ + 1) % items_.size();
    --size_;
    return obj;
  }
  void Recycle(T* obj) {
    if (obj == nullptr) return;
    if (size_ == items_.size()) Grow();
    items_[(head_ + size_) % items_.size()] = obj;
    ++size_;
  }
  // Recycles obj and clears the caller's pointer.
  void RecycleAndClear(T*& obj) {
    Recycle(obj);
    obj = nullptr;
  }
  size_t IdleCount() const { return size_; }

 private:
  // The idle queue is a ring that only grows, so a warm pool never allocates.
  void Grow() {
    std::vector<T*> bigger(items_.empty() ? 8 : items_.size() * 2);
    for (size_t i = 0; i < size_; ++i) bigger[i] = items_[(head_ + i) % items_.size()];
    items_ = std::move(bigger);
    head_ = 0;
  }

  std::vector<std::unique_ptr<T>> made_;
  std::vector<T*> items_;
  size_t head_ = 0;
  size_t size_ = 0;
};
