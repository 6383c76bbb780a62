/*
 * Turns pointer input into either a prop drag or a camera drag. OnPress chooses which, and Update
 * feeds later frames to DragProp or DragCamera until the release. Drop passes the result to
 * PropViewMgr, and Over cancels whatever is under way. ScaleMul and basePropViews remember what
 * was enlarged or hidden, so AllScaleToNormal can undo exactly that.
 */
#include "props/PropDragPos.h"

#include "frame/CameraTool.h"
#include "frame/Send.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "props/PropViewMgr.h"
#include "tower/CylinderViewMgr.h"

#include <glm/geometric.hpp>

namespace {

glm::vec3 CameraForward() {
  const gf::Camera* camera = gf::Camera::Main();
  return camera != nullptr ? camera->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
}

void ScaleTo(gf::Transform& t, float scale) {
  gf::tween::Scale(t, scale, PropDragPos::GrowTime).SetEase(gf::Ease::OutBack);
}

}  // namespace

void PropDragPos::Start() {
  Indrag = false;
  IndragCamera = false;
}

void PropDragPos::Update(float mul) {
  const glm::vec2 pointer = gf::input::PointerPosition();
  if (gf::input::PointerPressed()) {
    OnPress(pointer);
    // The press frame only chooses the kind of drag; movement and release are handled from the
    // next frame on.
    return;
  }
  if (IndragCamera) {
    DragCamera(pointer);
  } else if (Indrag) {
    DragProp(pointer, mul);
  }
}

void PropDragPos::Over() {
  // An abandoned drag would leave the prop hanging where the pointer was.
  if (Indrag && DragModleTR != nullptr) DragModleTR->SetPosition(OriPos);
  Indrag = false;
  IndragCamera = false;
  DragModleTR = nullptr;
  AllScaleToNormal();
}

void PropDragPos::OnPress(glm::vec2 pointer) {
  // OriOrder is filled in here and kept as the source cylinder for Drop.
  BasePropView* view = PropViewMgr::Instance().NearProp(CameraTool::BoardPoint(pointer), OriOrder);
  if (view != nullptr && view->Modle() != nullptr) {
    Indrag = true;
    DragModleTR = &view->Modle()->transform();
    OriPos = DragModleTR->position();
    AllScaleUp();
    return;
  }
  // Set at the press, so the first drag step measures from here and the view does not jump.
  LastDragPoint = pointer;
  if (!gf::input::PointerOverInterface()) IndragCamera = true;
}

// Screen y grows downwards, as for the board's own scrolling.
void PropDragPos::DragCamera(glm::vec2 pointer) {
  if (pointer != LastDragPoint) {
    // Moving the pointer 50 pixels down sends +0.5.
    Send::SendMsg(SendType::SetCameraY, MsgArgs{(pointer.y - LastDragPoint.y) * ScrollPerPixel});
    LastDragPoint = pointer;
  }
  if (gf::input::PointerReleased()) IndragCamera = false;
}

void PropDragPos::DragProp(glm::vec2 pointer, float dt) {
  if (DragModleTR == nullptr) {
    Indrag = false;
    return;
  }
  // Held two units toward the camera from the board point, in front of the other pieces.
  DragModleTR->SetPosition(CameraTool::BoardPoint(pointer) - 2.0f * CameraForward());
  if (gf::input::PointerReleased()) {
    Drop(pointer);
    return;
  }
  const float height = static_cast<float>(gf::app::ScreenSize().y);
  // On a screen 1000 high, y from 0 to under 100 sends a positive step and y over 900 up to 1000 a
  // negative one. A pointer outside the screen does not scroll.
  if (pointer.y >= 0.0f && pointer.y < 0.1f * height) {
    Send::SendMsg(SendType::SetCameraY, MsgArgs{EdgeScrollSpeed * dt});
  } else if (pointer.y > 0.9f * height && pointer.y <= height) {
    Send::SendMsg(SendType::SetCameraY, MsgArgs{-EdgeScrollSpeed * dt});
  }
}

void PropDragPos::Drop(glm::vec2 pointer) {
  AllScaleToNormal();
  Indrag = false;
  // The pointer is copied because the member is cleared before the model is moved.
  gf::Transform* model = DragModleTR;
  DragModleTR = nullptr;
  PropViewMgr& props = PropViewMgr::Instance();
  const int32_t target = CylinderViewMgr::Instance().NearPos(CameraTool::BoardPoint(pointer));
  // A negative target means no cylinder is near. The prop glides back at 10 units/s, so 5 units
  // take 0.5 s.
  if (target < 0) {
    gf::tween::Move(*model, OriPos, glm::distance(model->position(), OriPos) / 10.0f);
  } else if (props.HasPropView(target)) {
    props.Switch(OriOrder, target);
  } else {
    props.PosChange(OriOrder, target);
  }
}

void PropDragPos::AllScaleUp() {
  // Empties both lists first, so nothing is recorded twice.
  AllScaleToNormal();
  for (const auto& view : CylinderViewMgr::Instance().CylinderViews()) {
    if (gf::Transform* t = view->trans()) {
      ScaleTo(*t, CylinderGrow);
      ScaleMul.push_back(t);
    }
  }
  for (const auto& [order, view] : PropViewMgr::Instance().Dictionary()) {
    if (view->Modle() != nullptr) {
      ScaleTo(view->Modle()->transform(), PropGrow);
      ScaleMul.push_back(&view->Modle()->transform());
    }
    // Done for props without a model too, so the list matches the views whose rings were switched
    // off.
    view->TmpSwitchCDSlider(false);
    basePropViews.push_back(view);
  }
}

void PropDragPos::AllScaleToNormal() {
  // Normal means scale 1 for cylinders and props alike. The stored pointers must stay valid until
  // this runs; with empty lists it does nothing.
  for (gf::Transform* t : ScaleMul) ScaleTo(*t, 1.0f);
  for (BasePropView* view : basePropViews) view->TmpSwitchCDSlider(true);
  ScaleMul.clear();
  basePropViews.clear();
}
