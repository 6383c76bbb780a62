/*
 * Collects draw requests in one static list that starts afresh when the frame counter moves.
 * Adding and reading both pass through Current, so whichever comes first in a new frame drops the
 * old requests.
 */
#include "platform/render/ImmediateDraw.h"

#include "platform/Time.h"

#include <cstdint>
#include <vector>

namespace gf {
namespace {

struct Requests {
  std::vector<ImmediateDraw> list;  // cleared and reused, never freed
  size_t count = 0;
  int64_t frame = -1;
};

Requests& State() {
  static Requests requests;
  return requests;
}

// Forgets the requests of an earlier frame.
Requests& Current() {
  Requests& r = State();
  if (r.frame != time::FrameCount()) {
    // Blank entries release the old meshes and materials while the vector keeps its slots.
    for (size_t i = 0; i < r.count; ++i) r.list[i] = ImmediateDraw{};
    r.count = 0;
    r.frame = time::FrameCount();
  }
  return r;
}

}  // namespace

void DrawMeshNow(const std::shared_ptr<const Mesh>& mesh,
                 const std::shared_ptr<Material>& material, const glm::mat4& matrix,
                 const glm::vec4& color) {
  if (!mesh || !material) return;
  Requests& r = Current();
  if (r.count == r.list.size()) r.list.emplace_back();
  r.list[r.count++] = ImmediateDraw{mesh, material, matrix, color};
}

std::span<const ImmediateDraw> ImmediateDraws() {
  Requests& r = Current();
  return {r.list.data(), r.count};
}

void ClearImmediateDraws() {
  // A frame number that differs from the counter makes Current reset the list.
  State().frame = -1;
  Current();
}

}  // namespace gf
