/*
 * Connects template JSON to the animation behaviours. RegisterAnimationComponents gives the
 * template library one loader per type name and reads no JSON itself. When a loader runs, it adds
 * the component to the object, wraps the description in Fields and copies the wanted keys into the
 * component's public members. The key strings are the file format: they are spelled apart from the
 * members, so renaming a member leaves existing templates valid, while changing a string does not.
 */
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
#include "platform/GameObject.h"
#include "platform/JsonFields.h"
#include "platform/Template.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <type_traits>

namespace {

using nlohmann::json;

// Reads fields into a component's members: an absent or unusable field leaves the member as it
// is (its default); an unusable one also warns.
class Fields {
 public:
  // Keeps a reference, so a Fields must not outlive the JSON it wraps; the loaders use it only as
  // a temporary for one call.
  explicit Fields(const json& desc) : desc_(desc) {}

  // Serves the plain values such as numbers and flags. For vec3 and vec4 the non-template
  // overloads win, and enums go to the constrained overload below. The member's current value is
  // passed as the fallback, so defaults are stated in the component headers alone.
  template <class T>
    requires(!std::is_enum_v<T>)
  void Read(const char* key, T& field) const { field = gf::json_fields::Value(desc_, key, field); }
  void Read(const char* key, glm::vec3& field) const { field = gf::json_fields::Vec3(desc_, key, field); }
  // A colour may leave out its alpha (1).
  void Read(const char* key, glm::vec4& field) const { field = gf::json_fields::Color(desc_, key, field); }
  // Enums are written by name in the JSON, such as "OutBack" for PosEaseType.
  template <class E>
    requires std::is_enum_v<E>
  void Read(const char* key, E& field) const { field = gf::json_fields::Choice(desc_, key, field); }

 private:
  const json& desc_;
};

// T is named by the caller and Load is deduced. The loader is copied into the registered function
// and runs long after this call returns, so it must not capture locals by reference.
template <class T, class Load>
void Register(const char* type, Load load) {
  gf::TemplateLibrary::Get().RegisterComponent(
      type, [load](gf::GameObject& object, const json& desc) {
        // The component has to exist before its fields are read, because its members supply the
        // fallback values.
        load(*object.AddComponent<T>(), Fields(desc));
      });
}

void ReadShock(TransfomrShockAnim& c, const Fields& f) {
  f.Read("ShockOffset", c.ShockOffset);
  f.Read("AnimTime", c.AnimTime);
  f.Read("targetFrameRate", c.targetFrameRate);
}

// Takes the base class, so IncomeRecycleProxy can be registered with the same function.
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
    // Restart leaves dir alone, so this value survives enabling. It matters only with a random
    // start: from 0 with dir -1, the first Advance lands at or below 0 and turns dir to +1.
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
  // The shared reader is the whole loader here, so an EnableLimit key has no effect on this type.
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
  // Has no fields to read, but must still be registered for templates to be able to name it.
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
