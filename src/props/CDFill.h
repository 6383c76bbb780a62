// The cooldown ring of a prop: a pooled "Fill" object parked on the prop's model, one unit
// toward the camera, whose "Fill" image drains as the cooldown runs out.
#pragma once

#include <cstdint>

namespace gf {
class GameObject;
class Image;
class Transform;
}  // namespace gf

class CDFill {
 public:
  // Takes a ring from the pool and parents it to modle, hidden; full is the cooldown in s.
  void SetPos(gf::Transform& modle, int32_t full);
  // ContinueTime: seconds left.
  void Update(float ContinueTime);
  void Show();
  void Recycle();
  // The ring back to the pool.
  void Clear();
  bool IsShown() const;

  gf::GameObject* TimeCountDownObj = nullptr;
  int32_t LogStartShowTIme = 1;
  gf::Image* fillImg = nullptr;
};
