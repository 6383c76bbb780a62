/*
 * Owns the chains in AllGuideChain and updates the running ones, which ActiverGuideChains holds as
 * plain pointers. A chain joins that list through AddGuideChain, possibly during its own Init, and
 * leaves when Begin or Update reports its end.
 */
#include "tutorial/GuideChainMgr.h"

#include "tutorial/GuideBuy.h"
#include "tutorial/GuideMerge.h"
#include "tutorial/GuideMoveProp.h"

#include <algorithm>

GuideChainMgr::~GuideChainMgr() {
  for (auto& chain : AllGuideChain) chain->StopListen();
}

void GuideChainMgr::init() {
  AllGuideChain.clear();
  ActiverGuideChains.clear();
  AllGuideChain.push_back(std::make_unique<GuideBuy>());
  AllGuideChain.push_back(std::make_unique<GuideMerge>());
  AllGuideChain.push_back(std::make_unique<GuideMoveProp>());
  for (auto& chain : AllGuideChain) chain->Init();
}

void GuideChainMgr::Update(float dt) {
  for (size_t i = 0; i < ActiverGuideChains.size(); ++i) {
    if (ActiverGuideChains[i]->Update(dt)) {
      ActiverGuideChains.erase(ActiverGuideChains.begin() + static_cast<std::ptrdiff_t>(i));
      // Erasing shifts the next chain into slot i, so i steps back; from 0 it wraps, and ++i
      // returns it to 0.
      --i;
    }
  }
}

void GuideChainMgr::AddGuideChain(GuideChain* chain) {
  if (IsRunning(chain)) return;
  // Listed before Begin, so IsRunning is already true while the first step starts.
  ActiverGuideChains.push_back(chain);
  if (chain->Begin()) ActiverGuideChains.pop_back();
}

bool GuideChainMgr::IsRunning(const GuideChain* chain) const {
  return std::find(ActiverGuideChains.begin(), ActiverGuideChains.end(), chain) != ActiverGuideChains.end();
}

GuideChain* GuideChainMgr::Find(std::string_view logOverKey) const {
  for (const auto& chain : AllGuideChain) {
    if (chain->LogOverKey == logOverKey) return chain.get();
  }
  return nullptr;
}
