// The board's gear models, built in code and registered as templates of folder
// "GearModule/Gear": "GearStart", the ball gears "Gear_01" … "Gear_15" and the income gears
// "Gear_Lv1" … "Gear_Lv15". Each model number has its own colour and its own hub, spoke and rim
// motif, so levels read apart with or without colour.
//
// Every model's root is tilted (−90, 0, 0) so that the wheels, which stand on their local y
// axis, face the camera; its first child is the part that turns, with a local rotation
// (0, angle, 0). An angle that grows turns it clockwise on screen, and its first tooth (the
// start gear's first arm) then points at (cos angle, −sin angle) in the board plane.
//
// Named children (paths from the model's root):
//   GearStart   "GearStart"                                    the star that turns
//   Gear_NN     "gear-wheel", "gear-wheel/gearOutline", "gear-wheel/gearMask", "Ball",
//               "Ball/SphereMask" (fill-mask sphere, "_YRange" −0.18 empty … 0.13 full),
//               "RateGear", "RateGear/txtNum" (the rate caption)
//   Gear_LvN    "gear-wheel", "gear-wheel/gearOutline", "gear-wheel/gearMask", "txtNum"
// The outline and the mask start hidden.
#pragma once

#include <glm/vec4.hpp>

// Registers the 31 gear templates with the template library; call once at start-up.
void RegisterGearModels();

// The colour (sRGB) of gear model number 1 … 15; balls of a level may glow in it.
glm::vec4 GearLevelColor(int modelNumber);
