// The finger a guide step points with, taken from the pool ("item/Finger" or, with its trail,
// "item/FingerTrail") into the tips layer, and given back when the step ends. Points are
// screen pixels, as the pointer reports them.
#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string_view>

namespace gf {
class GameObject;
class UiTrail;
}

class GuideFinger {
 public:
  static constexpr std::string_view Finger = "Finger";
  static constexpr std::string_view FingerTrail = "FingerTrail";

  explicit GuideFinger(std::string_view name);
  // Pooled objects go when the scene goes; only Release gives the finger back.
  ~GuideFinger() = default;
  GuideFinger(const GuideFinger&) = delete;
  GuideFinger& operator=(const GuideFinger&) = delete;

  // Rests the fingertip where the button sits, a little below it (ButtonDrop). The finger hides
  // while the button is not shown; the whole guide, banner too, while the board takes no input
  // or a window with a mask covers it.
  void PointAt(const gf::GameObject* button);
  // One frame of the drag from one point to the other, once a second, eased in and out; the
  // trail follows the fingertip and starts afresh with every drag.
  void Drag(float dt, std::optional<glm::vec2> from, std::optional<glm::vec2> to);
  // The hint banner's language key; empty hides it.
  void SetTip(std::string_view key);
  // Back to the pool, at the end of its step.
  void Release();
  // The fingertip's position in pixels, when shown.
  std::optional<glm::vec2> TipPixels() const;

  gf::GameObject* Guide = nullptr;
  // The streak under the dragging finger ("imgFinger/Trail"); nullptr on the plain finger.
  gf::UiTrail* trailRenderer = nullptr;
  float timer = 0.0f;

 private:
  // Shows the guide while the board is shown; false while it waits under a window.
  bool ShowGuide();
  // The fingertip's point in the tips canvas, when shown.
  std::optional<glm::vec2> PlaceTip(std::optional<glm::vec2> pixels);
  gf::GameObject* tip = nullptr;
};

// How far below a button's position the finger rests, in canvas units: the button's height in
// interface units over the screen's height in pixels, times 3.
float ButtonDrop(float buttonHeight, int screenHeight);
// The pixel the finger rests on for a shown button.
std::optional<glm::vec2> ButtonFingerPixels(const gf::GameObject* button);

// The screen pixel of a board cell through the board camera.
std::optional<glm::vec2> CellPixels(int x, int y);
// The centre of a shown interface element in screen pixels.
std::optional<glm::vec2> ElementPixels(const gf::GameObject* element);
