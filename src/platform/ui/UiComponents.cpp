/*
 * Turns the JSON entries of a template into live interface components. RegisterUiComponents gives
 * the template library one builder per type name; a builder adds its component to the object, then
 * feeds the JSON fields to the setters. The fallback for a missing field is mostly the new
 * component's own current value, so those defaults live in the component classes; text alignment,
 * button colours, outlines and shadows have theirs here. Named choices go through Pick, and
 * animation clips through ClipFrom and Keys, which drop malformed entries with a warning and keep
 * the rest.
 */
#include "platform/ui/UiComponents.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/JsonFields.h"
#include "platform/render/Material.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/IrisCull.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <utility>

namespace gf {
namespace {

using nlohmann::json;
using namespace json_fields;

// A named choice; an unknown name warns and gives the fallback.
template <class E>
E Pick(const json& j, const char* key, std::initializer_list<std::pair<const char*, E>> names, E fallback) {
  const std::string value = Value<std::string>(j, key, "");
  // A missing or empty name counts as left out and takes the fallback silently; only a non-empty
  // name that matches nothing reaches the warning.
  if (value.empty()) return fallback;
  for (const auto& [name, e] : names) {
    if (value == name) return e;
  }
  log::Warn("\"{0}\" has no choice \"{1}\"; using the default", key, value);
  return fallback;
}

// Centre is the fallback whatever alignment a new Text starts with, unlike the vertical alignment,
// which keeps the component's own.
TextAlign Align(const json& j) {
  return Pick(j, "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
              TextAlign::Center);
}

void AddCanvas(GameObject& o, const json& j) {
  auto* c = o.AddComponent<Canvas>();
  c->SetLayer(Pick(j, "layer", {{"Normal", CanvasLayer::Normal}, {"Modal", CanvasLayer::Modal},
                                {"Tips", CanvasLayer::Tips}, {"System", CanvasLayer::System}}, c->layer()));
  c->SetSortingOrder(Value(j, "sortingOrder", c->sortingOrder()));
  c->SetRenderMode(Pick(j, "renderMode", {{"screen", CanvasRenderMode::ScreenSpace}, {"world", CanvasRenderMode::WorldSpace}},
                        c->renderMode()));
  c->SetReferenceResolution(Vec2(j, "referenceResolution", c->referenceResolution()));
  c->SetMatchWidthOrHeight(Value(j, "match", c->matchWidthOrHeight()));
  c->SetWorldSize(Vec2(j, "worldSize", c->worldSize()));
  c->SetWorldScale(Value(j, "worldScale", c->worldScale()));
  c->SetFaceCamera(Value(j, "faceCamera", c->faceCamera()));
}

// Edits a copy of the layout and sets it once at the end. The order of the reads decides which
// field wins: "anchor" first, then the single anchors, then "stretch".
void AddRectTransform(GameObject& o, const json& j) {
  auto* r = o.AddComponent<RectTransform>();
  RectLayout l = r->layout();
  // Sets both anchors, so it must come before the two reads below, which override one side each:
  // "anchor" [0, 1] with "anchorMax" [1, 1] gives (0, 1) to (1, 1), the parent's whole top edge.
  l.anchorMin = l.anchorMax = Vec2(j, "anchor", l.anchorMin);
  l.anchorMin = Vec2(j, "anchorMin", l.anchorMin);
  l.anchorMax = Vec2(j, "anchorMax", l.anchorMax);
  l.pivot = Vec2(j, "pivot", l.pivot);
  l.anchoredPosition = Vec2(j, "anchoredPosition", l.anchoredPosition);
  l.sizeDelta = Vec2(j, "sizeDelta", l.sizeDelta);
  if (Value(j, "stretch", false)) {
    l.anchorMin = {0.0f, 0.0f};
    l.anchorMax = {1.0f, 1.0f};
    // Read again because the read above falls back to the component's default size, which would be
    // added to the parent's size here. With "stretch" a missing size delta means 0, while a given
    // [-20, -20] is kept.
    l.sizeDelta = Vec2(j, "sizeDelta", glm::vec2(0.0f));
  }
  r->SetLayout(l);
}

// The caller supplies the fallback, since the natural starting side depends on the fill method.
FillOrigin Origin(const json& j, FillOrigin fallback) {
  return Pick(j, "fillOrigin", {{"left", FillOrigin::Left}, {"right", FillOrigin::Right},
                                {"bottom", FillOrigin::Bottom}, {"top", FillOrigin::Top}}, fallback);
}

// The shared iris material an image names; its owner takes a copy to move the iris.
std::shared_ptr<Material> IrisMaterial(const std::string& name) {
  std::shared_ptr<Material> m = Material::Shared(name, ShaderKind::Unlit);
  // The presence of kCullProcess marks a material that is already set up. Images naming the same
  // material share it, so without this test each later image would put the values back to 1 and
  // the centre to 0.5, 0.5.
  if (!m->HasFloat(kCullProcess)) {
    m->SetFloat(kCullProcess, 1.0f);
    m->SetFloat(kCullCenterX, 0.5f);
    m->SetFloat(kCullCenterY, 0.5f);
  }
  return m;
}

void AddImage(GameObject& o, const json& j) {
  auto* i = o.AddComponent<Image>();
  i->SetColor(Color(j, "color", i->color()));
  if (const std::string sprite = Value<std::string>(j, "sprite", ""); !sprite.empty()) i->SetSprite(sprite);
  i->SetType(Pick(j, "imageType", {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}},
                  i->type()));
  i->SetFillMethod(Pick(j, "fillMethod", {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical},
                                          {"radial", FillMethod::Radial}}, i->fillMethod()));
  const bool bar = i->fillMethod() != FillMethod::Radial;
  // Depends on the fill method set just above, so that call has to stay first. With no
  // "fillOrigin", a horizontal fill starts at the left, a vertical one at the bottom and a radial
  // one at the top.
  i->SetFillOrigin(Origin(j, bar ? (i->fillMethod() == FillMethod::Horizontal ? FillOrigin::Left : FillOrigin::Bottom)
                                 : FillOrigin::Top));
  i->SetFillAmount(Value(j, "fillAmount", i->fillAmount()));
  i->SetFillClockwise(Value(j, "fillClockwise", i->fillClockwise()));
  i->SetCornerRadius(Value(j, "cornerRadius", i->cornerRadius()));
  i->SetSliceBorder(Vec4(j, "sliceBorder", i->sliceBorder()));
  i->SetSliceScale(Value(j, "sliceScale", i->sliceScale()));
  i->SetPreserveAspect(Value(j, "preserveAspect", i->preserveAspect()));
  i->SetRaycastTarget(Value(j, "raycastTarget", i->raycastTarget()));
  if (const std::string material = Value<std::string>(j, "material", ""); !material.empty()) {
    i->SetMaterial(IrisMaterial(material));
  }
  // The shadow is set only when the field is an object. An empty object is enough to ask for one:
  // it gives black at 0.3 alpha, offset 0, -6 and softness 12.
  if (auto it = j.find("shadow"); it != j.end() && it->is_object()) {
    i->SetShadow(Color(*it, "color", {0, 0, 0, 0.3f}), Vec2(*it, "offset", {0, -6}), Value(*it, "softness", 12.0f));
  }
}

void AddText(GameObject& o, const json& j) {
  auto* t = o.AddComponent<Text>(Value<std::string>(j, "text", ""));
  t->SetFontSize(Value(j, "fontSize", t->fontSize()));
  t->SetColor(Color(j, "color", t->color()));
  t->SetAlign(Align(j));
  t->SetVerticalAlign(Pick(j, "verticalAlign", {{"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle},
                                                {"bottom", VerticalAlign::Bottom}}, t->verticalAlign()));
  t->SetBold(Value(j, "bold", t->bold()));
  t->SetLineSpacing(Value(j, "lineSpacing", t->lineSpacing()));
  t->SetRichText(Value(j, "richText", t->richText()));
  t->SetWrap(Value(j, "wrap", t->wrap()));
  t->SetRaycastTarget(Value(j, "raycastTarget", t->raycastTarget()));
  // As with the image shadow, an empty object turns the outline on with the values here, and
  // anything but an object leaves the text without this call.
  if (auto it = j.find("outline"); it != j.end() && it->is_object()) {
    t->SetOutline(Color(*it, "color", {0, 0, 0, 0.8f}), Value(*it, "width", 0.15f));
  }
  if (auto it = j.find("shadow"); it != j.end() && it->is_object()) {
    t->SetShadow(Color(*it, "color", {0, 0, 0, 0.5f}), Vec2(*it, "offset", {0, -3}));
  }
}

void AddButton(GameObject& o, const json& j) {
  auto* b = o.AddComponent<Button>();
  b->SetInteractable(Value(j, "interactable", b->interactable()));
  // The three colours are set together, so a template that names just one still gets the literals
  // here for the other two.
  b->SetColors(Color(j, "normalColor", glm::vec4(1.0f)), Color(j, "pressedColor", {0.78f, 0.78f, 0.78f, 1}),
               Color(j, "disabledColor", {0.62f, 0.62f, 0.62f, 0.75f}));
  b->SetPressedScale(Value(j, "pressedScale", b->pressedScale()));
}

void AddCanvasGroup(GameObject& o, const json& j) {
  auto* g = o.AddComponent<CanvasGroup>();
  g->SetAlpha(Value(j, "alpha", g->alpha()));
  g->SetBlocksRaycasts(Value(j, "blocksRaycasts", g->blocksRaycasts()));
  g->SetInteractable(Value(j, "interactable", g->interactable()));
}

// [[t, value], ...] where value is a number or a list of up to four.
std::vector<Keyframe> Keys(const json& j, const char* key) {
  // Reads the keys in file order and keeps the usable ones. A missing field returns empty without
  // a warning, as a clip need not animate every property.
  std::vector<Keyframe> keys;
  auto it = j.find(key);
  if (it == j.end()) return keys;
  // A value that is not an array runs the loop zero times. The size comparison below still catches
  // a number or a string, whose JSON size is 1 against 0 keys.
  for (const json& k : it->is_array() ? *it : json::array()) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) continue;
    Keyframe f{k[0].get<float>(), glm::vec4(0.0f)};
    // A single number fills all four components, so a scale of 0.9 applies to both axes. A list
    // fills from the front and leaves the rest 0: [1, 0.5] becomes (1, 0.5, 0, 0).
    if (k[1].is_number()) f.value = glm::vec4(k[1].get<float>());
    for (size_t i = 0; k[1].is_array() && i < k[1].size() && i < 4; ++i) {
      if (k[1][i].is_number()) f.value[int(i)] = k[1][i].get<float>();
    }
    // Keeps times from ever decreasing by comparing with the last key kept: times 0, 0.3, 0.2, 0.5
    // keep 0, 0.3 and 0.5. Equal times are allowed.
    if (keys.empty() || f.time >= keys.back().time) keys.push_back(f);
  }
  if (keys.size() != it->size()) log::Warn("Some keys of \"{0}\" were not [time, value] in order; they were left out", key);
  return keys;
}

// Accepts the name of a built-in clip or an object describing a new one; either failure warns and
// returns nothing, so the caller can skip that entry.
std::optional<AnimationClip> ClipFrom(const json& j) {
  if (j.is_string()) {
    const AnimationClip* builtin = BuiltinClip(j.get<std::string>());
    if (!builtin) log::Warn("There is no built-in animation \"{0}\"", j.get<std::string>());
    // The optional holds a copy, so the caller may move from it without emptying the built-in
    // clip.
    return builtin ? std::optional(*builtin) : std::nullopt;
  }
  // The name is required because clips are played by name, as AddAnimator does with the default
  // clip.
  if (!j.is_object() || Value<std::string>(j, "name", "").empty()) {
    log::Warn("An animation clip should be a built-in name or an object with a name");
    return std::nullopt;
  }
  AnimationClip c{Value<std::string>(j, "name", ""), Value(j, "duration", 0.0f), Value(j, "loop", false), {}};
  const std::pair<const char*, AnimProperty> tracks[] = {{"position", AnimProperty::Position},
                                                         {"scale", AnimProperty::Scale},
                                                         {"alpha", AnimProperty::Alpha},
                                                         {"color", AnimProperty::Color}};
  for (const auto& [key, property] : tracks) {
    // A property without a usable key gets no track at all, so a track in the clip has at least
    // one key.
    if (auto keys = Keys(j, key); !keys.empty()) c.tracks.push_back({property, std::move(keys)});
  }
  return c;
}

void AddAnimator(GameObject& o, const json& j) {
  auto* a = o.AddComponent<Animator>();
  if (auto it = j.find("clips"); it != j.end() && it->is_array()) {
    for (const json& c : *it) {
      // A clip that could not be read is passed over, and the others are still added.
      if (auto clip = ClipFrom(c)) a->AddClip(std::move(*clip));
    }
  }
  a->SetDefaultClip(Value<std::string>(j, "defaultClip", ""));
  // The object was enabled before its clips were known: start the default clip now.
  if (const std::string d = Value<std::string>(j, "defaultClip", ""); !d.empty() && o.activeInHierarchy()) a->Play(d);
}

// Takes the JSON unnamed and unread only to match the signature the library expects of a builder.
void AddEventSystem(GameObject& o, const json&) { o.AddComponent<EventSystem>(); }

}  // namespace

// The strings are the "type" values written in the template files, so renaming one here means
// changing the templates too.
void RegisterUiComponents() {
  TemplateLibrary& library = TemplateLibrary::Get();
  library.RegisterComponent("Canvas", AddCanvas);
  library.RegisterComponent("RectTransform", AddRectTransform);
  library.RegisterComponent("Image", AddImage);
  library.RegisterComponent("Text", AddText);
  library.RegisterComponent("Button", AddButton);
  library.RegisterComponent("CanvasGroup", AddCanvasGroup);
  library.RegisterComponent("Animator", AddAnimator);
  library.RegisterComponent("EventSystem", AddEventSystem);
}

}  // namespace gf
