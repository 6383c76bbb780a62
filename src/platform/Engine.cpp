/*
 * Runs the game one frame at a time under the host's loop. Polling comes first, then the clock,
 * then everything that reads it, then drawing and the end-of-frame work. A stop can come from the
 * host or from app::QuitRequested, and both lead Run to Quit. Shutdown is a separate call for
 * after Run returns.
 */
#include "platform/Engine.h"

#include "platform/Application.h"
#include "platform/FrameStats.h"
#include "platform/InputScript.h"
#include "platform/KeyValueStore.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <chrono>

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
  frame_stats::BeginFrame();
  focusChanges_.clear();
  const bool hostGoesOn = host_.PollEvents(focusChanges_);
  Scene& scene = Scene::Get();
  // Delivered before the quit test, so a focus loss polled together with a quit still reaches the
  // components.
  for (bool focus : focusChanges_) scene.BroadcastFocus(focus);
  if (!hostGoesOn || app::QuitRequested()) return false;

  // A 2 s stall advances the game by 1/3 s, and a negative time becomes 0.
  const float dt = std::clamp(host_.FrameTime(), 0.0f, time::kMaxFrameTime);
  time::BeginFrame(dt);
  InputScript::StepPlaying();  // after the clock moves, so commands meet their game time
  PhysicsWorld::Get().Simulate(dt);
  scene.Update(dt);
  RoutineHost::StepAll();
  TweenRunner::Get().Step(dt);
  const auto renderStart = std::chrono::steady_clock::now();
  host_.Render();
  frame_stats::AddRenderSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - renderStart).count());
  scene.LateUpdate(dt);
  scene.FreeDestroyed();
  frame_stats::EndFrame();
  return !app::QuitRequested();
}

void Engine::Quit() {
  if (quitDone_) return;
  // Set before the broadcast, so a quit hook that calls Quit again returns at once.
  quitDone_ = true;
  Scene::Get().BroadcastQuit();
  Scene::Get().FreeDestroyed();
}

void Engine::Shutdown() {
  Scene::Get().Reset();
  TweenRunner::Get().Reset();
  KeyValueStore::Get().Close();
}

}  // namespace gf
