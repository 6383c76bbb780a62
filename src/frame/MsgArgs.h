// The argument list of a message: up to four values, stored inline so that building and passing
// a list never touches the heap (the game's kinds carry at most two). Messages without
// arguments pass the one shared empty list.
//
//   Send::SendMsg(SendType::HasBuyOne, MsgArgs{slot, static_cast<GearStoneItem*>(item)});
//   void OnBuy(const MsgArgs& objs) { int slot = objs[0].As<int>(); ... }
#pragma once

#include "frame/MsgValue.h"

#include <array>
#include <cassert>
#include <initializer_list>

class MsgArgs {
 public:
  static constexpr int kCapacity = 4;

  MsgArgs() = default;
  MsgArgs(std::initializer_list<MsgValue> values) {
    assert(values.size() <= kCapacity && "too many message arguments");
    for (const MsgValue& v : values) {
      if (count_ == kCapacity) break;
      values_[static_cast<size_t>(count_++)] = v;
    }
  }

  static const MsgArgs& Empty() {
    static const MsgArgs empty;
    return empty;
  }

  int Length() const { return count_; }
  const MsgValue& operator[](int index) const {
    assert(index >= 0 && index < count_ && "message argument out of range");
    return values_[static_cast<size_t>(index)];
  }

 private:
  std::array<MsgValue, kCapacity> values_{};
  int count_ = 0;
};
