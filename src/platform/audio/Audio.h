// The game's sound output. Play, volume and mute work in every run; only a host that opens a
// Device (the desktop window) makes them audible, so headless runs are silent.
//
//   gf::audio::Play(gf::audio::Sound::Hit, 0.8f, 1.5f);
#pragma once

#include "platform/audio/Sound.h"

#include <cstdint>

namespace gf::audio {

// Starts a sound at gain (1 = as made) and pitch (2 = an octave up); nothing without a device.
void Play(Sound sound, float gain = 1.0f, float pitch = 1.0f);
// Master volume in [0, 1], and mute; kept while no device is open and applied when one opens.
void SetVolume(float volume);
float Volume();
void SetMuted(bool muted);
bool Muted();

// The device's audio output while it lives: the sounds are made and playing starts. Without an
// audio device it logs why and stays silent.
class Device {
 public:
  Device();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  bool IsOpen() const { return id_ != 0; }

 private:
  uint32_t id_ = 0;
};

}  // namespace gf::audio
