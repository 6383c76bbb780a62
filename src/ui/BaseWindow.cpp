/*
 * Runs a window through creation, opening and closing, with the motion chosen by its WindowInfo.
 * DoOpen and DoClose flip hasOpen and call the hooks in a fixed order, then a tween or child
 * animations carry the window to OnOpen or BaseOnClose. Tweened motions share the tweener handle,
 * whose completion callback finishes the step; a Custom close instead counts its children down
 * through CallClose. Create must come first, because the fades use canvasGroup unchecked.
 */
#include "ui/BaseWindow.h"

#include "persistence/LocalAssetMgr.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/BaseUIAnim.h"
#include "ui/MaskItemView.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"
#include "ui/WindowStyle.h"

#include <vector>

namespace {

void ActiveChildAnims(gf::GameObject& root, std::vector<BaseUIAnim*>& out) {
  out.clear();
  root.GetComponentsInChildren<BaseUIAnim>(out, false);
}

}  // namespace

// Looks the component up on first use, adds one if the object has none, and caches the result.
WindowInfo& BaseWindow::windowInfo() {
  if (m_windowInfo == nullptr) m_windowInfo = gameObject().GetComponent<WindowInfo>();
  if (m_windowInfo == nullptr) m_windowInfo = gameObject().AddComponent<WindowInfo>();
  return *m_windowInfo;
}

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(windowName_); }

void BaseWindow::Create(std::string name) {
  // The name is stored first because CloseWindow passes it to the manager.
  windowName_ = std::move(name);
  AddClose();
  ApplyWindowStyle(gameObject());
  InitCtrl();
  InitBtn();
  // Set after the hooks, so InitCtrl and InitBtn still see canvasGroup as null on creation.
  canvasGroup = gameObject().GetComponent<gf::CanvasGroup>();
  if (canvasGroup == nullptr) canvasGroup = gameObject().AddComponent<gf::CanvasGroup>();
}

void BaseWindow::DoOpen() {
  if (hasOpen) return;
  hasOpen = true;
  ResetWindow();
  OnPreOpen();
  InitMsg();
  // The object must be active before the animation starts, since a Custom open searches active
  // children only.
  gameObject().SetActive(true);
  PlayOpenAnim();
  AddMask();
}

void BaseWindow::DoClose(bool needPlay) {
  if (!hasOpen) return;
  // Cleared before the animation, because CallClose ignores children while hasOpen is true.
  hasOpen = false;
  ClearMsg();
  OnPreClose();
  if (needPlay) {
    PlayCloseAnim();
  } else {
    BaseOnClose();
  }
}

void BaseWindow::BaseOnClose() {
  ReleaseMask();
  gameObject().SetActive(false);
  OnClose();
}

void BaseWindow::ResetWindow() {
  // Undoes what the last close left behind: after a Scale close the scale is 0, and here it
  // returns to 1 whatever the next open type is.
  WindowInfo& info = windowInfo();
  transform().SetLocalPosition(info.openAnimType == OpenAnimType::Position ? info.openPos : glm::vec3(0.0f));
  transform().SetLocalScale(glm::vec3(1.0f));
  if (canvasGroup != nullptr) canvasGroup->SetAlpha(1.0f);
}

void BaseWindow::KillTweens() {
  tweener.Kill();
  fader_.Kill();
  tweener = {};
  fader_ = {};
}

void BaseWindow::PlayOpenAnim() {
  // Stops a motion still running in the other direction, so two tweens never drive the same
  // transform.
  KillTweens();
  const WindowInfo& info = windowInfo();
  gf::Transform& t = transform();
  switch (info.openAnimType) {
    case OpenAnimType::None: OnOpen(); return;
    case OpenAnimType::Position:
      t.SetLocalPosition(info.defaultPos);
      tweener = gf::tween::LocalMove(t, info.openPos, info.animTime);
      break;
    case OpenAnimType::Scale:
      t.SetLocalScale(glm::vec3(0.0f));
      tweener = gf::tween::Scale(t, 1.0f, info.animTime);
      break;
    case OpenAnimType::Alpha:
      canvasGroup->SetAlpha(0.0f);
      tweener = gf::tween::Fade(*canvasGroup, 1.0f, info.animTime);
      break;
    case OpenAnimType::ScaleAndAlpha:
      canvasGroup->SetAlpha(0.0f);
      t.SetLocalScale(glm::vec3(0.0f));
      tweener = gf::tween::Scale(t, 1.0f, info.animTime);
      // Both tweens last animTime, so the completion set on the scale tween alone stands for the
      // pair.
      fader_ = gf::tween::Fade(*canvasGroup, 1.0f, info.animTime);
      break;
    case OpenAnimType::Custom: {
      // A close still waiting for its children is over: the window is open again.
      CloseSingal = 0;
      std::vector<BaseUIAnim*> anims;
      ActiveChildAnims(gameObject(), anims);
      for (BaseUIAnim* anim : anims) anim->OnOpen();
      return;
    }
  }
  tweener.OnComplete([this] {
    // The handle is emptied before the hook, because OnOpen may close the window and store a new
    // tween in it.
    tweener = {};
    OnOpen();
  });
}

void BaseWindow::PlayCloseAnim() {
  KillTweens();
  const WindowInfo& info = windowInfo();
  gf::Transform& t = transform();
  switch (info.closeAnimType) {
    case OpenAnimType::None: BaseOnClose(); return;
    case OpenAnimType::Position:
      t.SetLocalPosition(info.openPos);
      tweener = gf::tween::LocalMove(t, info.defaultPos, info.animTime);
      break;
    // Unlike Position, this starts from the current scale, so closing halfway through an opening
    // shrinks from where it stood.
    case OpenAnimType::Scale: tweener = gf::tween::Scale(t, 0.0f, info.animTime); break;
    case OpenAnimType::Alpha: tweener = gf::tween::Fade(*canvasGroup, 0.0f, info.animTime); break;
    case OpenAnimType::ScaleAndAlpha:
      tweener = gf::tween::Scale(t, 0.0f, info.animTime);
      fader_ = gf::tween::Fade(*canvasGroup, 0.0f, info.animTime);
      break;
    case OpenAnimType::Custom: {
      std::vector<BaseUIAnim*> anims;
      ActiveChildAnims(gameObject(), anims);
      // Counted before any child is called, because a child may report back at once from inside
      // CallAtClose.
      CloseSingal = static_cast<int32_t>(anims.size());
      // With no children nobody would call CallClose, so the close completes here.
      if (anims.empty()) {
        BaseOnClose();
        return;
      }
      for (BaseUIAnim* anim : anims) anim->CallAtClose(*this);
      return;
    }
  }
  tweener.OnComplete([this] {
    tweener = {};
    BaseOnClose();
  });
}

void BaseWindow::ReleaseMask() {
  if (mask != nullptr) mask->ClearData();
  mask = nullptr;
}

void BaseWindow::AddMask() {
  if (!windowInfo().mask) return;
  // A mask from an earlier opening is given up first, as the pointer can hold just one.
  ReleaseMask();
  mask = WindowMgr::Instance().GetMaskView(transform());
}

void BaseWindow::AddClose() {
  // The area is made once; a window that already has one keeps it.
  if (!windowInfo().closeOnEmpty || emptyClose != nullptr) return;
  const gf::Template* tmpl = LocalAssetMgr::Instance().LoadUITemplate("WindowClose");
  if (tmpl == nullptr) return;
  emptyClose = tmpl->Instantiate(nullptr);
  emptyClose->SetLayer(gameObject().layer());
  emptyClose->SetName("EmptyClose");
  emptyClose->transform().SetParent(&transform(), false);
  // First among the siblings, so the window's own controls lie over it and get their taps first.
  emptyClose->transform().SetSiblingIndex(0);
  gf::Button* button = emptyClose->GetComponent<gf::Button>();
  if (button == nullptr) button = emptyClose->AddComponent<gf::Button>();
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([this] { CloseWindow(); });
}

void BaseWindow::CallClose() {
  // A window opened again meanwhile stays open.
  if (hasOpen) return;
  // With three children the count goes 2, 1, 0, and the third call hides the window.
  if (--CloseSingal <= 0) BaseOnClose();
}

void BaseWindow::OnDestroy() {
  // The completion callbacks capture this window, so they must not outlive it.
  KillTweens();
  DestroyUI();
}
