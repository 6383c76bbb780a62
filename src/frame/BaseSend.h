// A message bus over one enumeration of message kinds. Every listener registered for a kind is
// called at once, synchronously, in the order of registration. Dispatch walks a snapshot of
// the list, so listeners may register and unregister (themselves or others) while it runs: a
// listener removed during a dispatch still gets that message, one added gets the next.
//
// The concrete buses derive from it: class Send : public BaseSend<SendType, Send> {};
#pragma once

#include "frame/BroadcastCallBack.h"
#include "frame/MsgArgs.h"
#include "frame/Singleton.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

template <class Kind, class Bus>
class BaseSend : public Singleton<Bus> {
 public:
  static void RegisterMsg(Kind _type, const BroadcastCallBack& _callback) {
    Singleton<Bus>::Instance().BaseRegisterMsg(_type, _callback);
  }
  static void UnregisterMsg(Kind _type, const BroadcastCallBack& _callback) {
    Singleton<Bus>::Instance().BaseUnregisterMsg(_type, _callback);
  }
  static void SendMsg(Kind _type, const MsgArgs& _objs = MsgArgs::Empty()) {
    Singleton<Bus>::Instance().BaseSendMsg(_type, _objs);
  }

  // A second registration of an equal callback is ignored.
  void BaseRegisterMsg(Kind type, const BroadcastCallBack& callback) {
    auto& list = broadcastTable[type];
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(callback);
  }
  // The kind's list stays in the table, empty or not.
  void BaseUnregisterMsg(Kind type, const BroadcastCallBack& callback) {
    auto it = broadcastTable.find(type);
    if (it == broadcastTable.end()) return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), callback);
    if (found != list.end()) list.erase(found);
  }
  void BaseSendMsg(Kind type, const MsgArgs& objs) {
    auto it = broadcastTable.find(type);
    if (it == broadcastTable.end()) return;
    // A listener may send another message: each nesting depth has its own snapshot buffer,
    // kept between dispatches so that a warm dispatch allocates nothing.
    const size_t depth = depth_;
    if (depth == snapshots_.size()) snapshots_.emplace_back();
    snapshots_[depth].assign(it->second.begin(), it->second.end());
    DepthGuard guard(depth_);
    // Indexed each step: a nested dispatch may grow snapshots_ and move the buffers.
    for (size_t i = 0; i < snapshots_[depth].size(); ++i) {
      const BroadcastCallBack callback = snapshots_[depth][i];
      callback(objs);
    }
  }

  std::unordered_map<Kind, std::vector<BroadcastCallBack>> broadcastTable;

 private:
  // Keeps the depth right when a listener throws: the failure passes to the sender.
  struct DepthGuard {
    explicit DepthGuard(size_t& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    size_t& depth;
  };
  std::vector<std::vector<BroadcastCallBack>> snapshots_;
  size_t depth_ = 0;
};
