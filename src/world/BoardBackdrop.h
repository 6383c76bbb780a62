// The soft gradient the camera clears to behind the whole machine.
#pragma once

namespace gf {
class Camera;
}  // namespace gf

// The backdrop gradient behind the board and the tower.
void PaintBoardBackground(gf::Camera& camera);
