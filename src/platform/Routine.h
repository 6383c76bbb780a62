// Resumable routines: C++20 coroutines that wait for game time or for the next frame.
//
//   gf::Routine Blink(GameObject* o) { co_await gf::WaitSeconds{0.5f}; o->SetActive(false); }
//   RoutineHandle h = host.Start(Blink(o));
//
// A routine runs at once up to its first wait. A wait of N seconds resumes on the first frame at
// which N seconds of frame time have passed since the wait began; a frame wait resumes on the
// next frame. Hosts are stepped by the frame loop after the per-frame updates.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gf {

struct WaitSeconds {
  float seconds;
};
struct WaitFrame {};

class Routine {
 public:
  struct promise_type {
    double resumeAt = 0.0;   // game time at which the wait ends
    int64_t readyFrame = 0;  // first frame at which the routine may resume
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    std::suspend_always await_transform(WaitSeconds wait);
    std::suspend_always await_transform(WaitFrame wait);
    // Frames are kept for the next routine of their size, so one started again and again (the
    // crate's next leg) reaches the heap only for its first.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class RoutineHost;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

// Identifies a started routine; 0 is no routine.
using RoutineHandle = uint64_t;

class RoutineHost {
 public:
  RoutineHost();
  ~RoutineHost();
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;

  // Runs the routine up to its first wait; a routine that finishes at once returns 0.
  RoutineHandle Start(Routine routine, std::string name = {});
  void Stop(RoutineHandle handle);
  void StopByName(const std::string& name);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const { return running_.size(); }

  // Resumes every routine whose wait has ended; called once per frame.
  void Step();
  // Steps every live host, in order of creation.
  static void StepAll();

 private:
  struct Entry {
    RoutineHandle handle;
    std::string name;
    Routine routine;
  };
  std::vector<Entry> running_;
  std::vector<Entry> starting_;  // started during a Step; joins after it
  RoutineHandle next_ = 1;
  bool stepping_ = false;
};

}  // namespace gf
