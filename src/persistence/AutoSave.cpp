#include "persistence/AutoSave.h"

#include "frame/Send.h"
#include "frame/SystemSend.h"
#include "platform/EnumNames.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

#include <utility>

namespace {
// The steps that send a message of their own; a sale and a claimed reward call CommitSoon.
constexpr SendType kStepKinds[] = {
    SendType::HasBuyOne,  SendType::Merge,       SendType::GearUpgradeInfoUp,
    SendType::AreaUnlock, SendType::UnlockCylineder, SendType::WorldUnlock,
    SendType::WorldChange,
};
}  // namespace

template <SendType Kind>
void AutoSave::OnStep(const MsgArgs&) {
  CommitSoon(gf::EnumName(Kind));
}

template <class Fn>
void AutoSave::ForEachStep(Fn&& fn) {
  [&]<size_t... I>(std::index_sequence<I...>) {
    (fn(kStepKinds[I], BroadcastCallBack::Of<&AutoSave::OnStep<kStepKinds[I]>>(this)), ...);
  }(std::make_index_sequence<std::size(kStepKinds)>());
}

void AutoSave::InitMsg() {
  ForEachStep([](SendType kind, const BroadcastCallBack& cb) { Send::RegisterMsg(kind, cb); });
}

void AutoSave::ClearMsg() {
  ForEachStep([](SendType kind, const BroadcastCallBack& cb) { Send::UnregisterMsg(kind, cb); });
}

void AutoSave::CommitSoon(std::string_view why) {
  if (due_.empty()) due_ = why;
}

gf::KeyValueStore::CommitState AutoSave::Poll() {
  const gf::KeyValueStore::CommitState state = gf::KeyValueStore::Get().PollCommit();
  if (state == gf::KeyValueStore::CommitState::Done) {
    gf::log::Info("autosave: committed {0} changes ({1})", committing_, committingWhy_);
  }
  return state;
}

void AutoSave::Update(float dt) {
  Poll();
  sinceCommit_ += dt;
  if (!due_.empty()) {
    Start(std::exchange(due_, {}));
  } else if (sinceCommit_ >= Interval) {
    Start("10 s of play");
  }
}

void AutoSave::Start(std::string_view why) {
  sinceCommit_ = 0.0f;  // a failed commit is tried again at the next step or interval
  SystemSend::SendMsg(SystemSendType::SaveGame, MsgArgs::Empty());
  gf::KeyValueStore& store = gf::KeyValueStore::Get();
  if (Poll() == gf::KeyValueStore::CommitState::Running) {
    due_ = why;  // one commit at a time: these changes go with the next frame's
    return;
  }
  const size_t changes = store.PendingCount();
  if (changes == 0 || !store.CommitInBackground()) return;
  const gf::KeyValueStore::CommitState state = store.PollCommit();
  if (state == gf::KeyValueStore::CommitState::Running) {
    committing_ = changes;
    committingWhy_ = why;
  } else if (state != gf::KeyValueStore::CommitState::Failed) {  // a store in memory
    gf::log::Info("autosave: committed {0} changes ({1})", changes, why);
  }
}

bool AutoSave::SaveNow(std::string_view why) {
  sinceCommit_ = 0.0f;
  SystemSend::SendMsg(SystemSendType::SaveGame, MsgArgs::Empty());
  gf::KeyValueStore& store = gf::KeyValueStore::Get();
  size_t changes = store.PendingCount();
  // SaveAll waits for a background commit that still runs: its changes are counted here.
  if (Poll() == gf::KeyValueStore::CommitState::Running) changes += committing_;
  if (!store.SaveAll()) return false;
  if (changes > 0) gf::log::Info("autosave: committed {0} changes ({1})", changes, why);
  return true;
}
