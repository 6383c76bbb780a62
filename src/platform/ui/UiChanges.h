// Whether the interface must be built again. The interface pass keeps its triangles from frame
// to frame and rebuilds them only when Count() moved, the screen size or the set of canvases
// changed, the glyph atlas dropped its places, or the last build drew something that moves
// without a setter (KeepBuilding). Every setter that can change what an element draws reports
// here, but only for objects the last build walked: an object outside it can only come into
// view through a change on a walked object (activation, a new parent, a group's alpha, a new
// component) or through a canvas of its own, and both are reported or noticed.
#pragma once

#include <cstdint>

namespace gf {

class GameObject;

namespace ui_changes {

// Moves on every reported change.
uint64_t Count();
// A change of what the interface draws, wherever it is.
void Touch();
// A change on this object: counts when the last build walked it.
void TouchIfWalked(const GameObject& object);
// A change of this object's own placement (local position, rotation, scale): counts when the
// last build walked it below its canvas; a canvas root's Transform only places the finished mesh.
void TouchIfPlaced(const GameObject& object);

// The interface pass, at the start of a build: the marks of earlier builds stop counting.
void BeginBuild();
// The build walked this object (canvasRoot: as the root of its canvas).
void MarkWalked(GameObject& object, bool canvasRoot);
// Called while building by a graphic whose look changes without a setter (an iris material, a
// fading trail), so the next frame builds again.
void KeepBuilding();
// Whether the last build asked for another.
bool BuildAgain();

// Builds every frame, as if every change were reported (to compare the two ways).
void SetAlwaysBuild(bool value);
bool AlwaysBuild();
// On every frame that keeps its triangles, builds them afresh too and logs an error where the
// kept ones differ (a change that was not reported); then draws the fresh ones.
void SetCheckKept(bool value);
bool CheckKept();

}  // namespace ui_changes
}  // namespace gf
