// Registers the animation behaviours with the template library, so that template JSON can carry
// them. Called once at start-up. Fields are named as on the behaviours, every one optional:
//   {"type": "ElevatorAnim", "AnimContinueTime": 0.2}
//   {"type": "ElevatorAnimAuto", "LocalStartRange": [x, y, z], "LocalEndRange": [x, y, z],
//    "isRandomStart": false, "Speed": 1, "dir": 1}
//   {"type": "Swinging", "Speed": 1, "dir": 1, "StartRotate": [x, y, z],
//    "EndStartRotate": [x, y, z], "isRandomStart": false}
//   {"type": "ScaleAnim", "ScaleExpend": 0.2, "AnimTime": 0.5, "DefaultScale": 1}
//   {"type": "TextColorAnim", "ToAnimColor": [r, g, b, a], "AnimTime": 0.5}
//   {"type": "TextScaleTipAnim", "ScaleExpend": 0.2, "ToAnimColor": [r, g, b, a], "AnimTime": 0.5}
//   {"type": "SpriteRenderAppearAutoAnim", "isAppear": true, "AnimTime": 0.5}
//   {"type": "TransfomrShockAnim", "ShockOffset": 0.5, "AnimTime": 0.5, "EnableLimit": false,
//    "targetFrameRate": 60}
//   {"type": "ShockAnimProxy", "ShockOffset": 0.5, "AnimTime": 0.5, "targetFrameRate": 60}
//   {"type": "RotateProxy", "speed": [x, y, z], "isRandomStart": false}
//   {"type": "PhysicalMoveProxy", "InitVelocity": [x, y, z], "Gravity": -9.81, "UseLocal": false}
//   {"type": "LookCamera"}
//   {"type": "RecycleProxy", "waitTime": 1.5, "EnableSendEvent": false,
//    "sendType": "RecycleCoinUI"}
//   {"type": "IncomeRecycleProxy", ...the fields of RecycleProxy}
//   {"type": "EaseAnimProxy", "YOffset": 1, "PosEaseType": "OutBack", "AnimTime": 1,
//    "targetFrameRate": 30}
// RecycleProxy's field type is "sendType" here: "type" names the component.
#pragma once

void RegisterAnimationComponents();
