// A run's performance record for `--stats FILE`: per frame the wall time of the whole frame, of
// Bullet's steps and of drawing, the draw calls and triangles submitted, a live count the game
// supplies (its balls) and the heap allocations made. Off unless Start is called; while off every
// hook is one branch. At exit Write puts medians, 99th percentiles and maxima in a JSON file.
#pragma once

#include <cstdint>
#include <filesystem>

namespace gf::frame_stats {

// Starts recording; frames before skipFrames are run but not recorded (start-up, filling up).
void Start(int64_t skipFrames);
bool Recording();

// Frame hooks, called by the engine and its parts.
void BeginFrame();
void EndFrame();
void AddPhysicsSeconds(double seconds);
void AddRenderSeconds(double seconds);
// The interface pass's look at its triangles, and whether it built them again.
void AddInterfaceSeconds(double seconds, bool built);
void CountDraw(int64_t triangles);

// What the game counts as its live objects (balls), read once a frame.
void SetLiveCount(int64_t (*count)());
// Heap allocations so far, from the program's counting allocator; none means "not counted".
void SetAllocationCount(int64_t (*count)());

// Writes the summary; false (with a log line) when the file cannot be written.
bool Write(const std::filesystem::path& file);

}  // namespace gf::frame_stats
