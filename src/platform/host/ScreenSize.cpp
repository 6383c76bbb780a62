/*
 * Replaces a size as a whole when either side is zero or negative: 800 x 0 becomes 540 x 960.
 */
#include "platform/host/ScreenSize.h"

#include "platform/Log.h"

namespace gf {

glm::ivec2 CheckedScreenSize(glm::ivec2 size) {
  if (size.x > 0 && size.y > 0) return size;
  log::Warn("Screen size {0} x {1} is not a size; using {2} x {3}", size.x, size.y,
            kDefaultScreenSize.x, kDefaultScreenSize.y);
  return kDefaultScreenSize;
}

}  // namespace gf
