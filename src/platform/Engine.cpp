#include "platform/Engine.h"

#include "platform/Application.h"
#include "platform/InputScript.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenRunner.h"

#include <algorithm>

namespace gf {

Engine::Engine(Host& host) : host_(host) { app::SetPreferredLocales(host.PreferredLocales()); }

void Engine::Run() {
  host_.RunFrames([this] {
    if (RunFrame()) return true;
    Quit();
    return false;
  });
}

bool Engine::RunFrame() {
  focusChanges_.clear();
  const bool hostGoesOn = host_.PollEvents(focusChanges_);
  Scene& scene = Scene::Get();
  for (bool focus : focusChanges_) scene.BroadcastFocus(focus);
  if (!hostGoesOn || app::QuitRequested()) return false;

  const float dt = std::clamp(host_.FrameTime(), 0.0f, time::kMaxFrameTime);
  time::BeginFrame(dt);
  InputScript::StepPlaying();  // after the clock moves, so commands meet their game time
  PhysicsWorld::Get().Simulate(dt);
  scene.Update(dt);
  RoutineHost::StepAll();
  TweenRunner::Get().Step(dt);
  host_.Render();
  scene.LateUpdate(dt);
  scene.FreeDestroyed();
  return !app::QuitRequested();
}

void Engine::Quit() {
  if (quitDone_) return;
  quitDone_ = true;
  Scene::Get().BroadcastQuit();
  Scene::Get().FreeDestroyed();
}

}  // namespace gf
