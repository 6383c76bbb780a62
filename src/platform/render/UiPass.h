// Private to the GL renderer: draws the interface canvases. Screen-space canvases go on top of
// everything, by layer; world-space ones after the scene's meshes, tested against their depth.
// One program shades shapes (rounded corners, soft edges), sprites and distance-field glyphs,
// in premultiplied alpha so sprite edges filter cleanly.
#pragma once

#include "platform/render/GlApi.h"
#include "platform/ui/CanvasMesh.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace gf {

class Camera;
class Canvas;
class GlyphAtlas;
class Sprite;

class UiPass {
 public:
  static const char* const kVertex;
  static const char* const kFragment;

  // Takes the linked program of kVertex and kFragment.
  void Init(GLuint program);
  ~UiPass();

  // The triangles of every active canvas; glyphs are placed in atlas (upload it afterwards).
  void Build(glm::ivec2 screen, GlyphAtlas& atlas);
  // Whether the atlas dropped glyph places since Build (then Build again).
  bool Stale(const GlyphAtlas& atlas) const;
  void DrawWorld(const Camera& camera, GLuint atlasTexture);
  // afterCanvas runs after each screen-space canvas with its size in canvas units, so what
  // belongs to that canvas can be drawn over it and under the canvases above.
  void DrawScreen(glm::ivec2 screen, GLuint atlasTexture,
                  const std::function<void(const Canvas&, glm::vec2 units)>& afterCanvas);

 private:
  // One canvas's vertices on the GPU, uploaded when the meshes were built again.
  struct Gpu {
    GLuint vao = 0, vbo = 0;
    uint64_t version = 0;
  };
  void DrawMesh(size_t i, const glm::mat4& matrix, GLuint atlasTexture);
  GLuint Texture(const Sprite& sprite);

  GLuint program_ = 0;
  GLint matrixLocation_ = -1, atlasLocation_ = -1, spriteLocation_ = -1;
  CanvasMeshes meshes_;
  std::vector<Gpu> gpu_;  // one per canvas slot of meshes_
  std::unordered_map<uint64_t, GLuint> textures_;
};

}  // namespace gf
