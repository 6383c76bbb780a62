/*
 * Gives the camera two opaque background colours, blue and pale lilac.
 */
#include "world/BoardBackdrop.h"

#include "platform/render/Camera.h"

void PaintBoardBackground(gf::Camera& camera) {
  camera.SetBackground({0.56f, 0.74f, 0.95f, 1.0f}, {0.90f, 0.86f, 0.96f, 1.0f});
}
