/*
 * Walks a canvas's object tree depth first and lets each enabled graphic append its triangles to
 * the mesh. Each child's frame is derived from its parent's, so position and alpha carry down the
 * tree.
 */
#include "platform/ui/CanvasMesh.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiFrame.h"

namespace gf {
namespace {

void BuildTree(const GameObject& object, const UiFrame& frame, UiMesh& mesh) {
  // A hidden group hides everything below it; its children cannot show through.
  if (frame.alpha <= 0.0f) return;
  for (const auto& c : object.components()) {
    const auto* g = dynamic_cast<const Graphic*>(c.get());
    // A disabled graphic skips only its own triangles; the children below are still visited.
    if (g && g->enabled()) g->Build(frame, mesh);
  }
  for (const Transform* child : object.transform().children()) {
    const GameObject& o = child->gameObject();
    if (o.activeSelf()) BuildTree(o, ChildFrame(frame, o), mesh);
  }
}

}  // namespace

void BuildCanvasMesh(const Canvas& canvas, glm::ivec2 screen, UiMesh& mesh) {
  // Ancestors are checked once here, so the walk below needs only each child's own active flag.
  if (canvas.gameObject().activeInHierarchy()) BuildTree(canvas.gameObject(), RootFrame(canvas, screen), mesh);
}

}  // namespace gf
