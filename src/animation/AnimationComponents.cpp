#include "animation/AnimationComponents.h"

#include "animation/EaseAnimProxy.h"
#include "animation/ElevatorAnim.h"
#include "animation/ElevatorAnimAuto.h"
#include "animation/IncomeRecycleProxy.h"
#include "animation/LookCamera.h"
#include "animation/PhysicalMoveProxy.h"
#include "animation/RecycleProxy.h"
#include "animation/RotateProxy.h"
#include "animation/ScaleAnim.h"
#include "animation/ShockAnimProxy.h"
#include "animation/SpriteRenderAppearAutoAnim.h"
#include "animation/Swinging.h"
#include "animation/TextColorAnim.h"
#include "animation/TextScaleTipAnim.h"
#include "animation/TransfomrShockAnim.h"
#include "platform/EnumNames.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::json;

// Each reader leaves the field as it is (its default) when the key is absent, and says so when
// the value is unusable.
class Fields {
 public:
  Fields(const json& desc, const gf::GameObject& object) : desc_(desc), object_(object) {}

  template <class T>
  void Read(const char* key, T& field) const {
    const json* v = Find(key);
    if (v == nullptr) return;
    try {
      field = v->get<T>();
    } catch (const json::exception&) {
      Bad(key);
    }
  }
  void Read(const char* key, glm::vec3& field) const { ReadVector(key, field, 3, 3); }
  void Read(const char* key, glm::vec4& field) const { ReadVector(key, field, 3, 4); }
  template <class E>
    requires std::is_enum_v<E>
  void Read(const char* key, E& field) const {
    const json* v = Find(key);
    if (v == nullptr) return;
    const auto parsed = v->is_string() ? gf::ParseEnumExact<E>(v->get<std::string>()) : std::nullopt;
    if (parsed) field = *parsed;
    else Bad(key);
  }

 private:
  const json* Find(const char* key) const {
    const auto it = desc_.find(key);
    return it != desc_.end() ? &*it : nullptr;
  }
  void Bad(const char* key) const {
    gf::log::Warn("template object {0}: \"{1}\" has a bad value; using the default", object_.name(),
                  key);
  }
  // A colour may leave out its alpha (1).
  template <class V>
  void ReadVector(const char* key, V& field, size_t minSize, size_t maxSize) const {
    const json* v = Find(key);
    if (v == nullptr) return;
    if (!v->is_array() || v->size() < minSize || v->size() > maxSize) return Bad(key);
    V read(1.0f);
    for (size_t i = 0; i < v->size(); ++i) {
      if (!(*v)[i].is_number()) return Bad(key);
      read[static_cast<int>(i)] = (*v)[i].get<float>();
    }
    field = read;
  }

  const json& desc_;
  const gf::GameObject& object_;
};

template <class T, class Load>
void Register(const char* type, Load load) {
  gf::TemplateLibrary::Get().RegisterComponent(
      type, [load](gf::GameObject& object, const json& desc) {
        load(*object.AddComponent<T>(), Fields(desc, object));
      });
}

void ReadShock(TransfomrShockAnim& c, const Fields& f) {
  f.Read("ShockOffset", c.ShockOffset);
  f.Read("AnimTime", c.AnimTime);
  f.Read("targetFrameRate", c.targetFrameRate);
}

void ReadRecycle(RecycleProxy& c, const Fields& f) {
  f.Read("waitTime", c.waitTime);
  f.Read("EnableSendEvent", c.EnableSendEvent);
  f.Read("sendType", c.type);
}

}  // namespace

void RegisterAnimationComponents() {
  Register<ElevatorAnim>("ElevatorAnim", [](ElevatorAnim& c, const Fields& f) {
    f.Read("AnimContinueTime", c.AnimContinueTime);
  });
  Register<ElevatorAnimAuto>("ElevatorAnimAuto", [](ElevatorAnimAuto& c, const Fields& f) {
    f.Read("LocalStartRange", c.LocalStartRange);
    f.Read("LocalEndRange", c.LocalEndRange);
    f.Read("isRandomStart", c.isRandomStart);
    f.Read("Speed", c.Speed);
    f.Read("dir", c.timer.dir);
  });
  Register<Swinging>("Swinging", [](Swinging& c, const Fields& f) {
    f.Read("Speed", c.Speed);
    f.Read("dir", c.timer.dir);
    f.Read("StartRotate", c.StartRotate);
    f.Read("EndStartRotate", c.EndStartRotate);
    f.Read("isRandomStart", c.isRandomStart);
  });
  Register<ScaleAnim>("ScaleAnim", [](ScaleAnim& c, const Fields& f) {
    f.Read("ScaleExpend", c.ScaleExpend);
    f.Read("AnimTime", c.AnimTime);
    f.Read("DefaultScale", c.DefaultScale);
  });
  Register<TextColorAnim>("TextColorAnim", [](TextColorAnim& c, const Fields& f) {
    f.Read("ToAnimColor", c.ToAnimColor);
    f.Read("AnimTime", c.AnimTime);
  });
  Register<TextScaleTipAnim>("TextScaleTipAnim", [](TextScaleTipAnim& c, const Fields& f) {
    f.Read("ScaleExpend", c.ScaleExpend);
    f.Read("ToAnimColor", c.ToAnimColor);
    f.Read("AnimTime", c.AnimTime);
  });
  Register<SpriteRenderAppearAutoAnim>(
      "SpriteRenderAppearAutoAnim", [](SpriteRenderAppearAutoAnim& c, const Fields& f) {
        f.Read("isAppear", c.isAppear);
        f.Read("AnimTime", c.AnimTime);
      });
  Register<TransfomrShockAnim>("TransfomrShockAnim", [](TransfomrShockAnim& c, const Fields& f) {
    ReadShock(c, f);
    f.Read("EnableLimit", c.EnableLimit);
  });
  Register<ShockAnimProxy>("ShockAnimProxy", ReadShock);
  Register<RotateProxy>("RotateProxy", [](RotateProxy& c, const Fields& f) {
    f.Read("speed", c.speed);
    f.Read("isRandomStart", c.isRandomStart);
  });
  Register<PhysicalMoveProxy>("PhysicalMoveProxy", [](PhysicalMoveProxy& c, const Fields& f) {
    f.Read("InitVelocity", c.InitVelocity);
    f.Read("Gravity", c.Gravity);
    f.Read("UseLocal", c.UseLocal);
  });
  Register<LookCamera>("LookCamera", [](LookCamera&, const Fields&) {});
  Register<RecycleProxy>("RecycleProxy", ReadRecycle);
  Register<IncomeRecycleProxy>("IncomeRecycleProxy", ReadRecycle);
  Register<EaseAnimProxy>("EaseAnimProxy", [](EaseAnimProxy& c, const Fields& f) {
    f.Read("YOffset", c.YOffset);
    f.Read("PosEaseType", c.PosEaseType);
    f.Read("AnimTime", c.AnimTime);
    f.Read("targetFrameRate", c.targetFrameRate);
  });
}
