// Triangle geometry for the renderer: positions, unit normals and texture coordinates, indexed.
// Meshes are immutable once shared; SharedMesh hands out one instance per key so that every
// object using the same shape draws from the same GPU buffers and can be instanced together.
// Winding: cross(b − a, c − a) points out of the surface.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gf {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
};

class Mesh {
 public:
  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  // Unique for the process; the renderer keys its GPU buffers on it.
  uint64_t id() const { return id_; }
  // The largest distance of a vertex from the local y axis (the axis of round shapes).
  float RadiusAroundY() const;
  // Appends a vertex and returns its index.
  uint32_t Add(const Vertex& v);
  // Appends a triangle, flipped if needed so that its winding matches the outward direction.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward);
  void Append(const Mesh& other);

 private:
  uint64_t id_;
};

// The mesh registered under key, built by build on first use.
std::shared_ptr<const Mesh> SharedMesh(const std::string& key, const std::function<Mesh()>& build);
// Forgets every shared mesh (objects still holding one keep it alive).
void ClearSharedMeshes();

}  // namespace gf
