/*
 * Keeps a surface's parameters in small name-value lists and hands out shared materials from one
 * process-wide registry. Setters and getters go through the same linear search; a getter returns
 * the caller's fallback when the name was never set. Construction, copying and assignment each
 * draw a fresh id from one counter.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

namespace gf {
namespace {

uint64_t NextMaterialId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// Built on the first call, so it is ready even when another static initialiser asks for a
// material.
std::unordered_map<std::string, std::shared_ptr<Material>>& Registry() {
  static std::unordered_map<std::string, std::shared_ptr<Material>> registry;
  return registry;
}

// T deduces to a const vector in the getters and a mutable one in SetParam, so one search serves
// both.
template <class T>
auto FindParam(T& params, std::string_view name) {
  return std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.first == name; });
}

template <class T, class V>
void SetParam(T& params, std::string_view name, const V& value) {
  auto it = FindParam(params, name);
  if (it != params.end()) {
    it->second = value;
  } else {
    params.emplace_back(std::string(name), value);
  }
}

}  // namespace

Material::Material(std::string name, ShaderKind kind)
    : name_(std::move(name)), id_(NextMaterialId()), kind_(kind) {}
Material::Material(const Material& other)
    : name_(other.name_), id_(NextMaterialId()), kind_(other.kind_), floats_(other.floats_),
      colors_(other.colors_) {}
// The id changes even on self-assignment, so an id kept from before no longer matches this
// material.
Material& Material::operator=(const Material& other) {
  name_ = other.name_;
  id_ = NextMaterialId();
  kind_ = other.kind_;
  floats_ = other.floats_;
  colors_ = other.colors_;
  return *this;
}

std::shared_ptr<Material> Material::Shared(const std::string& name, ShaderKind kind) {
  auto& registry = Registry();
  auto it = registry.find(name);
  // kind counts only on creation: a name first made Lit comes back Lit even when asked for as
  // Unlit.
  if (it != registry.end()) return it->second;
  auto material = std::make_shared<Material>(name, kind);
  registry.emplace(name, material);
  return material;
}

void Material::ClearShared() { Registry().clear(); }

void Material::SetFloat(std::string_view name, float value) { SetParam(floats_, name, value); }

float Material::GetFloat(std::string_view name, float fallback) const {
  auto it = FindParam(floats_, name);
  return it != floats_.end() ? it->second : fallback;
}

bool Material::HasFloat(std::string_view name) const { return FindParam(floats_, name) != floats_.end(); }

void Material::SetColor(std::string_view name, const glm::vec4& value) { SetParam(colors_, name, value); }

glm::vec4 Material::GetColor(std::string_view name, const glm::vec4& fallback) const {
  auto it = FindParam(colors_, name);
  return it != colors_.end() ? it->second : fallback;
}

bool Material::HasColor(std::string_view name) const { return FindParam(colors_, name) != colors_.end(); }

std::shared_ptr<Material> Material::Clone() const {
  // The copy constructor supplies the new id; the registry is left alone.
  auto copy = std::make_shared<Material>(*this);
  copy->name_ = name_ + " (Instance)";
  return copy;
}

}  // namespace gf
