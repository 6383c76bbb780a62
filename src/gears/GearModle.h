// The gear models, taken from the object pool ("GearModule/Gear"): ball gears "Gear_01" ...
// "Gear_15", income gears "Gear_Lv1" ... "Gear_Lv15", levels 16-30 reusing the models of 1-15.
// A model comes with its highlight, mask and caption hidden; return it with
// ObjectPool::Recycle.
#pragma once

#include "gears/GearType.h"

#include <cstdint>
#include <string>

namespace gf {
class GameObject;
}

inline constexpr const char* GearModelPath = "GearModule/Gear";

std::string GearModelName(GearType gearType, int32_t lv);
// nullptr when the template is missing (the pool says so).
gf::GameObject* GearModle(GearType gearType, int32_t lv);
