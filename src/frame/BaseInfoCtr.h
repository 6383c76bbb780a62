// Timed records stepped together; a record that completes gets OnCompelete() and leaves the
// list. The container does not own the records.
#pragma once

#include "frame/BaseInfo.h"
#include "frame/ViewList.h"

#include <type_traits>

template <class T>
class BaseInfoCtr {
  static_assert(std::is_base_of_v<BaseInfo, T>);

 public:
  void Update(float mul, float _NeedTime) {
    infos.Sweep([&](T* info) {
      info->Update(mul, _NeedTime);
      if (!info->isComplete()) return false;
      info->OnCompelete();
      return true;
    });
  }
  void Add(T* t) { infos.Add(t); }
  void ClearAllInfo() { infos.Clear(); }
  ViewList<T*>& Infos() { return infos; }

 private:
  ViewList<T*> infos;
};
