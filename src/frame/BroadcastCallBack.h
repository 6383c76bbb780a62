// A message listener: a method bound to its object, or a free function. Two callbacks made
// separately from the same object and method are equal, which is how a listener unregisters:
//
//   Send::RegisterMsg(SendType::GetProp, BroadcastCallBack::Of<&MainWindow::OnGetProp>(this));
//   Send::UnregisterMsg(SendType::GetProp, BroadcastCallBack::Of<&MainWindow::OnGetProp>(this));
//   BroadcastCallBack::Of<&OnLangChange>();   // a free function: no target
#pragma once

#include "frame/MsgArgs.h"

#include <functional>
#include <type_traits>

class BroadcastCallBack {
 public:
  // method: void (C::*)(const MsgArgs&); target: a C, or an object derived from it.
  template <auto Method, class Target>
  static BroadcastCallBack Of(Target* target) {
    using Class = typename MethodClass<decltype(Method)>::type;
    static_assert(std::is_base_of_v<Class, Target>, "target does not have that method");
    // Identify by the method's own class, so a base and a derived view of one object agree.
    Class* self = target;
    return BroadcastCallBack(
        self, &Tag<Method>::id,
        [](void* t, const MsgArgs& objs) { std::invoke(Method, static_cast<Class*>(t), objs); });
  }
  // function: void (*)(const MsgArgs&).
  template <auto Function>
  static BroadcastCallBack Of() {
    return BroadcastCallBack(nullptr, &Tag<Function>::id,
                             [](void*, const MsgArgs& objs) { Function(objs); });
  }

  void operator()(const MsgArgs& objs) const { invoke_(target_, objs); }
  const void* Target() const { return target_; }

  friend bool operator==(const BroadcastCallBack& a, const BroadcastCallBack& b) {
    return a.target_ == b.target_ && a.method_ == b.method_;
  }

 private:
  using Invoke = void (*)(void* target, const MsgArgs& objs);
  BroadcastCallBack(void* target, const void* method, Invoke invoke)
      : target_(target), method_(method), invoke_(invoke) {}

  // One distinct address per method: function addresses may be merged by the linker, these not.
  template <auto>
  struct Tag {
    static inline char id = 0;  // not const: constants may be merged
  };
  template <class M>
  struct MethodClass;
  template <class C, class R, class... A>
  struct MethodClass<R (C::*)(A...)> {
    using type = C;
  };

  void* target_;
  const void* method_;
  Invoke invoke_;
};
