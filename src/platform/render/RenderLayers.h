// Object layers the renderer tells apart. A mesh or text on UiLayer under a screen-space canvas
// is drawn with that canvas, after its elements, placed by the canvas layout (canvas units,
// y up, z away from the viewer); elsewhere the world camera does not see it.
#pragma once

namespace gf {

inline constexpr int DefaultLayer = 0;
inline constexpr int UiLayer = 5;

}  // namespace gf
