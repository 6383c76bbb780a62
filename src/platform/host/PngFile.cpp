/*
 * Saves RGBA pixels as PNG through stb_image_write. WriteLastFrame fetches the pixels and their
 * size from the renderer and passes them to WritePng, which checks that they fit together before
 * stb reads the buffer.
 */
#include "platform/host/PngFile.h"

#include "platform/Log.h"
#include "platform/render/Renderer.h"

// Debian's libstb carries the implementation, so only the declarations are included here.
#include <stb/stb_image_write.h>

#include <vector>

namespace gf {

bool WritePng(const std::filesystem::path& path, std::span<const unsigned char> rgba,
              glm::ivec2 size) {
  // The sides are widened before the product, which could overflow an int; 540 x 960 needs 2073600
  // bytes. A side of 0 or less gives 0, refused below even for an empty buffer.
  const size_t expected =
      size.x > 0 && size.y > 0 ? static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4 : 0;
  if (expected == 0 || rgba.size() != expected) {
    log::Error("Cannot write PNG {0}: {1} bytes do not make a {2} x {3} RGBA image",
               path.string(), rgba.size(), size.x, size.y);
    return false;
  }
  // The last argument is the row stride in bytes; stb returns 0 on failure.
  if (stbi_write_png(path.string().c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) == 0) {
    log::Error("Cannot write PNG {0}: the file could not be created or written", path.string());
    return false;
  }
  return true;
}

bool WriteLastFrame(Renderer& renderer, const std::filesystem::path& path) {
  std::vector<unsigned char> rgba;
  glm::ivec2 size{0, 0};
  if (!renderer.ReadLastFrame(rgba, size)) {
    log::Error("No screenshot {0}: there is no drawn frame to capture", path.string());
    return false;
  }
  if (!WritePng(path, rgba, size)) return false;
  log::Info("Screenshot {0} written ({1} x {2})", path.string(), size.x, size.y);
  return true;
}

}  // namespace gf
