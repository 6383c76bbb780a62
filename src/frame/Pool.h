// A small first-in first-out pool of idle objects: Get() hands out the oldest idle one, or a new
// T when none is idle; Recycle() parks an object again.
//
// Objects are pooled by pointer, so that a pool of a view base type can hold views (which are
// polymorphic and referred to from lists) without copying them. The pool owns every object it
// ever made and frees them all when it goes; it never shrinks. Only objects from this pool's
// Get() may be recycled into it, each once: the pool does not check.
//
// New objects are made in batches: when none is idle, Get() makes the one it hands out and a
// quarter as many spares as were made before, all alike (value-initialised) and handed out, in
// place of making one, when no object is idle. So a pool that grows touches the heap on few of
// its Gets, and its Recycles never do.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

template <class T>
class Pool {
 public:
  T* Get() {
    if (size_ == 0) return Fresh();
    T* obj = items_[head_];
    head_ = (head_ + 1) % items_.size();
    --size_;
    return obj;
  }
  void Recycle(T* obj) {
    if (obj == nullptr) return;
    items_[(head_ + size_) % items_.size()] = obj;
    ++size_;
  }
  // Recycles obj and clears the caller's pointer.
  void RecycleAndClear(T*& obj) {
    Recycle(obj);
    obj = nullptr;
  }
  size_t IdleCount() const { return size_; }
  // Objects made and not yet handed out.
  size_t SpareCount() const { return spares_.size(); }

 private:
  T* Fresh() {
    if (spares_.empty()) MakeBatch();
    T* obj = spares_.back();
    spares_.pop_back();
    return obj;
  }
  void MakeBatch() {
    const size_t batch = 1 + made_.size() / 4;
    made_.reserve(made_.size() + batch);
    spares_.reserve(batch);
    for (size_t i = 0; i < batch; ++i) {
      made_.push_back(std::make_unique<T>());
      spares_.push_back(made_.back().get());
    }
    // The idle ring holds every object made, so a recycle never has to grow it. It is empty
    // here (nothing is idle), so it starts again at its front.
    items_.resize(made_.size());
    head_ = 0;
  }

  std::vector<std::unique_ptr<T>> made_;
  std::vector<T*> spares_;
  std::vector<T*> items_;
  size_t head_ = 0;
  size_t size_ = 0;
};
