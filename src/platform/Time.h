// Frame time and game time, advanced by the frame loop. Game time is the sum of the frame times
// and is never scaled, so it follows the wall clock while the game runs.
#pragma once

#include <cstdint>

namespace gf::time {

// Seconds the current frame stands for (clamped to at most 1/3 s by the frame loop).
float DeltaTime();
// Seconds of game time up to and including the current frame.
double Now();
// Frames begun so far; the first frame is 1.
int64_t FrameCount();

// Starts a new frame of dt seconds. Only the frame loop and tests call it.
void BeginFrame(float dt);
void Reset();

constexpr float kMaxFrameTime = 1.0f / 3.0f;

}  // namespace gf::time
