/*
 * Drives one queue of steps: Begin refills it, and Next ends the current step, then starts the
 * following one or, with none left, saves the finished flag and calls WhenOver.
 */
#include "tutorial/GuideChain.h"

#include "persistence/LocalSave.h"
#include "platform/Log.h"
#include "tutorial/GuideChainMgr.h"

void GuideChain::Init() {
  if (isOver()) {
    Check();
    return;
  }
  // Saved before the chain runs, the flag prevents a repeat at the next launch even after quitting
  // midway.
  if (isSetKeyAtStart) GuideChainOver();
  DOListen();
}

void GuideChain::LinkToMgr() { GuideChainMgr::Instance().AddGuideChain(this); }

bool GuideChain::Begin() {
  gf::log::Info("{0}开始引导", LogOverKey);
  guideChain.clear();
  MakeSteps();
  return Next();
}

bool GuideChain::Next() {
  // Over precedes the next Start, so a step releases its finger before its successor takes one.
  if (CurGuideNode != nullptr) CurGuideNode->Over();
  CurGuideNode.reset();
  if (!guideChain.empty()) {
    CurGuideNode = std::move(guideChain.front());
    guideChain.pop_front();
    CurGuideNode->Start();
    return false;
  }
  GuideChainOver();
  WhenOver();
  return true;
}

bool GuideChain::Update(float dt) {
  if (CurGuideNode == nullptr) return false;
  CurGuideNode->Update(dt);
  return CurGuideNode->IsOver() ? Next() : false;
}

void GuideChain::GuideChainOver() {
  gf::log::Info("{0}结束引导", LogOverKey);
  LocalSave::SetBool(LogOverKey, true);
}

bool GuideChain::isOver() const { return LocalSave::GetBool(LogOverKey, false); }
