/*
 * Builds cameras, mesh renderers and texts from template JSON. RegisterRenderComponents ties each
 * type name to an Add function, which puts the component on the given object and then sets its
 * fields; MeshFrom and MaterialFrom turn the nested entries into shared meshes and materials.
 * Fallback values mostly come from the shape structs or the new component itself, so a changed
 * default there carries over to templates. An unknown shape or a malformed material entry is
 * logged and the object is still built.
 */
#include "platform/render/RenderComponents.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/render/Camera.h"
#include "platform/JsonFields.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

#include <nlohmann/json.hpp>

namespace gf {
namespace {

using nlohmann::json;
using namespace json_fields;

// Any value other than "left" or "right" ends up centred, without a warning.
TextAlign Align(const json& j) {
  const std::string a = Value<std::string>(j, "align", "center");
  return a == "left" ? TextAlign::Left : a == "right" ? TextAlign::Right : TextAlign::Center;
}

// Returns the shared mesh for the described shape, or null for an unknown one. The braces fill
// each struct by position, so the values must stay in the order the struct declares its fields;
// swapping two floats there would still compile and give a wrong shape.
std::shared_ptr<const Mesh> MeshFrom(const json& j) {
  const std::string shape = Value<std::string>(j, "shape", "");
  if (shape == "gear") {
    GearShape s;
    return GearMesh({Value(j, "teeth", s.teeth), Value(j, "pitchRadius", s.pitchRadius),
                     Value(j, "toothDepth", s.toothDepth), Value(j, "thickness", s.thickness),
                     Value(j, "hubRadius", s.hubRadius), Value(j, "boreRadius", s.boreRadius),
                     Value(j, "spokes", s.spokes), Value(j, "rimWidth", s.rimWidth)});
  }
  if (shape == "star") {
    StarShape s;
    return StarMesh({Value(j, "arms", s.arms), Value(j, "armLength", s.armLength),
                     Value(j, "armWidth", s.armWidth), Value(j, "thickness", s.thickness),
                     Value(j, "hubRadius", s.hubRadius)});
  }
  if (shape == "cylinder") {
    CylinderShape s;
    return CylinderMesh({Value(j, "radius", s.radius), Value(j, "height", s.height), Value(j, "segments", s.segments)});
  }
  if (shape == "sphere") {
    SphereShape s;
    return SphereMesh({Value(j, "radius", s.radius), Value(j, "segments", s.segments), Value(j, "rings", s.rings)});
  }
  if (shape == "box") {
    // The colour reader doubles as a vector reader here; the fourth component is dropped on the
    // next line.
    const glm::vec4 size = Color(j, "size", glm::vec4(1.0f));
    return BoxMesh({glm::vec3(size)});
  }
  if (shape == "roundedQuad") {
    RoundedQuadShape s;
    return RoundedQuadMesh({{Value(j, "width", s.size.x), Value(j, "height", s.size.y)},
                            Value(j, "cornerRadius", s.cornerRadius),
                            Value(j, "cornerSegments", s.cornerSegments), Value(j, "depth", s.depth)});
  }
  if (shape == "disc") {
    DiscShape s;
    return DiscMesh({Value(j, "outerRadius", s.outerRadius), Value(j, "innerRadius", s.innerRadius),
                     Value(j, "segments", s.segments)});
  }
  log::Warn("Unknown mesh shape \"{0}\"; the object draws nothing", shape);
  return nullptr;
}

// A plain string only looks a material up by name; an object also writes its kind, colours and
// floats into the shared material, so two templates using one name affect each other and the later
// write wins.
std::shared_ptr<Material> MaterialFrom(const json& j) {
  if (j.is_string()) return Material::Shared(j.get<std::string>());
  if (!j.is_object()) {
    log::Warn("A material should be a name or an object; using the default");
    return Material::Shared("Default");
  }
  const std::string shader = Value<std::string>(j, "shader", "lit");
  const ShaderKind kind = shader == "unlit" ? ShaderKind::Unlit : shader == "fillMask" ? ShaderKind::FillMask : ShaderKind::Lit;
  auto m = Material::Shared(Value<std::string>(j, "name", "Default"), kind);
  // Shared may hand back a material made earlier under this name, so the kind is set here too and
  // the JSON's shader holds either way.
  m->SetKind(kind);
  if (auto it = j.find("colors"); it != j.end() && it->is_object()) {
    // The helper looks a field up by key in its parent object, which is why it gets *it and the
    // name, not value.
    for (const auto& [name, value] : it->items()) m->SetColor(name, Color(*it, name.c_str(), glm::vec4(1.0f)));
  }
  if (auto it = j.find("floats"); it != j.end() && it->is_object()) {
    for (const auto& [name, value] : it->items()) m->SetFloat(name, Value(*it, name.c_str(), 0.0f));
  }
  return m;
}

// The camera is added first so that its own getters can supply the fallbacks. Near and far are set
// together; giving just one in the JSON keeps the other as it was.
void AddCamera(GameObject& o, const json& j) {
  auto* c = o.AddComponent<Camera>();
  c->SetFieldOfView(Value(j, "fieldOfView", c->fieldOfView()));
  c->SetClipPlanes(Value(j, "near", c->nearClip()), Value(j, "far", c->farClip()));
  c->SetOrthographic(Value(j, "orthographic", c->orthographic()));
  c->SetOrthographicSize(Value(j, "orthographicSize", c->orthographicSize()));
  c->SetBackground(Color(j, "backgroundTop", c->backgroundTop()), Color(j, "backgroundBottom", c->backgroundBottom()));
}

void AddMeshRenderer(GameObject& o, const json& j) {
  auto* r = o.AddComponent<MeshRenderer>();
  if (auto it = j.find("mesh"); it != j.end()) r->SetMesh(MeshFrom(*it));
  // The key is checked first because operator[] on a const json must not be used with a missing
  // key. The colour below is the renderer's own tint, so objects with different colours can still
  // share this material.
  r->SetSharedMaterial(j.contains("material") ? MaterialFrom(j["material"]) : Material::Shared("Default"));
  r->SetColor(Color(j, "color", glm::vec4(1.0f)));
}

void AddTextMesh(GameObject& o, const json& j) {
  auto* t = o.AddComponent<TextMesh>(Value<std::string>(j, "text", ""));
  t->SetFontSize(Value(j, "fontSize", t->fontSize()));
  t->SetColor(Color(j, "color", t->color()));
  t->SetAlign(Align(j));
  t->SetBold(Value(j, "bold", t->bold()));
  t->SetFaceCamera(Value(j, "faceCamera", t->faceCamera()));
}

}  // namespace

// The names here are the "type" values templates use, so renaming one breaks the templates that
// carry it.
void RegisterRenderComponents() {
  TemplateLibrary& library = TemplateLibrary::Get();
  library.RegisterComponent("Camera", AddCamera);
  library.RegisterComponent("MeshRenderer", AddMeshRenderer);
  library.RegisterComponent("TextMesh", AddTextMesh);
}

}  // namespace gf
