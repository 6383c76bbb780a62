/*
 * Finds templates by path and turns them into object trees. Find looks in the cache, then among
 * the registered factories, then for a JSON file, and the library owns what it makes. Instantiate
 * either calls the factory or hands the JSON tree to Build, which recurses through the children.
 * Component types have to be registered before a tree that names them is built.
 */
#include "platform/Template.h"

#include "platform/GameObject.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace gf {

using json_fields::Value;
using json_fields::Vec3;

Template::Template(std::string path, nlohmann::json tree) : path_(std::move(path)), tree_(std::move(tree)) {}

Template::Template(std::string path, Factory factory) : path_(std::move(path)), factory_(std::move(factory)) {}

GameObject* Template::Instantiate(Transform* parent) const {
  if (factory_) return factory_(parent);
  return TemplateLibrary::Get().Build(tree_, parent);
}

TemplateLibrary& TemplateLibrary::Get() {
  static TemplateLibrary library;
  return library;
}

// Dropping the cached template makes the next Find use the new factory. It also frees the old one,
// so a pointer from an earlier Find of this path must not be kept across this call.
void TemplateLibrary::RegisterFactory(const std::string& path, Template::Factory factory) {
  factories_[path] = std::move(factory);
  templates_.erase(path);
}

void TemplateLibrary::RegisterComponent(const std::string& type, ComponentFactory factory) {
  components_[type] = std::move(factory);
}

const Template* TemplateLibrary::Find(std::string_view path) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second.get();
  std::unique_ptr<Template> made;
  if (auto f = factories_.find(path); f != factories_.end()) {
    made = std::make_unique<Template>(std::string(path), f->second);
  } else {
    const std::string file = "templates/" + std::string(path) + ".json";
    const auto text = resources::ReadText(file);
    // A miss is not cached, so a later Find of the same path tries again.
    if (!text) return nullptr;
    // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
    auto tree = nlohmann::json::parse(*text, nullptr, false);
    if (tree.is_discarded() || !tree.is_object() || !tree.contains("name")) {
      log::Error("template {0} is not a valid object description", file);
      return nullptr;
    }
    made = std::make_unique<Template>(std::string(path), std::move(tree));
  }
  const Template* raw = made.get();
  // The map takes over the unique_ptr, but the template itself does not move, so raw stays valid.
  templates_.emplace(std::string(path), std::move(made));
  return raw;
}

GameObject* TemplateLibrary::Build(const nlohmann::json& desc, Transform* parent) {
  const std::string name = Value(desc, "name", std::string("GameObject"));
  GameObject* object = GameObject::Create(name, parent);
  Transform& t = object->transform();
  t.SetLocalPosition(Vec3(desc, "position", glm::vec3(0.0f)));
  t.SetLocalEulerAngles(Vec3(desc, "rotation", glm::vec3(0.0f)));
  t.SetLocalScale(Vec3(desc, "scale", glm::vec3(1.0f)));
  object->SetLayer(Value(desc, "layer", 0));
  // Children and components are made while inactive so that OnEnable sees a whole tree.
  const bool active = Value(desc, "active", true);
  object->SetActive(false);
  if (const auto it = desc.find("components"); it != desc.end() && it->is_array()) {
    for (const auto& c : *it) {
      const std::string type = Value(c, "type", std::string());
      const auto f = components_.find(type);
      if (f == components_.end()) {
        log::Error("template object {0}: unknown component type \"{1}\"", name, type);
        // An unknown type costs just that component; the rest of the tree is still built.
        continue;
      }
      f->second(*object, c);
    }
  }
  if (const auto it = desc.find("children"); it != desc.end() && it->is_array()) {
    // Each child sets its own active flag at the end of its Build, while this object is still off.
    for (const auto& child : *it) Build(child, &t);
  }
  object->SetActive(active);
  return object;
}

}  // namespace gf
