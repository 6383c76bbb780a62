// The renderer for runs without a GL context: draws nothing, has no frame to read.
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"

namespace gf {
namespace {

class NullRenderer final : public Renderer {
 public:
  // Projections must match the screen even when nothing is drawn (input, script targets).
  void Draw(glm::ivec2 drawableSize) override {
    if (Camera* camera = Camera::Main()) camera->SetPixelSize(drawableSize);
  }
  bool ReadLastFrame(std::vector<unsigned char>& /*rgba*/, glm::ivec2& /*size*/) override {
    return false;
  }
};

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateNull() { return std::make_unique<NullRenderer>(); }

}  // namespace gf
