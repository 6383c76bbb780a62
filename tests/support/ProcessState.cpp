/*
 * Puts process-wide state back in one call: the scene's objects, then the singletons, then the
 * platform's globals one by one. FreshGameTest runs it before and after a test and
 * PrepareDropProbe before a probe, so global state not put back here would carry over from one
 * test to the next.
 */
#include "frame/Singleton.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/TargetResolvers.h"
#include "platform/audio/Audio.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/publisher/Publisher.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/tween/TweenRunner.h"
#include "support/ProcessState.h"

void ResetProcessState() {
  // The objects first, while the managers their components call on teardown still exist; a
  // manager such a call brings back is forgotten with the rest.
  gf::Scene::Get().Reset();
  ResetAllSingletons();
  gf::TweenRunner::Get().Reset();
  gf::PhysicsWorld::Get().Reset();
  gf::Material::ClearShared();
  gf::ClearSharedMeshes();
  gf::time::Reset();
  gf::input::Reset();
  gf::input::SetOverInterfaceTest({});
  gf::InputScript::SetPlaying(nullptr);
  gf::script::ClearTargetResolvers();
  // Tests that need another size, as SetUpGameWindows does, must set it after this reset.
  gf::app::SetScreenSize({540, 960});
  gf::app::ClearQuitRequest();
  gf::log::SetLevel(gf::log::Level::Info);
  gf::random::Seed(gf::random::kDefaultSeed);
  gf::resources::SetRoot(GEARFALL_ASSET_DIR);
  gf::SetClock(nullptr);
  gf::publisher::Configure({});
  gf::publisher::SetSaveFolder({});
  // Emptied separately because ResetAllSingletons keeps the store, which TowerTest::Restart relies
  // on.
  gf::KeyValueStore::Get().OpenInMemory();
  gf::audio::SetVolume(1.0f);
  gf::audio::SetMuted(false);
}
