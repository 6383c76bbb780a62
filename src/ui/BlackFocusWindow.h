// The iris of a world switch: it closes on the screen, runs its action while everything is
// black, and opens again. The image's material is this window's own copy, so moving the iris
// never touches another user of the shared material.
#pragma once

#include "ui/BaseWindowWrapper.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <string_view>

namespace gf {
class Image;
class Material;
}  // namespace gf

class BlackFocusWindow : public BaseWindowWrapper<BlackFocusWindow> {
 public:
  static constexpr std::string_view WindowName = "BlackFocusWindow";

  gf::Image* BlackImg = nullptr;
  std::shared_ptr<gf::Material> ShadyTransition;
  bool IsOpen = false;     // the iris is closing (or closed); false: opening
  bool IsWorking = false;  // the iris is moving
  bool AutoClose = false;
  std::function<void()> action;  // run once the screen is fully covered
  float Speed = 0.5f;
  float timer = 1.0f;  // 1: screen clear, 0: covered

  // Opens the window with the iris at centre (screen fractions) and starts closing it.
  void OpenBlack(std::function<void()> whenCovered, glm::vec2 center, bool autoClose, float speed);
  // Opens the iris again, starting next frame.
  void CloseBlack();
  void SetBackgroundColor(const glm::vec4& color);

  void InitCtrl() override;
  void Update(float dt) override;

 private:
  void SetProcess(float value);

  bool actionDue_ = false;  // covered: the action runs next frame
  bool openDue_ = false;    // CloseBlack: the iris opens next frame
};
