// Marks a ball's model so that whatever it touches can recognise it as a ball and reach its
// view and body: cylinders, bumpers and arms look it up on the other party of a contact.
#pragma once

#include "platform/Component.h"

namespace gf {
class Rigidbody;
}
class BallView;

class BallProxy final : public gf::Component {
 public:
  void SetData(BallView* view, gf::Rigidbody* body) {
    ballView = view;
    Rigidbody = body;
  }

  BallView* ballView = nullptr;
  gf::Rigidbody* Rigidbody = nullptr;
};
