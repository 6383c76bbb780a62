// The three guide chains (buying, merging, moving props) and the ones running now.
#pragma once

#include "frame/Singleton.h"
#include "tutorial/GuideChain.h"

#include <memory>
#include <vector>

class GuideChainMgr : public Singleton<GuideChainMgr> {
 public:
  ~GuideChainMgr() override;

  // Builds the chains and lets each decide when it starts. After the game has started.
  void init();
  // Once per frame.
  void Update(float dt);
  void AddGuideChain(GuideChain* chain);
  bool IsRunning(const GuideChain* chain) const;
  // The chain of that name, or nullptr.
  GuideChain* Find(std::string_view logOverKey) const;

  std::vector<std::unique_ptr<GuideChain>> AllGuideChain;
  std::vector<GuideChain*> ActiverGuideChains;
};
