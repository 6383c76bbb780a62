// The root of an interface tree. A screen-space canvas covers the drawable and lays its
// elements out in reference units: a portrait phone layout authored at 720 x 1280 is scaled by
// the canvas scaler's rule, matching the screen's width (match 0), its height (match 1) or a
// blend of both in log space. Canvases draw by layer (Normal, Modal, Tips, System), then by
// sortingOrder, then in order of creation; a canvas below another canvas is an ordinary
// element of it.
//
// A world-space canvas is placed in the 3D scene by its object's Transform: its rectangle of
// worldSize canvas units is centred on the object, worldScale world units per canvas unit,
// drawn after the scene's meshes with the depth test on, and turned to face the camera when
// faceCamera is set (the tower's buy button). Taps reach it through the main camera's ray.
#pragma once

#include "platform/Component.h"
#include "platform/ui/UiRect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace gf {

class Camera;

enum class CanvasLayer { Normal, Modal, Tips, System };
enum class CanvasRenderMode { ScreenSpace, WorldSpace };

// The canvas scaler's factor: drawable pixels per reference unit. match 0 follows the width,
// 1 the height, and values between blend the two in log space.
float CanvasScaleFactor(glm::vec2 screen, glm::vec2 reference, float match);

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  CanvasLayer layer() const { return layer_; }
  void SetLayer(CanvasLayer layer) { ChangeDrawn(layer_, layer); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { ChangeDrawn(sortingOrder_, order); }
  CanvasRenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode) { ChangeDrawn(renderMode_, mode); }

  glm::vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(glm::vec2 size) { ChangeDrawn(referenceResolution_, size); }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { ChangeDrawn(match_, match < 0.0f ? 0.0f : match > 1.0f ? 1.0f : match); }

  glm::vec2 worldSize() const { return worldSize_; }  // canvas units
  void SetWorldSize(glm::vec2 size) { ChangeDrawn(worldSize_, size); }
  float worldScale() const { return worldScale_; }  // world units per canvas unit, e.g. 0.01
  void SetWorldScale(float scale) { worldScale_ = scale; }
  bool faceCamera() const { return faceCamera_; }
  void SetFaceCamera(bool value) { faceCamera_ = value; }

  // Drawable pixels per canvas unit (1 for world-space canvases).
  float ScaleFactor(glm::ivec2 screen) const;
  // The canvas's own rectangle in its units: the whole screen, or worldSize.
  UiRect Rect(glm::ivec2 screen) const;
  // Screen space: canvas units (y up) to drawable pixels (y down from the top-left).
  glm::vec2 CanvasToPixels(glm::vec2 p, glm::ivec2 screen) const;
  // World space: canvas units to world coordinates, seen by camera (nullptr: no turning).
  glm::mat4 CanvasToWorld(const Camera* camera) const;
  // The canvas point under a drawable pixel; nothing when a world-space canvas is edge-on,
  // behind the camera, or there is no camera.
  std::optional<glm::vec2> PixelsToCanvas(glm::vec2 pixel, glm::ivec2 screen) const;
  // A canvas point to drawable pixels, for either mode; nothing when it cannot be seen.
  std::optional<glm::vec2> ToPixels(glm::vec2 p, glm::ivec2 screen) const;

  // Active root canvases in drawing order (first drawn first: world-space ones, then the
  // screen-space ones by layer); fills and returns out.
  static std::vector<Canvas*>& Sorted(std::vector<Canvas*>& out);
  // The canvas an object is drawn in: its nearest root canvas above or on it; nullptr if none.
  static Canvas* Of(const GameObject& object);

 private:
  CanvasLayer layer_ = CanvasLayer::Normal;
  int sortingOrder_ = 0;
  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpace;
  glm::vec2 referenceResolution_{720.0f, 1280.0f};
  float match_ = 0.0f;
  glm::vec2 worldSize_{200.0f, 100.0f};
  float worldScale_ = 0.01f;
  bool faceCamera_ = true;
  uint64_t sequence_ = 0;
};

}  // namespace gf
