/*
 * Keeps a change counter and a build number, and stamps each walked object with the number of its
 * build. Reports about an object with an older stamp leave the counter alone. BeginBuild must come
 * before the walk's MarkWalked calls, or they would stamp the previous number.
 */
#include "platform/ui/UiChanges.h"

#include "platform/GameObject.h"

namespace gf::ui_changes {
namespace {
uint64_t gCount = 1;
uint64_t gBuild = 0;  // the build whose walk the marks below may name; 0: none yet
bool gBuildAgain = false;
bool gAlwaysBuild = false;
bool gCheckKept = false;
}  // namespace

uint64_t Count() { return gCount; }

void Touch() { ++gCount; }

void TouchIfWalked(const GameObject& object) {
  if (object.transform().interfaceBuild_ == gBuild) ++gCount;
}

void TouchIfPlaced(const GameObject& object) {
  const Transform& t = object.transform();
  if (t.interfaceBuild_ == gBuild && !t.interfaceRoot_) ++gCount;
}

void BeginBuild() {
  ++gBuild;
  // A KeepBuilding request lasts for one build, so a moving graphic has to repeat it in each.
  gBuildAgain = false;
}

void MarkWalked(GameObject& object, bool canvasRoot) {
  object.transform().interfaceBuild_ = gBuild;
  object.transform().interfaceRoot_ = canvasRoot;
}

void KeepBuilding() { gBuildAgain = true; }

bool BuildAgain() { return gBuildAgain; }

void SetAlwaysBuild(bool value) { gAlwaysBuild = value; }

bool AlwaysBuild() { return gAlwaysBuild; }

void SetCheckKept(bool value) { gCheckKept = value; }

bool CheckKept() { return gCheckKept; }

}  // namespace gf::ui_changes
