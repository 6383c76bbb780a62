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

void AutoSave::Update(float dt) {
  sinceCommit_ += dt;
  if (!due_.empty()) {
    SaveNow(std::exchange(due_, {}));
  } else if (sinceCommit_ >= Interval) {
    SaveNow("10 s of play");
  }
}

bool AutoSave::SaveNow(std::string_view why) {
  sinceCommit_ = 0.0f;  // a failed commit is tried again at the next step or interval
  SystemSend::SendMsg(SystemSendType::SaveGame, MsgArgs::Empty());
  gf::KeyValueStore& store = gf::KeyValueStore::Get();
  const size_t changes = store.PendingCount();
  if (changes == 0) return true;
  if (!store.SaveAll()) return false;
  gf::log::Info("autosave: committed {0} changes ({1})", changes, why);
  return true;
}
