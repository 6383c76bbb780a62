// Single instances of the game's managers: Singleton<T>::Instance() creates T on first access,
// so the first caller decides when T's constructor runs, and the instance lives for the run.
//
//   class ToolMgr : public Singleton<ToolMgr> { ... };   ToolMgr::Instance().DelayCallBack(...);
//
// The game never resets; tests call ResetAllSingletons() to start from a fresh game.
#pragma once

#include <cassert>

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  ISingleton() = default;
  ISingleton(const ISingleton&) = delete;
  ISingleton& operator=(const ISingleton&) = delete;
};

// Destroys every instance created so far, newest first; the next Instance() makes a new one.
// Instances created while resetting (by a destructor) are destroyed too. Tests only.
void ResetAllSingletons();

namespace singleton_detail {
// Remembers a created instance and the function that forgets its static pointer.
void Register(ISingleton* instance, void (*forget)());
}  // namespace singleton_detail

template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance() {
    if (_instance == nullptr) {
      assert(!creating_ && "a singleton's constructor asked for its own instance");
      creating_ = true;
      T* made = new T();
      creating_ = false;
      _instance = made;
      singleton_detail::Register(made, [] { _instance = nullptr; });
    }
    return *_instance;
  }
  static bool HasInstance() { return _instance != nullptr; }

 private:
  static inline T* _instance = nullptr;
  static inline bool creating_ = false;
};
