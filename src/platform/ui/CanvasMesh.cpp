/*
 * Walks each canvas's objects depth first into a triangle list and keeps the lists between frames.
 * Build first compares the canvases, screen, change count and atlas with those of the last build,
 * and returns false if the kept lists still hold. Otherwise it rebuilds every canvas, not just the
 * changed one, and raises the version.
 */
#include "platform/ui/CanvasMesh.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiChanges.h"
#include "platform/ui/UiFrame.h"

#include <algorithm>
#include <cstring>

namespace gf {
namespace {

void BuildTree(GameObject& object, const UiFrame& frame, UiMesh& mesh, bool root) {
  // Comes before the alpha test, so a hidden group is marked as well, though nothing below it is.
  ui_changes::MarkWalked(object, root);
  // A hidden group hides everything below it; its children cannot show through.
  if (frame.alpha <= 0.0f) return;
  for (const auto& c : object.components()) {
    const auto* g = dynamic_cast<const Graphic*>(c.get());
    if (g && g->enabled()) g->Build(frame, mesh);
  }
  for (const Transform* child : object.transform().children()) {
    GameObject& o = child->gameObject();
    if (o.activeSelf()) BuildTree(o, ChildFrame(frame, o), mesh, false);
  }
}

}  // namespace

void BuildCanvasMesh(const Canvas& canvas, glm::ivec2 screen, UiMesh& mesh) {
  GameObject& root = canvas.gameObject();
  if (root.activeInHierarchy()) BuildTree(root, RootFrame(canvas, screen), mesh, true);
}

bool CanvasMeshes::KeptAreFresh(GlyphAtlas& atlas) {
  bool fresh = true;
  for (size_t i = 0; i < count_; ++i) {
    UiMesh check(&atlas);
    BuildCanvasMesh(*built_[i].canvas, screen_, check);
    const std::vector<UiVertex>& kept = built_[i].mesh.vertices();
    // The sizes are compared first, so memcmp never reads past the shorter list.
    if (check.vertices().size() == kept.size() &&
        std::memcmp(check.vertices().data(), kept.data(), kept.size() * sizeof(UiVertex)) == 0) {
      continue;
    }
    log::Error("interface kept stale: canvas {0}", built_[i].canvas->gameObject().name());
    fresh = false;
  }
  return fresh;
}

bool CanvasMeshes::Build(glm::ivec2 screen, GlyphAtlas& atlas) {
  Canvas::Sorted(sorted_);
  // The count must match before std::equal runs, as built_ can hold old entries beyond count_.
  const bool same = sorted_.size() == count_ &&
                    std::equal(sorted_.begin(), sorted_.end(), built_.begin(),
                               [](const Canvas* c, const Built& b) { return c == b.canvas; });
  // The costly comparison comes last: KeptAreFresh rebuilds every canvas, so it runs only when
  // checking is on and nothing else already forces a build.
  if (!ui_changes::AlwaysBuild() && same && screen == screen_ && ui_changes::Count() == changes_ &&
      !Stale(atlas) && !ui_changes::BuildAgain() && (!ui_changes::CheckKept() || KeptAreFresh(atlas))) {
    return false;
  }
  if (built_.size() < sorted_.size()) built_.resize(sorted_.size());
  count_ = sorted_.size();
  screen_ = screen;
  for (int attempt = 0; attempt < 2; ++attempt) {
    ui_changes::BeginBuild();
    // Noted before the walk, so that Stale can tell when placing glyphs changed the atlas during
    // it. Canvases built earlier in the pass would then hold old texture coordinates. If the
    // second pass goes stale too, the next call to Build starts over.
    generation_ = atlas.generation();
    atlasSize_ = atlas.size();
    for (size_t i = 0; i < count_; ++i) {
      Built& b = built_[i];
      b.canvas = sorted_[i];
      if (b.mesh.atlas() != &atlas) b.mesh = UiMesh(&atlas);
      b.mesh.Clear();
      BuildCanvasMesh(*b.canvas, screen, b.mesh);
    }
    if (!Stale(atlas)) break;  // else the atlas was emptied or grew mid-way: again
  }
  changes_ = ui_changes::Count();
  ++version_;
  return true;
}

}  // namespace gf
