// The resting board input: a press starts a purchase (on a store slot), a gear drag (on a
// gear) or a scroll (on empty board); a scroll released within ClickRadius pixels of its press,
// off the interface, is a click on the board.
#pragma once

#include "frame/BaseState.h"

#include <glm/vec2.hpp>

class SelectInputState : public BaseState {
 public:
  static constexpr float ClickRadius = 15.0f;  // pixels
  static constexpr float ScrollPerPixel = 0.01f;  // world units of camera goal per pixel

  void Start() override { InDrag = false; }
  void Over() override { InDrag = false; }
  void Update(float mul) override;

  bool InDrag = false;
  glm::vec2 LastDragPoint{0.0f};
  glm::vec2 ClickDownPos{0.0f};

 private:
  // False when the press handed over to another sub-state.
  bool OnPress(glm::vec2 pointer);
  void Scroll(glm::vec2 pointer);
};
