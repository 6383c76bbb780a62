/*
 * Runs coroutines frame by frame: a host keeps its started routines and resumes one when its wait
 * is over. A co_await stores the earliest frame and time in the promise, and Step checks both.
 * While a host steps, its running list keeps its length: Start adds to a second list and Stop only
 * zeroes the handle, and both are settled after the loop. Coroutine frames come from a recycling
 * pool that the hosts share without a lock.
 */
#include "platform/Routine.h"

#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>

namespace gf {
namespace {
// Slack for summing frame times: 60 frames of 1/60 s must count as one second.
constexpr double kTimeSlack = 1e-6;

std::vector<RoutineHost*>& Hosts() {
  static std::vector<RoutineHost*> hosts;
  return hosts;
}

// Freed frames of a few sizes, in fixed storage so that keeping a frame never allocates.
struct FreeFrames {
  std::size_t size = 0;  // 0: unused
  std::size_t count = 0;
  std::array<void*, 8> frames{};
};
std::array<FreeFrames, 16> gFreeFrames;

// Matches the exact size. With claim, an unused slot takes the size for good; null then means that
// all 16 slots hold other sizes.
FreeFrames* FreeFramesOf(std::size_t size, bool claim) {
  for (FreeFrames& f : gFreeFrames) {
    if (f.size == size) return &f;
  }
  if (!claim) return nullptr;
  for (FreeFrames& f : gFreeFrames) {
    if (f.size == 0) {
      f.size = size;
      return &f;
    }
  }
  return nullptr;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  FreeFrames* free = FreeFramesOf(size, false);
  if (free == nullptr || free->count == 0) return ::operator new(size);
  return free->frames[--free->count];
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  FreeFrames* free = FreeFramesOf(size, true);
  // A ninth spare frame of one size, or a seventeenth size, goes back to the heap.
  if (free == nullptr || free->count == free->frames.size()) {
    ::operator delete(frame);
    return;
  }
  free->frames[free->count++] = frame;
}

// Returning lets the coroutine reach its final suspend point, so its host sees it done and drops
// it, and the other routines go on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error("routine failed: {0}", e.what());
  } catch (...) {
    log::Error("routine failed");
  }
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
  resumeAt = time::Now() + wait.seconds;
  // Makes even a wait of zero seconds last until the next frame.
  readyFrame = time::FrameCount() + 1;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitFrame) {
  resumeAt = 0.0;
  readyFrame = time::FrameCount() + 1;
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

RoutineHost::RoutineHost() { Hosts().push_back(this); }

RoutineHost::~RoutineHost() { std::erase(Hosts(), this); }

RoutineHandle RoutineHost::Start(Routine routine, std::string name) {
  auto h = routine.handle_;
  if (!h) return 0;
  // The body runs to its first wait before it enters either list, so until then Stop and IsRunning
  // cannot find it. One that ends without waiting yields 0.
  h.resume();
  if (h.done()) return 0;
  const RoutineHandle handle = next_++;
  (stepping_ ? starting_ : running_).push_back({handle, std::move(name), std::move(routine)});
  return handle;
}

void RoutineHost::Stop(RoutineHandle handle) {
  auto match = [handle](const Entry& e) { return e.handle == handle; };
  if (stepping_) {
    // Destroying a frame that is on the call stack is not allowed; mark it for removal instead.
    for (Entry& e : running_) {
      if (match(e)) e.handle = 0;
    }
  } else {
    std::erase_if(running_, match);
  }
  std::erase_if(starting_, match);
}

void RoutineHost::StopByName(const std::string& name) {
  for (Entry& e : running_) {
    if (e.handle != 0 && e.name == name) Stop(e.handle);
  }
  std::erase_if(starting_, [&](const Entry& e) { return e.name == name; });
}

void RoutineHost::StopAll() {
  for (Entry& e : running_) Stop(e.handle);
  starting_.clear();
}

bool RoutineHost::IsRunning(RoutineHandle handle) const {
  auto match = [handle](const Entry& e) { return handle != 0 && e.handle == handle; };
  return std::any_of(running_.begin(), running_.end(), match) ||
         std::any_of(starting_.begin(), starting_.end(), match);
}

void RoutineHost::Step() {
  stepping_ = true;
  const double now = time::Now();
  const int64_t frame = time::FrameCount();
  for (size_t i = 0; i < running_.size(); ++i) {
    Entry& e = running_[i];
    if (e.handle == 0) continue;
    auto h = e.routine.handle_;
    const auto& p = h.promise();
    // A one-second wait begun at 5.0 may resume at 5.9999995, but not at 5.99.
    if (frame < p.readyFrame || now + kTimeSlack < p.resumeAt) continue;
    h.resume();
    if (h.done()) running_[i].handle = 0;
  }
  stepping_ = false;
  // Destroys the finished and stopped frames, now that the loop has left them.
  std::erase_if(running_, [](const Entry& e) { return e.handle == 0; });
  // Start has already run these to their first wait, so joining now costs them no frame.
  for (Entry& e : starting_) running_.push_back(std::move(e));
  starting_.clear();
}

void RoutineHost::StepAll() {
  // A host may be created while stepping; index so that it is not skipped or invalidated.
  auto& hosts = Hosts();
  for (size_t i = 0; i < hosts.size(); ++i) hosts[i]->Step();
}

}  // namespace gf
