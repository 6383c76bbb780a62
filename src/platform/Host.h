// The contract between the frame loop and a host (a desktop window, a headless runner, later a
// phone). Only host implementations know SDL and OpenGL.
#pragma once

#include <filesystem>
#include <vector>

namespace gf {

class Host {
 public:
  virtual ~Host() = default;

  // Handles pending window and input events. Appends every focus change (true: gained) in the
  // order they happened; returns false when the host wants to quit.
  virtual bool PollEvents(std::vector<bool>& focusChanges) = 0;
  // Seconds the coming frame stands for, before clamping.
  virtual float FrameTime() = 0;
  // Draws the scene and shows it.
  virtual void Render() = 0;
  // Writes the last drawn frame as a PNG; false (and a log line) when it cannot.
  virtual bool Screenshot(const std::filesystem::path& file) = 0;
};

}  // namespace gf
