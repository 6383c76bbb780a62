// The null renderer that headless runs draw with.
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace gf {
namespace {

TEST(Renderer, NullRendererHasNoFrame) {
  auto renderer = Renderer::CreateNull();
  renderer->Draw({100, 100});
  std::vector<unsigned char> rgba;
  glm::ivec2 size{0, 0};
  EXPECT_FALSE(renderer->ReadLastFrame(rgba, size));
}

}  // namespace
}  // namespace gf
