// The whole contract between the game and the device it runs on. A host is one implementation
// of this class (host/sdl_gl: a desktop window; host/headless: no window; a new one starts from
// host/template/TemplateHost.cpp). Only host implementations know SDL, OpenGL's context or the
// device's own calls; the game reads what a host supplies through platform/ headers.
//
// What a host supplies:
//   window and GL context  made in its constructor or factory; it tells app::SetScreenSize the
//                          drawable size in pixels then and whenever it changes, applies
//                          app::GetSettings() (screen awake, vertical sync, frame rate), and
//                          draws with a Renderer in Render()
//   input                  each PollEvents calls input::BeginFrame, then input::PointerDown /
//                          PointerMove / PointerUp for every mouse button or finger event
//   time                   FrameTime(): the seconds the coming frame stands for
//   focus and background   PollEvents appends false when the game loses focus or goes to the
//                          background and true when it comes back; the game saves on false
//   quit                   PollEvents returns false when the user or the device closes the game
//   preference path        PrefPath(): the folder for the save
//   preferred locales      PreferredLocales(): the user's languages, read by SystemLanguage()
//   screenshots            Screenshot(): the last drawn frame as a PNG
//   frame loop             RunFrames(): calls the frame until it returns false; a browser host
//                          hands it to the page's animation frames instead
#pragma once

#include <filesystem>
#include <functional>
#include <string>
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
  // The device's folder for the game's save, created if needed; empty when it gives none.
  virtual std::filesystem::path PrefPath() = 0;
  // The user's languages, most preferred first, as locale texts ("ja_JP", "zh-Hant", "pt").
  virtual std::vector<std::string> PreferredLocales() = 0;
  // Runs frames until one returns false.
  virtual void RunFrames(const std::function<bool()>& frame) {
    while (frame()) {
    }
  }
};

}  // namespace gf
