// The boost badge of the main window: shown while an income boost runs, with the time left in
// its largest whole unit ("25m", "3h", "2d"). The text is rewritten only when the shown number
// changes, tested once a second.
#pragma once

#include "frame/MsgArgs.h"
#include "frame/UpdateTimer.h"

#include <cstdint>
#include <string>

namespace gf {
class GameObject;
class Image;
class Text;
}  // namespace gf

class BoostModuleUI {
 public:
  // root: the badge object; its time text is at "bgTime/txtTime".
  explicit BoostModuleUI(gf::GameObject* root);

  // Each time the main window is about to open.
  void SetUp();
  void SetOff() { ClearMsg(); }
  void InitMsg();
  void ClearMsg();
  void OnBoostStateChange(const MsgArgs& obj);
  void SetWork(bool _isWork);
  // Every frame, from the main window.
  void Update(float dt);
  float GetCurTime() const;

  // Minutes rounded up below an hour, whole hours below a day, then whole days.
  static int32_t GetCurBiggetTime(float t);
  static std::string GetTimeDesc(float t);

  gf::GameObject* Root = nullptr;
  gf::Image* BG = nullptr;
  gf::Text* text = nullptr;
  bool isWork = false;
  int32_t LogBiggerTime = -1;
  UpdateTimer updateTimer{1.0f};
};
