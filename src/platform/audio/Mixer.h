// A small software mixer: mono clips played on a fixed number of voices, mixed into interleaved
// stereo floats. It knows no device; the audio service feeds it to SDL's callback, tests call
// Mix directly. Not thread-safe: whoever shares it between threads holds one lock around it.
//
// Busy sounds are thinned, not stacked: a clip played again within its minimum gap of mixer
// time (as when many balls land on one frame), or while it already has its own voice cap in
// use, is dropped. When every voice is busy a new sound takes the voice nearest its end.
#pragma once

#include <cstdint>
#include <vector>

namespace gf::audio {

struct ClipLimits {
  int maxVoices = 4;          // voices this clip may hold at once
  float minGapSeconds = 0.0f; // of mixer time between two starts of this clip
};

class Mixer {
 public:
  // sampleRate in Hz, typically 48000; voiceLimit voices in all, typically 16.
  Mixer(int sampleRate, int voiceLimit);

  // Adds a mono clip of samples in [-1, 1] at the mixer's rate; returns its id.
  int AddClip(std::vector<float> samples, ClipLimits limits);
  // Starts a clip at gain (1 = as made) and pitch (2 = an octave up); false when it was thinned
  // or the id is unknown.
  bool Play(int clip, float gain, float pitch);
  // Writes frames stereo frames (2 floats each) and advances the mixer's clock.
  void Mix(float* out, int frames);

  // Master volume in [0, 1]; muted output is silence, but voices still run to their end.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  void SetMuted(bool muted) { muted_ = muted; }
  bool Muted() const { return muted_; }

  int ActiveVoices() const;
  int SampleRate() const { return sampleRate_; }

 private:
  struct Clip {
    std::vector<float> samples;
    ClipLimits limits;
    int64_t lastStart = -1;  // mixer frame of the last start, -1 before the first
  };
  struct Voice {
    int clip = -1;  // -1: free
    double position = 0.0;
    float step = 1.0f;
    float gain = 1.0f;
  };
  Voice* FreeVoice();

  int sampleRate_;
  std::vector<Clip> clips_;
  std::vector<Voice> voices_;
  int64_t clock_ = 0;  // frames mixed so far
  float volume_ = 1.0f;
  bool muted_ = false;
};

}  // namespace gf::audio
