/*
 * Numbers meshes across the process, offers the steps for assembling their triangles, and keeps
 * finished ones in a static table by key. Copying, by constructor or assignment, draws a new id
 * rather than carrying the old one over.
 */
#include "platform/render/Mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>

namespace gf {
namespace {

uint64_t NextMeshId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

std::unordered_map<std::string, std::shared_ptr<const Mesh>>& Registry() {
  static std::unordered_map<std::string, std::shared_ptr<const Mesh>> registry;
  return registry;
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}
Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices), indices(other.indices), id_(NextMeshId()) {}
Mesh& Mesh::operator=(const Mesh& other) {
  vertices = other.vertices;
  indices = other.indices;
  // The contents change here, so a fresh id keeps anything keyed on the old one from passing for
  // the new geometry.
  id_ = NextMeshId();
  return *this;
}

float Mesh::RadiusAroundY() const {
  float r = 0.0f;
  for (const Vertex& v : vertices) r = std::max(r, std::hypot(v.position.x, v.position.z));
  return r;
}

uint32_t Mesh::Add(const Vertex& v) {
  vertices.push_back(v);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
  const glm::vec3& pa = vertices[a].position;
  const glm::vec3 n = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
  // Only the sign of the dot product matters, so n is not normalised; swapping two corners
  // reverses it.
  if (glm::dot(n, outward) < 0.0f) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Mesh::Append(const Mesh& other) {
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  // Indices shift past the vertices already here: with 4 present, index 2 becomes 6.
  for (uint32_t i : other.indices) indices.push_back(base + i);
}

std::shared_ptr<const Mesh> SharedMesh(const std::string& key, const std::function<Mesh()>& build) {
  auto& registry = Registry();
  auto it = registry.find(key);
  if (it != registry.end()) return it->second;
  auto mesh = std::make_shared<const Mesh>(build());
  registry.emplace(key, mesh);
  return mesh;
}

void ClearSharedMeshes() { Registry().clear(); }

}  // namespace gf
