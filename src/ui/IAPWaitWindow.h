// Covers the screen while a purchase is in progress and reports how it ended. After 5 s
// without an answer the player may close it.
#pragma once

#include "frame/MsgArgs.h"
#include "ui/BaseWindowWrapper.h"

#include <functional>
#include <string_view>

namespace gf {
class Button;
class Text;
}  // namespace gf

class IAPWaitWindow : public BaseWindowWrapper<IAPWaitWindow> {
 public:
  static constexpr std::string_view WindowName = "IAPWaitWindow";
  static constexpr float CloseDelay = 5.0f;

  // successCallBack (may be empty) gets isSuccess when the player closes the window.
  void ShowWindow(std::function<void(bool)> successCallBack);

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update(float dt) override;

  void OnSuccess(const MsgArgs&);
  void OnFail(const MsgArgs&);
  void OnPending(const MsgArgs&);
  void OnRestore(const MsgArgs& objs);
  void OnCloseClick();

  gf::Text* txtDesc = nullptr;
  gf::Button* btnClose = nullptr;
  gf::Text* txtClose = nullptr;
  bool isSuccess = false;
  float closeTimer = -1.0f;  // seconds until the close button shows; below 0: not running

 private:
  void Answer(std::string_view key);
  void ShowClose(std::string_view key);

  std::function<void(bool)> callBack;
  int clickToken = 0;
};
