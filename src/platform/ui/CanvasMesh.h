// Builds the triangles of one canvas: its tree walked in drawing order (parents before
// children, siblings in order), inactive objects and invisible groups skipped. CanvasMeshes keeps
// those of every active canvas from frame to frame and builds them again only when something
// they draw changed (see UiChanges.h).
#pragma once

#include "platform/render/GlyphAtlas.h"
#include "platform/ui/UiMesh.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace gf {

class Canvas;

void BuildCanvasMesh(const Canvas& canvas, glm::ivec2 screen, UiMesh& mesh);

class CanvasMeshes {
 public:
  // The triangles of every active canvas, in drawing order, for this screen; glyphs are placed
  // in atlas. Builds only when something changed; true when it did.
  bool Build(glm::ivec2 screen, GlyphAtlas& atlas);
  // Whether the atlas dropped glyph places or grew (which moves every glyph's texture
  // coordinates) since the last build; then Build again.
  bool Stale(const GlyphAtlas& atlas) const {
    return atlas.generation() != generation_ || atlas.size() != atlasSize_;
  }

  size_t size() const { return count_; }
  const Canvas& canvas(size_t i) const { return *built_[i].canvas; }
  const UiMesh& mesh(size_t i) const { return built_[i].mesh; }
  // Moves on every build, so a renderer knows when to upload again.
  uint64_t version() const { return version_; }

 private:
  // Whether the kept triangles equal a fresh build (logs each canvas that differs).
  bool KeptAreFresh(GlyphAtlas& atlas);

  struct Built {
    const Canvas* canvas = nullptr;
    UiMesh mesh;
  };
  std::vector<Canvas*> sorted_;
  std::vector<Built> built_;  // reused; only the first count_ are current
  size_t count_ = 0;
  glm::ivec2 screen_{-1, -1};
  uint64_t changes_ = 0;
  uint64_t generation_ = 0;
  int atlasSize_ = 0;
  uint64_t version_ = 0;
};

}  // namespace gf
