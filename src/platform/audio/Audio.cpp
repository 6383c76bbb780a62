/*
 * Plays sounds through a mixer that SDL's audio thread pulls from. One shared Output holds the
 * mixer, clip numbers, volume and mute, and its lock guards them between that thread and the game.
 * Device builds the mixer and publishes it; without one, Play does nothing, while volume and mute
 * are still remembered for a later device.
 */
#include "platform/audio/Audio.h"

#include "platform/Log.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>

namespace gf::audio {
namespace {

constexpr int kRate = 48000;
constexpr int kVoices = 16;

struct Output {
  std::mutex lock;  // the audio thread mixes while the game plays
  std::unique_ptr<Mixer> mixer;
  std::array<int, kSoundCount> clips{};
  float volume = 1.0f;
  bool muted = false;
};

Output& State() {
  static Output output;
  return output;
}

void Callback(void*, Uint8* stream, int bytes) {
  Output& o = State();
  std::lock_guard guard(o.lock);
  auto* out = reinterpret_cast<float*>(stream);
  // A frame is two floats, 8 bytes, so a request of 4096 bytes is 512 frames.
  const int frames = bytes / int(2 * sizeof(float));
  if (o.mixer) {
    o.mixer->Mix(out, frames);
  } else {
    std::fill(out, out + frames * 2, 0.0f);
  }
}

}  // namespace

void Play(Sound sound, float gain, float pitch) {
  Output& o = State();
  std::lock_guard guard(o.lock);
  // A sound asked for while muted is dropped, not held back for later.
  if (!o.mixer || o.muted) return;
  o.mixer->Play(o.clips[size_t(sound)], gain, pitch);
}

void SetVolume(float volume) {
  Output& o = State();
  std::lock_guard guard(o.lock);
  // clamp would let NaN through, so non-finite values become full volume; 1.7 is stored as 1.
  o.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  if (o.mixer) o.mixer->SetVolume(o.volume);
}

float Volume() {
  Output& o = State();
  std::lock_guard guard(o.lock);
  return o.volume;
}

void SetMuted(bool muted) {
  Output& o = State();
  std::lock_guard guard(o.lock);
  o.muted = muted;
  if (o.mixer) o.mixer->SetMuted(muted);
}

bool Muted() {
  Output& o = State();
  std::lock_guard guard(o.lock);
  return o.muted;
}

Device::Device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Info("Sound: no audio ({0}); playing silently", SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = Callback;
  SDL_AudioSpec have{};
  // SDL converts to the device's own format, so the mixer always runs at kRate in stereo floats.
  id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id_ == 0) {
    log::Info("Sound: no audio device ({0}); playing silently", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  auto mixer = std::make_unique<Mixer>(kRate, kVoices);
  std::array<int, kSoundCount> clips{};
  // The clips are made before the lock is taken, so the slow work holds up neither Play nor the
  // callback.
  for (int s = 0; s < kSoundCount; ++s) {
    clips[size_t(s)] = mixer->AddClip(MakeSound(Sound(s), kRate), LimitsOf(Sound(s)));
  }
  {
    Output& o = State();
    std::lock_guard guard(o.lock);
    // Carries over settings made before the device existed.
    mixer->SetVolume(o.volume);
    mixer->SetMuted(o.muted);
    o.mixer = std::move(mixer);
    o.clips = clips;
  }
  // SDL opens devices paused; the callback starts running from here.
  SDL_PauseAudioDevice(id_, 0);
  const char* driver = SDL_GetCurrentAudioDriver();
  log::Info("Sound: on, through {0}", driver != nullptr ? driver : "the default driver");
}

Device::~Device() {
  if (id_ == 0) return;
  // Closed without holding the lock: closing waits for the audio thread, whose callback may itself
  // be waiting for the lock. After it no callback can touch the mixer.
  SDL_CloseAudioDevice(id_);
  {
    Output& o = State();
    std::lock_guard guard(o.lock);
    o.mixer.reset();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace gf::audio
