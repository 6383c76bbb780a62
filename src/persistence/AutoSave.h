// Commits the save while playing, so that a game that is killed loses little: changed keys reach
// the disk at most Interval seconds of play apart, and at the end of the frame of every step a
// player would hate to lose (a purchase, a merge, a sale, an upgrade, an area, a layer, a world,
// a claimed reward). Each commit first sends SaveGame, so that the values kept in memory go too.
//
// The commits of play run on the store's writer thread, so the frame pays only for copying the
// changed values; focus loss and quit commit at once (SaveNow).
//
// Log: "autosave: committed N changes (REASON)" once a commit that wrote something is on disk;
// a commit that fails is told once by the store, which keeps the changes and is tried again.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/SendType.h"
#include "frame/Singleton.h"
#include "platform/KeyValueStore.h"

#include <cstddef>
#include <string_view>

class AutoSave : public Singleton<AutoSave> {
 public:
  static constexpr float Interval = 10.0f;  // seconds of play between two commits, at most

  // Listens for the messages that announce the steps above.
  void InitMsg();
  void ClearMsg();
  // A step that sends no message of its own (a sale, a cash reward) asks for the commit here.
  void CommitSoon(std::string_view why);
  // Once per frame, after the frame's work: starts the commit a step asked for, or of what
  // Interval seconds of play have changed, and logs the one that has finished.
  void Update(float dt);
  // Sends SaveGame, then commits every changed key and waits for it; false when the store could
  // not write.
  bool SaveNow(std::string_view why);

 private:
  template <SendType Kind>
  void OnStep(const MsgArgs&);
  template <class Fn>
  void ForEachStep(Fn&& fn);

  void Start(std::string_view why);
  // Collects a finished background commit and logs it.
  gf::KeyValueStore::CommitState Poll();

  float sinceCommit_ = 0.0f;
  std::string_view due_;  // why a commit is asked for; empty when none is
  size_t committing_ = 0;  // the changes and reason of the background commit running
  std::string_view committingWhy_;
};
