// How a surface is shaded: a shader kind and named parameters. Materials are shared by name
// (Material::Shared), so every object using one can be drawn in one instanced batch; a renderer
// that needs its own values takes a copy (MeshRenderer::material()).
//
// Parameters the shaders read (colours are sRGB, alpha 1 unless transparent):
//   "_Color"         base colour (white); alpha below 1 draws the surface blended
//   "_EmissionColor" added glow (black)
//   "_Metallic"      0 plastic … 1 polished metal (0.7)
//   "_Smoothness"    0 rough … 1 mirror-like (0.75)
//   "_YRange"        FillMask only: the height above the object's origin, in its own units,
//                    up to which the surface is drawn (the fill level of a ball)
#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gf {

enum class ShaderKind {
  Lit,       // lit metal or plastic
  Unlit,     // flat colour, no light
  FillMask,  // lit, cut above "_YRange"
};

class Material {
 public:
  explicit Material(std::string name, ShaderKind kind = ShaderKind::Lit);
  // A copy is another material: it takes a new id.
  Material(const Material& other);
  Material& operator=(const Material& other);

  // The material registered under name, created (lit, defaults) on first use.
  static std::shared_ptr<Material> Shared(const std::string& name, ShaderKind kind = ShaderKind::Lit);
  // Forgets every shared material (objects holding one keep it alive).
  static void ClearShared();

  const std::string& name() const { return name_; }
  // Unique per material, in creation order: draws sort by it, so their order never depends on
  // where materials happen to sit in memory.
  uint64_t id() const { return id_; }
  ShaderKind kind() const { return kind_; }
  void SetKind(ShaderKind kind) { kind_ = kind; }

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  bool HasFloat(std::string_view name) const;
  void SetColor(std::string_view name, const glm::vec4& value);
  glm::vec4 GetColor(std::string_view name, const glm::vec4& fallback = glm::vec4(1.0f)) const;
  bool HasColor(std::string_view name) const;

  bool transparent() const { return GetColor("_Color").a < 0.999f; }
  // A copy with the same values, named "<name> (Instance)", not shared.
  std::shared_ptr<Material> Clone() const;

 private:
  std::string name_;
  uint64_t id_;
  ShaderKind kind_;
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, glm::vec4>> colors_;
};

}  // namespace gf
