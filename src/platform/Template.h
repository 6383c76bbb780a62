// Object templates: authored JSON under assets/templates/<path>.json, or a named factory in code
// for repetitive ones. Copying a template makes a new object tree.
//
// JSON form of one object: {"name": "X", "active": true, "layer": 0, "position": [x, y, z],
// "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
// "components": [{"type": "Registered", ...}], "children": [ ...objects... ]}; all optional
// except "name".
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace gf {

class GameObject;
class Transform;

class Template {
 public:
  using Factory = std::function<GameObject*(Transform* parent)>;
  Template(std::string path, nlohmann::json tree);
  Template(std::string path, Factory factory);

  const std::string& path() const { return path_; }
  // A new object tree under parent, with the template's own local placement.
  GameObject* Instantiate(Transform* parent) const;

 private:
  std::string path_;
  nlohmann::json tree_;
  Factory factory_;
};

class TemplateLibrary {
 public:
  // Builds a component on an object from its JSON description.
  using ComponentFactory = std::function<void(GameObject& object, const nlohmann::json& desc)>;

  static TemplateLibrary& Get();

  void RegisterFactory(const std::string& path, Template::Factory factory);
  void RegisterComponent(const std::string& type, ComponentFactory factory);
  // The template at path ("GearModule/Gear/GearStart"), loaded once; nullptr when there is none
  // (the caller logs its own message).
  const Template* Find(std::string_view path);
  // Builds an object tree from a JSON description (used by templates and tests).
  GameObject* Build(const nlohmann::json& desc, Transform* parent);

 private:
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
  std::map<std::string, Template::Factory, std::less<>> factories_;
  std::map<std::string, ComponentFactory, std::less<>> components_;
};

}  // namespace gf
