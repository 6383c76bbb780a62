// A small strip across the top of the screen, under the top bar and over every window, shown while the save store
// cannot write its file (a full disk, a lock, a read-only file): the player learns that progress
// is not being kept. It asks the store every frame and hides as soon as a commit works again.
#pragma once

#include "platform/Component.h"

namespace gf {
class GameObject;
}

class SaveTroubleNotice : public gf::Component {
 public:
  static constexpr const char* TextKey = "Progress cannot be saved";

  // Makes the notice on its own persistent canvas; it starts hidden.
  static SaveTroubleNotice* Create();
  bool Shown() const;
  void Update(float dt) override;

 private:
  gf::GameObject* strip_ = nullptr;
};
