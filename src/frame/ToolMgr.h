// Small shared tools: calls delayed by game time or by one frame, run as routines on the
// CoDelegator (stop one with CoDelegator::StopRoutine and the returned handle), and the display
// of large numbers (ToolMgrNumber.cpp): amounts shortened with a unit suffix per factor of one
// thousand from the units table ("1.2K"), always with a dot and no grouping, whatever the locale.
#pragma once

#include "frame/Singleton.h"
#include "platform/Routine.h"

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>

class ToolMgr : public Singleton<ToolMgr> {
 public:
  // Calls callBack (if set) on the first frame at which delayTime seconds of game time passed.
  gf::RoutineHandle DelayCallBack(std::function<void()> callBack, float delayTime);
  // Calls callBack (if set) on the next frame.
  gf::RoutineHandle DelayCallBack(std::function<void()> callBack);

  // unitCount: digits kept before dividing (3 everywhere: below 1000 no suffix).
  // The cash format: 1234 → "1.2K", 123040 → "123K"; below the limit one decimal with getFloat.
  std::string ACNum(double num, bool getFloat, int unitCount);
  // The price format of the shop: up to two decimals, 1250 → "1.25K".
  std::string ACNum2Float(double num, bool getFloat, int unitCount);
  // A whole number with its suffix: 1500 → "2K".
  std::string ACNumToRound(double num, int unitCount);
  // The suffix for Units divisions by 1000; empty for 0, negative, or beyond the table.
  std::string GetUnit(int Units);
  // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; all zero (and a log line) when it is none of them.
  glm::vec4 HexToColor(std::string_view hex);
};
