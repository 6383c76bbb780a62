// One lock on the board: the sign over a board area that is not open yet. The next area to buy
// shows its price on a badge that pulses while the player can afford it; the areas after it
// show a padlock; an open area's lock is hidden.
#pragma once

#include <cstdint>

namespace gf {
class GameObject;
class TextMesh;
}  // namespace gf

class SceneRectClickProxy;

class UnlockArea {
 public:
  // object: the lock "Area_0{n}"; n: the area number, 1 ... 5.
  UnlockArea(gf::GameObject* object, int32_t n);

  // White and pulsing when the cash is strictly above the price, else red and still.
  void RefreshTextClor();
  // true: the waiting look (badge, no padlock); false: the closed look.
  void SetWatingUnlock(bool value);
  void SetActive(bool value);
  // The badge back to its rest scale.
  void Clear();
  // The price pulse, for the waiting area only; dt in seconds.
  void Update(float dt);

  gf::GameObject* gameObject = nullptr;
  gf::GameObject* Money = nullptr;
  float defaultScale = 0.23253f;
  gf::GameObject* Lock = nullptr;
  SceneRectClickProxy* sceneRectClickProxy = nullptr;
  gf::TextMesh* tMP = nullptr;
  double LogPrice = 0.0;
  bool InAnim = false;
  float AnimTime = 0.0f;

 private:
  void SetBadgeScale(float scale);
};
