// Draws the scene into the current GL context: the 3D pass (camera, lit materials, instanced
// meshes, texts on scene objects) and the interface canvases on top. A null renderer stands in
// where there is no GL context.
#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace gf {

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws one frame of the scene at the drawable size in pixels.
  virtual void Draw(glm::ivec2 drawableSize) = 0;
  // The last drawn frame as tightly packed RGBA rows, top row first; false when there is none.
  virtual bool ReadLastFrame(std::vector<unsigned char>& rgba, glm::ivec2& size) = 0;

  // Needs a current OpenGL 3.3 core context; nullptr (and a log line) when set-up fails.
  static std::unique_ptr<Renderer> CreateGl();
  static std::unique_ptr<Renderer> CreateNull();
};

}  // namespace gf
