/*
 * Holds the frame clock: BeginFrame stores the frame's length, adds it to game time and counts the
 * frame.
 */
#include "platform/Time.h"

namespace gf::time {
namespace {
float gDelta = 0.0f;
double gNow = 0.0;
int64_t gFrames = 0;
}  // namespace

float DeltaTime() { return gDelta; }
double Now() { return gNow; }
int64_t FrameCount() { return gFrames; }

void BeginFrame(float dt) {
  gDelta = dt;
  gNow += dt;
  ++gFrames;
}

void Reset() {
  gDelta = 0.0f;
  gNow = 0.0;
  gFrames = 0;
}

}  // namespace gf::time
