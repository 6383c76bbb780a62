/*
 * Shows and changes the volume and mute held by SoundMgr, keeping no copy of its own. Bind finds
 * the controls and hooks up the buttons; each press changes SoundMgr first and then calls Refresh,
 * which reads everything back.
 */
#include "localization/SoundRow.h"

#include "frame/FindCtrl.h"
#include "frame/SoundMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace {
constexpr const char* kRow = "Root/BG/SoundRow/";
}

void SoundRow::Bind(const gf::GameObject& window) {
  const std::string row = kRow;
  btnMute = FindCtrl<gf::Button>(window, row + "btnMute");
  imgMute = FindCtrl<gf::Image>(window, row + "btnMute/icon");
  btnVolumeDown = FindCtrl<gf::Button>(window, row + "btnVolumeDown");
  btnVolumeUp = FindCtrl<gf::Button>(window, row + "btnVolumeUp");
  txtVolume = FindCtrl<gf::Text>(window, row + "txtVolume");
  if (btnMute != nullptr) {
    // The handlers keep a pointer to this row, so it must stay in place for as long as the buttons
    // can call them.
    btnMute->onClick.AddListener([this] {
      SoundMgr& sound = SoundMgr::Instance();
      sound.SetMuted(!sound.Muted());
      Refresh();
    });
  }
  if (btnVolumeDown != nullptr) btnVolumeDown->onClick.AddListener([this] { StepVolume(-1); });
  if (btnVolumeUp != nullptr) btnVolumeUp->onClick.AddListener([this] { StepVolume(1); });
}

void SoundRow::StepVolume(int steps) {
  SoundMgr& sound = SoundMgr::Instance();
  // Whole steps, so repeated presses land on 0 % and 100 % exactly.
  const float tenths = std::round(sound.Volume() / VolumeStep) + float(steps);
  // A volume of 0.84 is 8.4 steps and rounds to 8, so plus gives 9 steps, 0.9, and minus gives
  // 0.7.
  sound.SetVolume(tenths * VolumeStep);
  Refresh();
}

void SoundRow::Refresh() {
  const SoundMgr& sound = SoundMgr::Instance();
  if (imgMute != nullptr) imgMute->SetSprite(sound.Muted() ? "icons/sound_off" : "icons/sound");
  if (txtVolume != nullptr) txtVolume->SetText(VolumeText(sound.Volume()));
  // A further press at either end would ask for a volume outside 0 to 1, so that button is
  // inactive there.
  if (btnVolumeDown != nullptr) btnVolumeDown->SetInteractable(sound.Volume() > 0.0f);
  if (btnVolumeUp != nullptr) btnVolumeUp->SetInteractable(sound.Volume() < 1.0f);
}

std::string SoundRow::VolumeText(float volume) {
  // Rounds to the nearest percent: 0.746 reads "75%", where a bare cast would cut it to 74.
  return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
}
