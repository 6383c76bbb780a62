// The renderer for runs without a GL context: draws nothing, has no frame to read.
#include "platform/render/Renderer.h"

namespace gf {
namespace {

class NullRenderer final : public Renderer {
 public:
  void Draw(glm::ivec2 /*drawableSize*/) override {}
  bool ReadLastFrame(std::vector<unsigned char>& /*rgba*/, glm::ivec2& /*size*/) override {
    return false;
  }
};

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateNull() { return std::make_unique<NullRenderer>(); }

}  // namespace gf
