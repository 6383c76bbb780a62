// The interface root: one object with a canvas per layer ("NormalPanel", "ModalPanel",
// "TipsPanel", "SystemPanel") and the event system. Windows are parented to the canvas of their
// WindowType. Made from the template "ui/UIRoot" when the first window needs it, and kept for
// the whole run.
#pragma once

#include "platform/Component.h"
#include "ui/WindowType.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace gf {
class Camera;
class Canvas;
}  // namespace gf

class UIRootTwoD : public gf::Component {
 public:
  // The single root; nullptr before one exists.
  static UIRootTwoD* Instance() { return instance_; }
  // The root, made from its template when there is none yet; nullptr when that fails (logged).
  static UIRootTwoD* Ensure();

  int32_t MaxRate = 60;  // frames per second at most
  gf::Canvas* normalCanvas = nullptr;
  gf::Canvas* modalCanvas = nullptr;
  gf::Canvas* tipCanvas = nullptr;
  gf::Canvas* systemCanvas = nullptr;
  gf::Camera* UICamera = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;

  void InitCanvas();
  // Matches width on narrow portrait screens, height on wide ones, a blend between.
  void RefreshRatios();
  // Puts a window under the canvas of its layer, keeping its local placement.
  void SortWindow(gf::Transform& trans, WindowType type);
  gf::Canvas* CanvasOf(WindowType type) const;

 private:
  static inline UIRootTwoD* instance_ = nullptr;
  glm::ivec2 ratioScreen_{0};
};
