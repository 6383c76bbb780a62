// A self-contained short-lived view (a ball, a prop, a companion effect), stepped every frame by
// its container until it reports completion. ForceClear() makes a BaseJustViewCtr retire it at
// its next update even when it is not finished.
#pragma once

class BaseJustView {
 public:
  virtual ~BaseJustView() = default;

  virtual void Update() = 0;
  virtual bool isComplete() = 0;
  virtual void OnComplete() = 0;
  // Gives back what the view holds (its model) before the view is parked or dropped.
  virtual void ClearView() = 0;

  void ForceClear() { isForceClear = true; }
  // Finished or force-cleared; answering true consumes the force-clear flag.
  bool IsComplete() {
    if (isForceClear || isComplete()) {
      isForceClear = false;
      return true;
    }
    return false;
  }

 protected:
  bool isForceClear = false;
};
