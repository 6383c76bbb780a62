// The rows of one reference table by key, kept in the order their keys first appeared (the
// table's order); a later row with the same key replaces the earlier one in its place. Filled
// once at start-up and read-only after that: pointers to rows stay valid until clear().
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <utility>

template <class K, class R>
class RefCache {
 public:
  template <class Q>
  const R* Find(const Q& key) const {
    const auto it = index_.find(key);
    return it != index_.end() ? &entries_[it->second].second : nullptr;
  }

  void Put(K key, R row) {
    const auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) {
      entries_.emplace_back(std::move(key), std::move(row));
    } else {
      entries_[it->second].second = std::move(row);
    }
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::deque<std::pair<K, R>> entries_;
  std::map<K, size_t, std::less<>> index_;
};
