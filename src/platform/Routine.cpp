#include "platform/Routine.h"

#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>
#include <exception>
#include <new>
#include <utility>

namespace gf {
namespace {
// Slack for summing frame times: 60 frames of 1/60 s must count as one second.
constexpr double kTimeSlack = 1e-6;

std::vector<RoutineHost*>& Hosts() {
  static std::vector<RoutineHost*> hosts;
  return hosts;
}

// Freed frames by size. Never destroyed: a routine may end during static destruction.
std::vector<void*>& FreeFrames(std::size_t size) {
  static auto* lists = new std::vector<std::pair<std::size_t, std::vector<void*>>>;
  for (auto& [s, list] : *lists) {
    if (s == size) return list;
  }
  std::vector<void*>& list = lists->emplace_back(size, std::vector<void*>{}).second;
  list.reserve(4);  // room for the frames a routine restarting itself from within holds at once
  return list;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  std::vector<void*>& free = FreeFrames(size);
  if (free.empty()) return ::operator new(size);
  void* frame = free.back();
  free.pop_back();
  return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  try {
    FreeFrames(size).push_back(frame);
  } catch (const std::bad_alloc&) {
    ::operator delete(frame);
  }
}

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
    if (frame < p.readyFrame || now + kTimeSlack < p.resumeAt) continue;
    h.resume();
    if (h.done()) running_[i].handle = 0;
  }
  stepping_ = false;
  std::erase_if(running_, [](const Entry& e) { return e.handle == 0; });
  for (Entry& e : starting_) running_.push_back(std::move(e));
  starting_.clear();
}

void RoutineHost::StepAll() {
  // A host may be created while stepping; index so that it is not skipped or invalidated.
  auto& hosts = Hosts();
  for (size_t i = 0; i < hosts.size(); ++i) hosts[i]->Step();
}

}  // namespace gf
