// A guide chain: a queue of steps run one after the other, once per install. The flag saved
// under the chain's name when it finishes keeps it from running again; quitting midway leaves
// it unset, so the chain starts over from its first step.
#pragma once

#include "tutorial/GuideNode.h"

#include <deque>
#include <memory>
#include <string>

class GuideChain {
 public:
  GuideChain(std::string logOverKey, bool setKeyAtStart)
      : LogOverKey(std::move(logOverKey)), isSetKeyAtStart(setKeyAtStart) {}
  virtual ~GuideChain() = default;

  // Finished chains only Check(); the others decide in DOListen when they start.
  void Init();
  // Starts the chain under the manager.
  void LinkToMgr();
  // Logs and runs the first step; true when the chain finished at once.
  bool Begin();
  // Ends the running step and starts the next; true when none was left (the chain is done).
  bool Next();
  // One frame of the running step; true once the chain has finished.
  bool Update(float dt);
  void GuideChainOver();
  bool isOver() const;

  virtual void WhenOver() {}
  virtual void Check() {}
  virtual void DOListen() = 0;
  // Stops listening for the start trigger (the manager's reset).
  virtual void StopListen() {}

  const std::string LogOverKey;
  const bool isSetKeyAtStart;
  std::unique_ptr<GuideNode> CurGuideNode;
  std::deque<std::unique_ptr<GuideNode>> guideChain;

 protected:
  // Fills guideChain with the chain's steps; called at each start.
  virtual void MakeSteps() = 0;
};
