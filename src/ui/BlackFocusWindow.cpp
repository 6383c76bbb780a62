/*
 * Closes an iris over the screen, runs an action while it is covered and opens it again, as a
 * small state machine stepped by Update. IsOpen gives the direction, IsWorking says whether timer
 * moves, and the two due flags put the action and the reopening each on a frame of its own. At the
 * end of the opening the window closes itself.
 */
#include "ui/BlackFocusWindow.h"

#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/IrisCull.h"

void BlackFocusWindow::InitCtrl() {
  if (gf::GameObject* o = gameObject().Find("BlackImg")) BlackImg = o->GetComponent<gf::Image>();
  if (BlackImg == nullptr || BlackImg->material() == nullptr) return;
  ShadyTransition = BlackImg->material()->Clone();
  BlackImg->SetMaterial(ShadyTransition);
}

void BlackFocusWindow::OpenBlack(std::function<void()> whenCovered, glm::vec2 center, bool autoClose, float speed) {
  timer = 1.0f;
  WindowMgr::Instance().OpenWindow<BlackFocusWindow>();
  if (ShadyTransition) {
    ShadyTransition->SetFloat(gf::kCullCenterX, center.x);
    ShadyTransition->SetFloat(gf::kCullCenterY, center.y);
  }
  SetProcess(1.0f);
  action = std::move(whenCovered);
  AutoClose = autoClose;
  Speed = speed;
  // Drops steps still pending from an earlier run, which would otherwise fire during this one.
  actionDue_ = openDue_ = false;
  IsOpen = IsWorking = true;
}

void BlackFocusWindow::CloseBlack() {
  timer = 0.0f;
  openDue_ = true;
}

void BlackFocusWindow::SetBackgroundColor(const glm::vec4& color) {
  if (BlackImg != nullptr) BlackImg->SetColor(color);
}

void BlackFocusWindow::SetProcess(float value) {
  if (ShadyTransition) ShadyTransition->SetFloat(gf::kCullProcess, value);
}

void BlackFocusWindow::Update(float dt) {
  if (openDue_) {
    openDue_ = false;
    IsOpen = false;
    IsWorking = true;
    return;
  }
  if (actionDue_) {
    actionDue_ = false;
    // The action may open the iris again or start another switch, so it is taken first.
    std::function<void()> run = std::move(action);
    action = nullptr;
    if (run) run();
    if (AutoClose) CloseBlack();
    return;
  }
  if (!IsWorking) return;
  if (IsOpen) {
    // At Speed 0.5 the timer falls from 1 to 0 in two seconds.
    timer -= Speed * dt;
    if (timer <= 0.0f) {
      timer = 0.0f;
      IsWorking = false;
      // Deferred one frame, so the fully covered picture is set before the action runs.
      actionDue_ = true;
    }
    SetProcess(timer);
    return;
  }
  // Drawn before the timer advances, so the opening begins from the covered state.
  SetProcess(timer);
  timer += Speed * dt;
  if (timer >= 1.0f) {
    IsWorking = false;
    timer = 1.0f;
    WindowMgr::Instance().CloseWindow<BlackFocusWindow>();
  }
}
