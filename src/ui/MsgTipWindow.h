// A short message over everything else: shown for a second, then it plays its closing
// animation and is gone half a second later, unless tapped away first. A second ShowTip while
// it is open only replaces the text.
#pragma once

#include "platform/Routine.h"
#include "ui/BaseWindowWrapper.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace gf {
class Animator;
class Button;
class Text;
}  // namespace gf

class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
 public:
  static constexpr std::string_view WindowName = "MsgTipWindow";

  gf::Text* txtTitle = nullptr;
  gf::Animator* m_anim = nullptr;
  gf::Button* btnClose = nullptr;
  float curTime = 0.0f;
  float closeTime = 1.0f;  // seconds shown before the closing animation
  gf::RoutineHandle coDelay = 0;
  bool CanClick = false;

  // Title = the localized text of key str formatted with objs ({0}, {1}, ...); opens the tip.
  template <class... Args>
  void ShowTip(std::string_view str, const Args&... objs) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    (args.push_back(objs), ...);
    ShowFormatted(str, args);
  }

  void InitCtrl() override;
  void InitBtn() override;
  void OnPreOpen() override;
  void OnOpen() override;
  void Update(float dt) override;
  void OnCloseClick();

 private:
  void ShowFormatted(std::string_view key, const fmt::dynamic_format_arg_store<fmt::format_context>& args);
  void StopDelay();
  gf::Routine DelayClose();

  gf::RoutineHost routines_;
};
