// The start-up view of the board: the main camera, perspective, looking along +z, placed so
// that the whole 7 x 7 board, the first tower rows and the buy-layer button under them fit
// between the main window's top bar and its bottom buttons on a portrait screen. Scrolling and
// the other camera behaviour belong to the camera manager; this only sets the start placement.
#pragma once

namespace gf {
class Camera;
}  // namespace gf

// A new "Main Camera" object framed for a screen of width / height = aspect (9:16 by default),
// with the board's backdrop gradient. Its height is the top of the scroll range.
gf::Camera* CreateBoardCamera(float aspect = 9.0f / 16.0f);
