/*
 * Copies KeepRoot's depth and leaves x and y alone; without a KeepRoot nothing moves.
 */
#include "ui/KeeyFlyUIZpos.h"

#include "platform/GameObject.h"

void KeeyFlyUIZpos::Update(float) {
  if (KeepRoot == nullptr) return;
  glm::vec3 p = transform().position();
  p.z = KeepRoot->position().z;
  transform().SetPosition(p);
}
