// One step of a guide chain: started once, stepped every frame until it says it is over, then
// ended.
#pragma once

class GuideNode {
 public:
  virtual ~GuideNode() = default;
  virtual void Start() = 0;
  virtual void Update(float dt) = 0;
  virtual void Over() = 0;
  bool IsOver() const { return isOver; }

 protected:
  bool isOver = false;
};
