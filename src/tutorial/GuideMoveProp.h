// The third guide: when the first prop lands on the tower, point at the prop-move button until
// the player starts moving props.
#pragma once

#include "frame/MsgArgs.h"
#include "tutorial/GuideChain.h"
#include "tutorial/GuideFinger.h"

#include <optional>

class GuideMoveProp : public GuideChain {
 public:
  GuideMoveProp() : GuideChain("GuideMoveProp", false) {}
  ~GuideMoveProp() override { StopListen(); }
  void DOListen() override;
  void StopListen() override;
  void OnGetProp(const MsgArgs&);

 protected:
  void MakeSteps() override;
};

class GuideMovePropNode : public GuideNode {
 public:
  void Start() override {
    finger.emplace(GuideFinger::Finger);
    finger->SetTip("Tap the purple button to rearrange your props");
  }
  void Update(float dt) override;
  void Over() override {
    if (finger) finger->Release();
    finger.reset();
  }

  std::optional<GuideFinger> finger;
};
