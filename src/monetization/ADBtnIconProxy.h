// On an advert button: shows the ticket icon while the player holds advert tickets and the
// advert icon otherwise, following every ticket change while the button is visible. The two
// icons are the children "TicketIcon" and "NormalADIcon".
#pragma once

#include "frame/MsgArgs.h"
#include "platform/Component.h"

namespace gf {
class GameObject;
}

class ADBtnIconProxy : public gf::Component {
 public:
  gf::GameObject* TicketIcon = nullptr;
  gf::GameObject* NormalADIcon = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  void Refresh(const MsgArgs& objs = MsgArgs::Empty());

 private:
  void FindIcons();
};
