// The tower's authored content, built in code and registered as templates:
//   "BallModule/BallAreaW1" … "W3"    cylinder layouts (PileOfStones_Single), one position per
//                                     cylinder, row by row down the tower
//   "BallModule/ObjLayer_W1" … "W3"   the funnel under the board ("Funnel"), then per layer
//                                     "layer_N" (side walls with colliders, back panel, and the
//                                     row's bumpers and arms), shown from layer count N
//   "item/Cylinder001"                a rod along z with its shaking child "ScoreColumn"
//   "BallModule/NewFloor"             the buy button, a world-space canvas: "Canvas/btnUnlock"
//                                     with "txtCash" and the not-affordable overlay "unable"
//   "BallModule/ball/ball_01" … "_15", "BallModule/ball/ball_rainbow"
//   "item/coinCount"                  the floating income text
//   "FX/fx_floorUnlock"               the burst played when a layer is bought
// The numbers behind the layouts are in TowerShape.h.
#pragma once

namespace gf {
class GameObject;
}

// Registers the templates above and the obstacle behaviours ("JustColliderProxy",
// "RoboticArm", "ArmColliderProxy") for template JSON. Call once at start-up.
void RegisterTowerModels();

// Places a ball model's body at the next of its depth steps; call once per model, as the pool
// first hands it out, so that the steps follow the order balls come into play.
void StepBallDepth(gf::GameObject& ball);
