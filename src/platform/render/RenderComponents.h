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
//   {"type": "ScreenQuad", "rect": [x, y, w, h], "units": "fraction", "color": [...],
//    "cornerRadius": 0, "order": 0}
//   {"type": "ScreenText", "text": "...", "anchor": [x, y], "units": "fraction", "fontSize": 32,
//    "color": [...], "align": "center", "bold": false, "order": 0}
#pragma once

namespace gf {

void RegisterRenderComponents();

}  // namespace gf
