// The settings window's sound row: a mute toggle with a speaker icon, and the volume in steps
// of a tenth with a minus and a plus button around its percentage. Texts are numbers and icons,
// so the row needs no translation.
#pragma once

#include <string>

namespace gf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace gf

class SoundRow {
 public:
  static constexpr float VolumeStep = 0.1f;

  // Finds the row's controls under the window's root and hooks up its buttons.
  void Bind(const gf::GameObject& window);
  // Shows the saved volume and mute.
  void Refresh();
  // "80%" for 0.8: what the row shows.
  static std::string VolumeText(float volume);

  gf::Button* btnMute = nullptr;
  gf::Image* imgMute = nullptr;
  gf::Button* btnVolumeDown = nullptr;
  gf::Button* btnVolumeUp = nullptr;
  gf::Text* txtVolume = nullptr;

 private:
  void StepVolume(int steps);
};
