// The locks of the current world's board areas 1 ... 5: which one waits to be bought, its price
// colour as the cash changes, the tap that buys it, and the effect when an area opens.
#pragma once

#include "frame/MsgArgs.h"
#include "world/UnlockArea.h"

#include <vector>

namespace gf {
class GameObject;
}

class UnlockAreaCtr {
 public:
  // lockRoot: the world model's "Lock", holding "Area_01" ... "Area_05".
  void SetUp(gf::GameObject* lockRoot);
  void SetOff();
  // Shows the locks of the areas still closed; the first of them waits to be bought.
  void Refresh();
  void InitMsg();
  void ClearMsg();
  // The waiting area's price pulse.
  void Update(float dt);

  void OnPlayClick(const MsgArgs& args);
  void OnGoldChange(const MsgArgs& args);
  void OnAreaUnlock(const MsgArgs& args);

  std::vector<UnlockArea> UnlockGameobh;  // position i: area i + 1
  UnlockArea* CurUnlockArea = nullptr;    // nullptr: every area is open
};
