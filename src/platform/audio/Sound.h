// The game's sounds, all made by our own code (SoundBank) when the audio device opens: no sound
// files ship with the game.
#pragma once

#include "platform/audio/Mixer.h"

#include <cstdint>
#include <vector>

namespace gf::audio {

enum class Sound : uint8_t {
  Tick,         // a gear tooth passing, as the start gear turns
  Hit,          // a ball on a cylinder; pitched by the ball's level
  Merge,        // two gears became one
  Purchase,     // a gear bought from the store
  Cash,         // coins reaching the counter
  Layer,        // a new tower layer or board area
  WindowOpen,
  WindowClose,
};
inline constexpr int kSoundCount = 8;

// The sound's samples, mono in [-1, 1] at sampleRate Hz, and how it is thinned when busy.
std::vector<float> MakeSound(Sound sound, int sampleRate);
ClipLimits LimitsOf(Sound sound);

}  // namespace gf::audio
