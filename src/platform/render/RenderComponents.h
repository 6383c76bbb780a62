// Registers the renderer's components with the template library, so that template JSON can
// carry them. Called once at start-up. Forms (every field optional):
//   {"type": "Camera", "fieldOfView": 40, "near": 0.3, "far": 200, "orthographic": false,
//    "orthographicSize": 5, "backgroundTop": [r, g, b, a], "backgroundBottom": [r, g, b, a]}
//   {"type": "MeshRenderer", "mesh": {"shape": "gear", ...fields of GearShape...},
//    "material": {"name": "GearRed", "shader": "lit", "colors": {"_Color": [r, g, b, a]},
//                 "floats": {"_Metallic": 0.8}}, "color": [r, g, b, a]}
//    shapes: gear, star, cylinder, sphere, box, roundedQuad, disc; shaders: lit, unlit, fillMask
//   {"type": "TextMesh", "text": "15", "fontSize": 0.3, "color": [...], "align": "center",
//    "bold": true, "faceCamera": true}
#pragma once

namespace gf {

void RegisterRenderComponents();

}  // namespace gf
