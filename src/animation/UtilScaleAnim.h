// Scale animations of scene objects, run as eases of EaseAnimMgr with the object as guarantee
// (deactivating the object ends them without onOver). Util is reopened by other subsystems for
// their own helpers.
#pragma once

#include "animation/EaseType.h"

#include <functional>

namespace gf {
class GameObject;
}

namespace Util {

// A pulse: from the current local scale S toward TO and back (Sinhalf) over Time seconds.
// Nothing happens on an inactive object; onOver is then never called.
void DoScaleAnim(gf::GameObject* go, float TO, float Time, std::function<void()> onOver = {});
// A transition from the current local scale S to TO along easeType over Time seconds (values
// past 1, such as OutBack's overshoot, are kept).
void DoScaleToAnim(gf::GameObject* go, float TO, float Time, std::function<void()> onOver,
                   EaseType easeType);

}  // namespace Util
