// A view that shows a timed record (BaseInfo) and is complete when its record is.
#pragma once

#include "frame/BaseInfo.h"

#include <type_traits>

template <class TInfo>
class BaseView {
  static_assert(std::is_base_of_v<BaseInfo, TInfo>);

 public:
  virtual ~BaseView() = default;

  virtual void FollowSetData(TInfo* info) = 0;
  virtual void Update() = 0;
  virtual void ClearView() = 0;

  void SetData(TInfo* newInfo) {
    info = newInfo;
    FollowSetData(newInfo);
  }
  bool isComplete() const { return info->isComplete(); }

 protected:
  TInfo* info = nullptr;
};
