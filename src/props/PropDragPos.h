// The player's input while props are being rearranged: a press near a prop picks it up (every
// cylinder and prop grows so they are easy to hit, the cooldown rings hide), the prop follows
// the pointer, and on release it moves to the free cylinder under it, swaps with the prop
// there, or glides back. A press elsewhere drags the view up and down; holding a prop at the
// top or bottom tenth of the screen scrolls it.
#pragma once

#include "frame/BaseState.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace gf {
class Transform;
}
class BasePropView;

class PropDragPos : public BaseState {
 public:
  static constexpr float CylinderGrow = 1.2f;
  static constexpr float PropGrow = 1.4f;
  static constexpr float GrowTime = 0.2f;     // seconds
  static constexpr float EdgeScrollSpeed = 4.0f;  // camera units per second
  static constexpr float ScrollPerPixel = 0.01f;

  void Start() override;
  void Update(float mul) override;
  void Over() override;

  bool InDrag() const { return Indrag; }
  bool InDragCamera() const { return IndragCamera; }

 private:
  void OnPress(glm::vec2 pointer);
  void DragCamera(glm::vec2 pointer);
  void DragProp(glm::vec2 pointer, float dt);
  void Drop(glm::vec2 pointer);
  void AllScaleUp();
  void AllScaleToNormal();

  bool Indrag = false;
  bool IndragCamera = false;
  int32_t OriOrder = -1;
  glm::vec3 OriPos{0.0f};
  gf::Transform* DragModleTR = nullptr;
  std::vector<gf::Transform*> ScaleMul;
  std::vector<BasePropView*> basePropViews;
  glm::vec2 LastDragPoint{0.0f};
};
